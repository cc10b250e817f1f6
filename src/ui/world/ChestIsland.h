#pragma once

#include <string>

#include "engine/scene/Component.h"

class Animator;
class Label;
class Slider;

/// The chest island's own face: the gauge of the mana that fills its chest, the collect hint and the chest's place.
/// It shows what its manager tells it.
class ChestIsland final : public Component {
public:
    SceneObject& PivotChest() const { return *pivotChest; }
    /// A trigger that the last one already contains is not fired again.
    void SetAnimTrigger(const std::string& trigger);
    void UpdateProgress(int earned, int goal);
    void ShowSlider(bool show);
    void ShowProgress(bool show);
    void ShowCollect(bool show);

    const std::string& LastAnimation() const { return lastAnimation; }

private:
    void Bind() override;
    void OnRecycle() override { lastAnimation.clear(); }

    Handle<SceneObject> pivotChest;
    Handle<Slider> sliderProgress;
    Handle<Label> txtProgress;
    Handle<SceneObject> goCollectText;
    Handle<Animator> animator;
    std::string lastAnimation;
};
