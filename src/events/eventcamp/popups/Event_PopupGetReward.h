#pragma once

#include <memory>

#include "base/Callback.h"
#include "engine/routines/Routine.h"
#include "ui/popups/AbstractPopup.h"

class Animator;
class Image;
class Label;
struct EventTierReward;

/// Presents the reward of a goal area's tier: the area's reward object in a frame, with the reward's own art inside it.
/// The goal-area object has already recorded the reward and the claim.
class Event_PopupGetReward : public AbstractPopup {
public:
    /// `onClose` runs once, however the popup closes.
    void SetInfo(const EventTierReward& rewardSpec, int targetID, bool isLast, Callback<> onClose);

    void Hide() override;
    const std::string& RewardText() const;

private:
    void Bind() override;
    void OnButtonClose();
    void OnAnimationEvent(int evt);
    Routine SetInnerSkin(Handle<SceneObject> skin);

    Handle<Button> _btnClose;
    Handle<Label> _textObjectName;
    Handle<Animator> _animator;
    Handle<Image> _rewardArea;
    Callback<> _onClose;
    std::shared_ptr<EventTierReward> _reward;
    bool _isLast = false;
};
