#pragma once

#include <optional>

#include "base/Callback.h"
#include "platform_sdk/ads/AdScenario.h"
#include "ui/popups/AbstractPopup.h"

class FloatingObj;
class QuestBehaviour;

/// Notes that the player watched a rewarded video to its end, for the reports that count them.
void NoteRewardedVideoWatched();

/// Offers a diamond for watching a video, for the balloon that the player tapped. The balloon stands still while the
/// offer is open, and drifts on unless the video is watched to its end.
class PopupAdsBalloon : public AbstractPopup {
public:
    /// Shows the offer for this balloon; `onRewarded` hears of it once the video has been watched.
    static void Open(Handle<FloatingObj> balloon, Callback<Handle<FloatingObj>> onRewarded);

    void SetInfo(Handle<FloatingObj> balloon, Callback<Handle<FloatingObj>> callback);

private:
    void Bind() override;
    void AndroidBackButton() override { OnButtonClose(); }

    void OnButtonClose();
    void OnButtonShowAds();
    void OnButtonCancel();
    void OnComplateRewarded();
    void OnCancelRewarded();
    void OnFailRewarded(E_ADMobFailureCause cause);
    void LetDrift();

    Callback<Handle<FloatingObj>> _callback;
    Handle<FloatingObj> _obj;
};

/// Offers a new quest for the selected statue, for watching a video.
class PopupChangeQuest : public AbstractPopup {
public:
    /// `onChanged` hears once the quest has been replaced.
    static void Open(Handle<QuestBehaviour> quest, Callback<> onChanged);
    void SetInfo(Handle<QuestBehaviour> quest, Callback<> callback);

private:
    void Bind() override;

    void OnButtonClose();
    void OnButtonChangeQuest();
    void OnComplateRewarded();
    void OnCancelRewarded();
    void OnFailRewarded(E_ADMobFailureCause cause);

    Handle<QuestBehaviour> _currentQuestBehaviour;
    Callback<> _callback;
};

/// Tells the player that no video could be shown, and why.
class PopupAdsFail : public AbstractPopup {
public:
    /// Shows the notice of a failed video, with its cause.
    static void Open(E_ADMobFailureCause cause);

    void SetCause(E_ADMobFailureCause cause);
    void Show() override;

private:
    void Bind() override;

    void ShowCause(E_ADMobFailureCause cause);

    Handle<SceneObject> _panelInitializeFailed;
    Handle<SceneObject> _panelAdNotLoaded;
    /// Given while the notice waited in the queue; a showing without one tells of a video that did not load.
    std::optional<E_ADMobFailureCause> _cause;
};
