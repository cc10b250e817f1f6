#pragma once

#include <optional>
#include <vector>

#include "analytics/sources/IGachaBaseData.h"
#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

class Button;
class Image;
class Label;
class ModuleGacha;

namespace GachaViews {

/// The gacha module while a board runs, or null.
ModuleGacha* Module();
/// The guide arrow's bounce: a little to the left and back, for ever. `distance` is how far it goes.
TweenSequence BounceArrow(SceneObject& arrow, float distance = 25);

}  // namespace GachaViews

/// One prize of a step: its picture, and how often it was drawn of the times it may be, or how many a draw gives.
class GachaRewardUI : public Component {
public:
    enum class RewardState { Progress, Complete };

    void Initialize(const GachaRewardData& data);
    void SetRewardIcon();
    void SetData();
    void SetState();
    void SetLimitText();
    /// Pops the slot over to the prize of the next step; the counter follows at the page's next redraw.
    void ShowChangeStep(const GachaRewardData& data);

    bool IsComplete = false;
    const std::optional<GachaRewardData>& RewardData() const { return _rewardData; }

private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    int Earned() const;

    std::vector<Handle<SceneObject>> _gachaStateArr;
    Handle<Label> _textLimit;
    Handle<Image> _imageIcon;
    Handle<Image> _imageIconGray;
    float _duration = 0.5f;
    std::optional<GachaRewardData> _rewardData;
    RewardState _currentState = RewardState::Progress;
    Tween _change;
};

/// What one draw gave. Closing it runs what the draw left to show after it, such as the change of step.
class GachaResultUI : public Component {
public:
    void SetData(const GachaRewardData& reward, Callback<> closeAction = {});
    void SetIcon();
    void SetName();
    void SetAmount();
    void Hide();
    bool IsShown() const;

private:
    void Bind() override;

    Handle<Button> _buttonClose;
    Handle<Label> _textName;
    Handle<Image> _imageIcon;
    Handle<Label> _textAmount;
    std::optional<GachaRewardData> _rewardData;
    Callback<> _closeAction;
};
