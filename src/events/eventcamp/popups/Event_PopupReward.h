#pragma once

#include <vector>

#include "base/Callback.h"
#include "engine/routines/Routine.h"
#include "save/player/MPRewardData.h"
#include "ui/popups/AbstractPopup.h"

class Animator;
class SceneObject;

/// Closes with its window's motion; what follows runs once that has played.
class EventRewardPopupBase : public AbstractPopup {
public:
    void Hide() override;
    /// Records a reward as the player's; it comes out as a bubble or a creature.
    static void Grant(const EventReward& reward);

protected:
    void BindBase();
    void PlayOpen(bool isFinal);
    /// After the closing motion: the base hide, and what the popup does then.
    virtual void FinishHide();
    void OnButtonOk();

    Handle<Animator> _animator;
    Callback<> _callback;

private:
    Routine Close();
    RoutineHandle _closing;
};

/// Shows one tier reward of the event's point track and hands it over at once.
class Event_PopupReward : public EventRewardPopupBase {
public:
    void SetInfo(const EventReward& reward, Callback<> callback, bool isLast);
    /// Filled with a tier, and not closed yet: it shows, closes or waits its turn.
    bool IsHoldingReward() const { return _holding; }

private:
    void Bind() override;
    void FinishHide() override;
    void OnHide() override;

    bool _holding = false;

    Handle<SceneObject> _slot;
    bool _isLast = false;
};

/// Shows and hands over one to three rewards at once; also the shop's and the board's.
class Event_PopupReward2 : public EventRewardPopupBase {
public:
    static constexpr size_t MaxRewards = 3;

    /// The rewards past the third are handed over but not shown.
    void SetInfo(std::vector<EventReward> rewards, Callback<> callback);

private:
    void Bind() override;

    std::vector<Handle<SceneObject>> _slots;
};
