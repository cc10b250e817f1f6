/*
 * Plays the intro: a downloaded video, three animated panels timed to go with it, and music from
 * the music player. ShowCutScene starts two watchers, one that holds the panels while the video
 * stands still and one that starts or resumes the intro when the network returns. The panels'
 * progress decides when the intro is over, and the skip button can end it sooner. Both ways lead
 * to Finish, which hides the object and calls the caller back.
 */
#include "scenes/LoaderCutScene.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analytics/AppEventManager.h"
#include "base/Ambient.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/sound/BGMPlayerEditor.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/video/VideoPlayer.h"
#include "net/NetworkManager.h"
#include "net/content/AddressableManager.h"
#include "platform_sdk/registry/Manager.h"
#include "platform_sdk/util/TimelineManager.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupVideoBuffering.h"

REGISTER_COMPONENT(LoaderCutScene);

namespace {

constexpr char ModuleName[] = "[LoaderCutScene]";
constexpr char SkipTimeline[] = "tap_intro_skip";
constexpr float EndValue = 1;
/// How far each panel has come when the next one is switched on.
constexpr std::array EndOfCutSceneTimes{0.962f, 0.9f};
// Seconds that the video may stand still before the buffering popup is shown.
constexpr float BufferingThreshold = 2;

Velmora::ITimelineManager& Timelines() {
    return *Velmora::Manager::Get<Velmora::ITimelineManager>();
}

bool IsNetworkOn() {
    return NetworkManager::Instance().IsNetworkOn();
}

/// Video times count as the same when they differ by less than a millionth of the larger one.
bool IsSameVideoTime(double previous, double current) {
    // At 10 seconds the tolerance is 0.00001, far less than one frame of playing adds. The tiny
    // lower bound is for a video still at 0: the difference and the relative tolerance are then
    // both 0, and 0 < 0 would count as movement.
    const double tolerance = std::max(1e-6 * std::max(std::abs(previous), std::abs(current)),
                                      8.0 * std::numeric_limits<float>::denorm_min());
    return std::abs(current - previous) < tolerance;
}

}  // namespace

void LoaderCutScene::Configure(const Properties& properties) {
    properties.Read("skipButtonDelay", _skipButtonDelay);
}

void LoaderCutScene::Bind() {
    _cutSceneArr = {Require<Animator>("panel1"), Require<Animator>("panel2"), Require<Animator>("panel3")};
    _skipButton = Require<Button>("skip");
    _skipButton->OnClick.Add(this, &LoaderCutScene::OnClickSkip);
    _videoPlayer = Require<VideoPlayer>("video");
    _videoPlayer->OnError.Add(this, &LoaderCutScene::OnVideoError);
    _videoPlayer->OnEnded.Add(this, &LoaderCutScene::OnVideoEnded);
    _videoPlayer->OnSeekCompleted.Add(this, &LoaderCutScene::OnSeekCompleted);
    _videoPlayer->OnStarted.Add(this, [] { AppEventManager::Instance().SendTutorialFTUE(FtueType::FTUE_02); });
}

bool LoaderCutScene::CheckShowCutScene() {
    const DataManager& data = Global::DataMgr();
    // A save without this part counts as not shown yet.
    const bool wasShown = data.SystemContentsUserData() && data.SystemContentsUserData()->CheckShowCutScene;
    return IsNetworkOn() && data.IsFirstPlayUser() && !wasShown;
}

// Fetches ahead of ShowCutScene, and just for players who will see the intro, so that others do
// not download the video.
void LoaderCutScene::PrepareCutScene() {
    if (CheckShowCutScene()) FetchVideo();
}

// Can be called again at any point: it does nothing while a request is under way or once the video
// is prepared. StartPanels and ResumeVideo use this to retry a download that failed.
void LoaderCutScene::FetchVideo() {
    if (_isFetching || _videoPlayer->IsPrepared()) return;
    _isFetching = true;
    const auto onAnswer = [this](const HttpResponse& answer) {
        // Cleared for failures too, since otherwise no later call could send a new request.
        _isFetching = false;
        // The intro may have been skipped while the request was under way; its video is then
        // dropped.
        if (_isEnd) return;
        if (answer.IsSuccess()) return _videoPlayer->Prepare(ToBytes(answer.body));
        OnVideoError(fmt::format("The video did not arrive: {} {}", answer.status, answer.error));
    };
    Ambient<HttpClient>::Get().Send({.url = AddressableManager::LoadPath() + "/intro.mp4"}, {this, onAnswer});
}

