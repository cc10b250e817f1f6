/*
 * Runs the loader's start-up as a chain of phases. `DoNextPhase` steps the phase number on and
 * starts its handler, and a handler that has finished its work moves the gauge and calls
 * `DoNextPhase` again, directly or from a routine or callback. The phases lean on earlier ones:
 * the raw tables whose loading begins in `InitScene` are waited for in `InitSdk`, and the saved
 * data must be ready before the check of the winter event. The last phase plays the intro if it is
 * due, then either hands over to the forced update or enters the lobby.
 */
#include <algorithm>

#include "analytics/AppEventManager.h"
#include "analytics/PlaylogManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "base/Ambient.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SceneLoader.h"
#include "core/YieldInstructionCache.h"
#include "core/config/GameConfig.h"
#include "core/services/FirebaseWrapper.h"
#include "core/services/LeanplumManager.h"
#include "core/sound/SoundManager.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/SpecManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Slider.h"
#include "net/ForcingUpdateManager.h"
#include "net/IRVManager.h"
#include "net/NetworkManager.h"
#include "net/auth/AuthManager.h"
#include "net/cloud/CloudDataManager.h"
#include "net/content/AddressableManager.h"
#include "platform/services/EventServices.h"
#include "platform_sdk/registry/Manager.h"
#include "platform_sdk/util/TimelineManager.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/player/SUserData.h"
#include "scenes/Loader.h"
#include "scenes/LoaderCutScene.h"
#include "ui/hud/UIRightSideButtons.h"

namespace {

// Shares of the gauge, in per cent.
constexpr float TablesShare = 15;
constexpr float LoginShare = 10;
constexpr float SmallShare = 5;
// The phases before the download add up to this value when the gauge starts at zero: 15 + 5 + 5 +
// 10 + 5 + 5 + 5 = 50. A change to one of the shares above moves the gauge away from the point
// where the download takes over.
constexpr float DataDownloadStart = 50;
constexpr float ResourceDownloadStart = 65;
constexpr float Full = 100;

// Objects that tell the editions of the winter event apart.
constexpr int WinterObjectOfEdition82 = 311201205;
constexpr int WinterObjectOfEdition84 = 310401006;

void Breadcrumb(std::string_view step) {
    FirebaseWrapper::Log(fmt::format("Loader / {}", step));
}

}  // namespace

// The phase is advanced before its handler runs, so the order of the enum's values is the order of
// the start. A handler must lead here once: a second call would start the following phase while
// the current one is still at work.
void Loader::DoNextPhase() {
    FirebaseWrapper::Log("Loader Complete Phase : " + EnumName(_loaderPhase));
    _loaderPhase = static_cast<E_LoaderPhase>(static_cast<int>(_loaderPhase) + 1);
    FirebaseWrapper::Log("Loader Start Phase : " + EnumName(_loaderPhase));

    using enum E_LoaderPhase;
    switch (_loaderPhase) {
        case INIT_SCENE: InitScene(); break;
        case FB_INIT: InitSocial(); break;
        case CHECK_NET_STATUS: StartRoutine(CheckNetStatus()); break;
        case CHECK_AUTH: CheckAuth(); break;
        case INIT_APPEVT: InitAppEvents(); break;
        case LOAD_DATA: StartRoutine(LoadData()); break;
        case INIT_SDK: StartRoutine(InitSdk()); break;
        case CHECK_DOWNLOAD_RESOURCES: DownloadResources(); break;
        case END_OF_PHASE: EndOfPhase(); break;
        case NONE:
        case AWAKE: break;
    }
}

// The gauge moves first because `DoNextPhase` may run several phases to their end before it
// returns. For the same reason a handler does nothing after this call.
void Loader::CompletePhase(float gaugeShare) {
    SetGauge(_gaugePercentage + gaugeShare);
    DoNextPhase();
}

void Loader::InitScene() {
    _txtGameVersion->SetText(fmt::format("{} ({})", GameConfig::DEV_VERSION(), GameConfig::BUNDLE_VERSION_CODE()));
    // The tables may still be loading when this phase completes; `InitSdk` waits until they are
    // ready.
    RawDataManager::Instance().Initialize();
    CompletePhase(TablesShare);
}

