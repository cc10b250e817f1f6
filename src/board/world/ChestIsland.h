#pragma once

#include <optional>
#include <string>

#include "base/Geometry.h"
#include "engine/scene/Component.h"

class Animator;
class BoxCollider;
class Label;
class Slider;

/// The chest island's own face: the gauge of the mana that fills its chest, the collect hint and the chest's place.
/// It shows what its manager tells it.
class ChestIsland final : public Component {
public:
    SceneObject& PivotChest() const { return *_pivotChest; }
    /// A trigger that the last one already contains is not fired again.
    void SetAnimTrigger(const std::string& trigger);
    void UpdateProgress(int earned, int goal);
    void ShowSlider(bool show);
    void ShowProgress(bool show);
    void ShowCollect(bool show);
    /// Where "Tap to open!" shows in the world, while it shows.
    std::optional<Rect> CollectHintArea() const;

    const std::string& LastAnimation() const { return _lastAnimation; }

private:
    void Bind() override;
    void OnRecycle() override;
    void LateUpdate() override;
    /// The island is touched by its gauge and the caption under it too, which read as part of it and grow with the
    /// view's distance past its collider's own box.
    void KeepGaugeInTouch();
    void SetTouch(const Rect& touch);

    Handle<SceneObject> _pivotChest;
    Handle<Slider> _sliderProgress;
    Handle<Label> _txtProgress;
    Handle<SceneObject> _goCollectText;
    /// What holds "Tap to open!", and where it stands over the chest.
    Handle<SceneObject> _collectPlate;
    Vec3 _collectPlateAt{0};
    Handle<Animator> _animator;
    Handle<BoxCollider> _collider;
    Handle<SceneObject> _gauge;
    Handle<SceneObject> _caption;
    /// The collider's own box, and the one it has now, in its object's space.
    Rect _touchHome;
    Rect _touchNow;
    std::string _lastAnimation;
};