// Ends a seek that will not complete, so that WatchNetwork may try again. The popup is left out
// while the intro is hidden, as when the early fetch fails.
void LoaderCutScene::OnVideoError(const std::string& message) {
    SRLog::LogErrorFormat("{} {}", ModuleName, message);
    _isReSeeking = false;
    if (Object().IsActive()) ShowBufferingPopup();
}

void LoaderCutScene::OnVideoEnded() {
    // Stops WatchBuffering, which would take the still time of an ended video for a stall and hold
    // the panels before PlayPanels reached its end.
    _isEnd = true;
    SetPanelsMoving(true);
}

void LoaderCutScene::ShowCutScene(Callback<> completeCallback) {
    _skipButton->Object().SetActive(false);
    // Saved at once, so that an interrupted intro is not offered again.
    Global::DataMgr().SystemContentsUserData()->CheckShowCutScene = true;
    Global::DataMgr().SaveUserDataInternal(eDataType::SYSTEM);

    _endOfCutSceneAction = std::move(completeCallback);
    Object().SetActive(true);
    Timelines().StartTimeline(SkipTimeline);
    StartRoutine(WatchBuffering());
    StartRoutine(WatchNetwork());
    if (IsNetworkOn()) {
        StartPanels();
    } else {
        // The panels wait: WatchNetwork starts them when the network first comes up.
        ShowBufferingPopup();
    }
}

// Runs once for a showing, either from ShowCutScene or from WatchNetwork, which checks
// _hasPlayedFirstTime.
void LoaderCutScene::StartPanels() {
    _hasPlayedFirstTime = true;
    FetchVideo();
    _videoPlayer->Play();
    // The video carries no sound of its own: the intro's music comes through the music player, so that the music
    // option holds for it as for the camps' tracks.
    Global::SoundMgr().Bgm().Play(GameConst::BGM_tovo_bgm_intro);
    StartRoutine(PlayPanels());
    StartRoutine(RevealSkipButton());
}

// Neighbouring panels overlap: the second is switched on when the first is at 0.962, and the first
// goes off at 1; the third follows when the second is at 0.9. It waits for the panels' own
// progress and not for a clock, so panels held during a stall hold this routine as well. Another
// panel needs another entry in EndOfCutSceneTimes.
Routine LoaderCutScene::PlayPanels() {
    _cutSceneArr.front()->Object().SetActive(true);
    for (size_t i = 0; i + 1 < _cutSceneArr.size(); ++i) {
        const Handle<Animator> panel = _cutSceneArr[i];
        co_await Until([&] { return panel->NormalizedTime() >= EndOfCutSceneTimes[i]; });
        _cutSceneArr[i + 1]->Object().SetActive(true);
        co_await Until([&] { return panel->NormalizedTime() >= EndValue; });
        panel->Object().SetActive(false);
    }
    co_await Until([this] { return _cutSceneArr.back()->NormalizedTime() >= EndValue; });
    HideBufferingPopup();
    Finish();
}

Routine LoaderCutScene::RevealSkipButton() {
    co_await Seconds(_skipButtonDelay);
    _skipButton->Object().SetActive(true);
}

void LoaderCutScene::SetPanelsMoving(bool moving) {
    for (const Handle<Animator>& panel : _cutSceneArr) panel->SetEnabled(moving);
}

void LoaderCutScene::OnClickSkip() {
    // Both the skip button and the buffering popup lead here. Once Finish has hidden the object, a
    // further click does nothing, so the skip is reported once.
    if (!Object().IsActive()) return;
    Finish();
    AppEventManager::Instance().SendIntroSkip(static_cast<float>(Timelines().GetElapsedTime(SkipTimeline)));
}