// Both routes end in `goOn`, at once if the service is already up, otherwise from its callback.
// The activation is reported just when the service is initialized, but the phase completes either
// way.
void Loader::InitSocial() {
    SocialService& social = Ambient<SocialService>::Get();
    const auto goOn = [this, &social] {
        if (social.IsInitialized()) social.ReportActivation();
        CompletePhase(SmallShare);
    };
    if (social.IsInitialized()) return goOn();
    social.Initialize({this, goOn});
}

Routine Loader::CheckNetStatus() {
    co_await NextFrame();
    // Waits for the verification to settle, not for a connection: any status other than
    // `PendingVerification` lets the loader go on.
    co_await While([] { return Global::IRVMgr().CurrentNetStatus() == NetStatus::PendingVerification; });
    CompletePhase(SmallShare);
}

void Loader::CheckAuth() {
    const auto goOn = [this] {
        Global::DataMgr().CheckFirstPlayUser();
        _textUid->SetText(std::to_string(GameConfig::QX_UID.Get()));
        CompletePhase(LoginShare);
    };
    // Both callbacks get the same continuation, so the start goes on whichever of them is called.
    AuthManager::Instance().Initialize({this, goOn}, {this, goOn});
}

void Loader::InitAppEvents() {
    AppEventManager& events = AppEventManager::Instance();
    events.Init();
    events.FtueFunnel(FtueFunnelAppEvent::APP_LAUNCHED);
    events.SendTutorialFTUE(FtueType::FTUE_01);
    CompletePhase(SmallShare);
}

Routine Loader::LoadData() {
    Breadcrumb("Global.SpecMgr.Initialize()");
    Global::SpecMgr().Initialize();
    Breadcrumb("Global.CloudDataMgr.Initialize()");
    Global::CloudDataMgr().Initialize();
    Breadcrumb("Global.PlaylogMgr.Initialize()");
    Global::PlaylogMgr().Initialize();
    Breadcrumb("Global.DataMgr.Initialize()");
    StartRoutine(Global::DataMgr().Initialize());

    // The intro is prepared before the wait below, so that its video can be fetched while the
    // saved data loads.
    if (_loaderCutScene) _loaderCutScene->PrepareCutScene();
    // The first save, the sound options and the winter check below all work on the player's data,
    // so they come after this wait.
    co_await Until([] { return Global::DataMgr().IsReady(); });
    Breadcrumb("DataMgr.SaveAll()");
    Global::DataMgr().SaveAll(eSaveOrigin::SAVE_FIRST);
    Breadcrumb("Global.SoundMgr.SetSoundOption()");
    Global::SoundMgr().SetSoundOption();

    if (const std::string table = IsPrevWinterEventPlay(); !table.empty()) {
        RawDataManager::Instance().OverrideDataError(table);
        Global::SpecMgr().ForceIOSUpdate();
    }
    CompletePhase(SmallShare);
}

// Returns the name of the raw table that the saved event camp needs and the specs lack, or an
// empty string if nothing has to be overridden. A camp that holds object 311201205 while the specs
// don't know it gives "raw_winterEventData_82". A camp without that object is taken for edition
// 84, without a search for that edition's own object.
std::string Loader::IsPrevWinterEventPlay() {
    const DataManager& data = Global::DataMgr();
    const auto camp = data.CurUserEventData();
    if (data.MissionLevel() <= UIRightSideButtons::EVENT_MIN_LEVEL || !data.AbleEvent()) return {};
    if (!camp || camp->Objects.empty()) return {};

    const SpecManager& specs = Global::SpecMgr();
    const auto isOfEdition82 = [](const auto& object) { return object->ObjectID == WinterObjectOfEdition82; };
    if (std::ranges::any_of(camp->Objects, isOfEdition82)) {
        return specs.TryGetObjectSpec(WinterObjectOfEdition82) ? "" : "raw_winterEventData_82";
    }
    return specs.TryGetObjectSpec(WinterObjectOfEdition84) ? "" : "raw_winterEventData_84";
}

Routine Loader::InitSdk() {
    VelmoraAnalyticsManagerWrapper::Instance().Initialize();
    Global::LeanplumManager().InitializeLeanplum();
    co_await NextFrame();
    co_await Until([] { return RawDataManager::Instance().IsReady(); });
    // The share is added here rather than through `CompletePhase`, so that the gauge shows it
    // during the second of waiting before the next phase.
    SetGauge(_gaugePercentage + SmallShare);
    co_await YieldInstructionCache::WaitForSeconds(1);
    DoNextPhase();
}

void Loader::DownloadResources() {
    const auto reportStart = [this](const char* event) -> Callback<std::int64_t> {
        return {this, [event](std::int64_t size) { AppEventManager::Instance().SendLoading(event, size); }};
    };
    // Turns a progress from 0 to 1 into a position on the gauge: halfway through the data download
    // gives 57.5, halfway through the resources 82.5. The bounds are captured by value because the
    // callback outlives this call.
    const auto fillGauge = [this](float from, float to) -> Callback<float> {
        return {this, [=, this](float progress) { SetGauge(std::lerp(from, to, progress)); }};
    };
    const auto onComplete = [this] {
        Global::SoundMgr().LoadLocalClips();
        // Sets the end position outright, so the gauge is full even if the last progress report
        // stopped short of 1.
        SetGauge(Full);
        DoNextPhase();
    };
    Global::AddressableManager().DownloadResources(reportStart("DataDownload_Start"),
                                                   reportStart("ResourceDownload_Start"),
                                                   fillGauge(DataDownloadStart, ResourceDownloadStart),
                                                   fillGauge(ResourceDownloadStart, Full), {this, onComplete});
}

void Loader::EndOfPhase() {
    if (!_loaderCutScene || !LoaderCutScene::CheckShowCutScene()) return DoLoaderPhaseComplete();
    _loaderCutScene->ShowCutScene({this, &Loader::DoLoaderPhaseComplete});
}

void Loader::DoLoaderPhaseComplete() {
    AppEventManager::Instance().FtueFunnel(FtueFunnelAppEvent::TITLE_DISPLAYED);
    _gauge->Object().SetActive(false);

    ForcingUpdateManager& updates = Global::ForcingUpdateMgr();
    // Offline, nobody can say that the update which was demanded has been made.
    const bool isUnconfirmed = !NetworkManager::Instance().IsNetworkOn() && ForcingUpdateManager::IsUpdatePending();
    // `OOPS` is set when the player is offline with an update pending, unless the manager already
    // holds the player in the loader. The next line asks again, after the state may have changed.
    if (isUnconfirmed && !updates.IsGoLoader()) updates.SetForcingUpdateState(ForcingUpdateState::OOPS);
    if (updates.IsGoLoader()) return updates.CheckForcingUpdate();

    // Reached just when no update holds the player back, so neither the timeline's end nor the
    // game-ready event is sent on the other path.
    Velmora::Manager::Get<Velmora::ITimelineManager>()->EndTimeline("full_loading_time");
    VelmoraAnalyticsManagerWrapper::Instance().GameReadyEvent();
    // Goes through the button's own handler, so the lobby opens without a tap and the same funnel
    // events are sent.
    OnClickBtnPlay();
}

void Loader::MarkNewRepository() {
    // While saving is suspended the mark stays unset, and a later start can still make it.
    if (PlayerPrefsManager::GetInt(PlayerPrefsManager::NEW_REPO) == 0 && !Global::DataMgr().IsSaveSuspended()) {
        PlayerPrefsManager::SetInt(PlayerPrefsManager::NEW_REPO, 1);
    }
}

void Loader::OnClickBtnPlay() {
    MarkNewRepository();
    Global::SoundMgr().PlayTap();
    AppEventManager& events = AppEventManager::Instance();
    events.FtueFunnel(FtueFunnelAppEvent::GAME_START_BUTTON_TOUCHED);
    // The fade belongs to the callback of the scene change; the two reports below go out as soon
    // as this call returns.
    Global::ChangeActiveScene(SceneLoader::LOBBY, {this, [this] { StartRoutine(FadeOut()); }});
    events.FtueFunnel(FtueFunnelAppEvent::GAME_START_SCRIPT_COMPLETE);
    events.SendTutorialFTUE(FtueType::FTUE_03);
}