void LoaderCutScene::Finish() {
    _isEnd = true;
    _videoPlayer->Stop();
    // Music is stopped only if StartPanels started it; a player who skips while still offline has
    // heard none.
    if (_hasPlayedFirstTime) Global::SoundMgr().Bgm().Stop();
    // This ends the watchers too.
    Object().SetActive(false);
    Timelines().EndTimeline(SkipTimeline);
    // The callback is taken out of the member before it runs, so the member is already empty if
    // the callback leads back here.
    std::exchange(_endOfCutSceneAction, {})();
}

// Compares the video's time from frame to frame and lets the panels move only when it has
// advanced. Still frames add up: at half a second each, the fourth reaches the threshold of 2 and
// brings the popup. One frame of progress sets the count back to 0.
Routine LoaderCutScene::WatchBuffering() {
    double previous = _videoPlayer->Time();
    for (co_await NextFrame(); !_isEnd; co_await NextFrame()) {
        const double current = _videoPlayer->Time();
        // The exchange hands over the last frame's time and stores the present one for the next
        // round.
        const bool isStalled = IsSameVideoTime(std::exchange(previous, current), current);
        SetPanelsMoving(!isStalled);
        if (!isStalled) {
            _bufferingTime = 0;
            _isBufferingPopup = false;
            continue;
        }
        _bufferingTime += Time::Delta();
        if (_bufferingTime < BufferingThreshold || _isBufferingPopup) continue;
        ShowBufferingPopup();
        // Keeps the video from running on behind the popup; ResumeVideo sets it going again.
        if (_hasPlayedFirstTime) _videoPlayer->Pause();
    }
}

// Waits for the network to go and then to come back. When the intro opens offline the first wait
// ends at once, so the first connection starts the panels. Later connections resume the video only
// if the popup stopped it and no seek is under way.
Routine LoaderCutScene::WatchNetwork() {
    while (true) {
        co_await While(IsNetworkOn);
        co_await Until(IsNetworkOn);
        if (!_hasPlayedFirstTime) {
            StartPanels();
            HideBufferingPopup();
        } else if (_isBufferingPopup && !_isReSeeking) {
            ResumeVideo();
        }
    }
}

void LoaderCutScene::ShowBufferingPopup() {
    PopupManager& popups = PopupManager::Instance();
    // Leaves at once if the popup is up, so that _resumeTime keeps the place where the video first
    // stopped.
    if (popups.IsShow(E_Resource::Popup_Video_Buffering)) return;
    _isBufferingPopup = true;
    _resumeTime = _videoPlayer->Time();
    const auto popup = popups.Show<PopupVideoBuffering>(E_Resource::Popup_Video_Buffering);
    popup->SetCallback({this, &LoaderCutScene::OnClickWatch}, {this, &LoaderCutScene::OnClickSkip});
}

void LoaderCutScene::HideBufferingPopup() {
    PopupManager& popups = PopupManager::Instance();
    if (popups.IsShow(E_Resource::Popup_Video_Buffering)) popups.Hide(E_Resource::Popup_Video_Buffering);
}

// Setting the count to 0 gives the video the full two seconds again before the next popup. If the
// panels never started there is nothing to resume, and WatchNetwork starts them later.
void LoaderCutScene::OnClickWatch() {
    _bufferingTime = 0;
    _isBufferingPopup = false;
    if (_hasPlayedFirstTime) ResumeVideo();
}

void LoaderCutScene::ResumeVideo() {
    // Set before the seek, so that WatchNetwork does not begin a second one; OnSeekCompleted or
    // OnVideoError clears it.
    _isReSeeking = true;
    FetchVideo();
    _videoPlayer->Seek(_resumeTime);
    _videoPlayer->Play();
}

// The popup goes away here and not when the seek is asked for, so it stays up until the video is
// back at its place.
void LoaderCutScene::OnSeekCompleted() {
    _isReSeeking = false;
    _isBufferingPopup = false;
    _videoPlayer->Play();
    SetPanelsMoving(true);
    HideBufferingPopup();
}
