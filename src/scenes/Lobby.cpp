/*
 * Controls the game's scene from its standby to its end and switches the board between the main,
 * event and creature camps. `StandbyScene` shows the main camp, starts the sound and then runs the
 * start's services in a fixed order through `StartScene`. `ChangeCamp` guards a routine that loads
 * what the event camp needs, rebuilds the board and then brings panels, sound and HUD into line.
 * Two records of the current camp have to agree: the engine's, which chooses the music, and
 * `_curCampType`, which chooses the panels and the ambience. Listeners hear of a change once all
 * of this is done.
 */
#include "scenes/Lobby.h"

#include "analytics/AppEventManager.h"
#include "base/EnumNames.h"
#include "base/time/DateTime.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CreatureCamp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/lessons/TutorialType.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "core/Global.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/resources/E_Resource.h"
#include "core/services/FirebaseWrapper.h"
#include "core/sound/SoundManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"
#include "data/specs/events/EventCampSpec.h"
#include "data/specs/events/EventType.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/FadeGroup.h"
#include "events/eventcamp/EventCampManager.h"
#include "events/eventcamp/hud/EventHud.h"
#include "net/auth/AuthRetryHandler.h"
#include "net/cloud/CloudDataManager.h"
#include "net/content/AddressableManager.h"
#include "net/content/BundleDownload.h"
#include "platform_sdk/ads/GoogleMobileAdsManager.h"
#include "rewards/support/EventCouponManager.h"
#include "rewards/support/UserCsManager.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/camps/MPSubCreatureCamp.h"
#include "save/player/SUserData.h"
#include "scenes/background/LobbyBGController.h"
#include "shop/daily/DailyShopManager.h"
#include "tutorial/ModuleTutorialManager.h"
#include "ui/cloud/PopupCloud.h"
#include "ui/popups/PopupManager.h"
#include "ui/selection/UICCObjectExtension.h"
#include "ui/selection/UIDescriptionBar.h"
#include "ui/selection/UIInventoryExtension.h"
#include "ui/selection/UIObjectExtension.h"

REGISTER_COMPONENT(Lobby);

namespace {

constexpr const auto& MainCampBGM = GameConst::BGM_tovo_bgm_camp_01;
constexpr const auto& SideCampBGM = GameConst::BGM_tovo_bgm_camp_03;
constexpr const auto& FeverBGM = GameConst::BGM_tovo_bgm_fever;
constexpr char GachaBGM[] = "tovo_sfx_gachabgm";
constexpr const auto& DayAmbience = GameConst::AMBI_tovo_ambi_day;
constexpr const auto& WindAmbience = GameConst::AMBI_tovo_ambi_weather_windy;
/// The magnet is taught in mission 5; until then it stays out of sight.
constexpr int MagnetMaxHiddenLevel = 4;

/// How long each track of a camp plays, and the silence after it.
struct Playlist {
    std::string track;
    float length;
    // A gap of 0 lets the track follow itself without a silence.
    float gap;
};

constexpr float UsualLength = 90;
constexpr float UsualGap = 30;
constexpr float DefaultEventLength = 80;

/// A sound name from the design data: empty and "0" mean none.
bool IsNamed(const std::string& sound) {
    return !sound.empty() && sound != "0";
}

// A length of 0 in the design data means that none was set: 0 gives 80 seconds, 45 stays 45.
float LengthOrDefault(int seconds) {
    return seconds == 0 ? DefaultEventLength : static_cast<float>(seconds);
}

// Asks the engine for the camp, not `_curCampType`, so the engine must have been initialized for
// the new camp before the music is chosen.
Playlist ChoosePlaylist() {
    auto& specs = Global::SpecMgr();
    switch (CampEngine::CurrentCampType()) {
        case eCampType::MAIN: break;
        case eCampType::EVENT: {
            const auto setting = specs.GetEventSetting();
            // Without a setting there is no length to read, so the side camp's track plays in the
            // usual rhythm of 90 seconds and a silence of 30.
            if (!setting) return {SideCampBGM, UsualLength, UsualGap};
            const float length = LengthOrDefault(setting->EventBGMLength());
            const auto event = Global::DataMgr().CurUserEventData();
            // Fever time goes before the event's own track but keeps the event's length.
            if (event && event->IsFeverTime()) return {FeverBGM, length, 0};
            if (IsNamed(setting->EventBGM())) return {setting->EventBGM(), length, 0};
            return {SideCampBGM, length, 0};
        }
        case eCampType::SUB_CREATURE: {
            const auto spec = specs.CreatureCampSpec();
            if (!spec) return {SideCampBGM, UsualLength, UsualGap};
            const float length = LengthOrDefault(spec->BGMLength());
            if (IsNamed(spec->BGM())) return {spec->BGM(), length, 0};
            return {SideCampBGM, length, 0};
        }
    }
    return {MainCampBGM, UsualLength, UsualGap};
}

void Breadcrumb(std::string_view text) {
    FirebaseWrapper::Log(text);
}

/// Runs one of the start's steps after its breadcrumb, so that a crash report shows the step that it died in.
template <typename Step>
void RunStep(std::string_view breadcrumb, Step step) {
    Breadcrumb(breadcrumb);
    step();
}

}  // namespace

// Defined here and not in the header, because `AuthRetryHandler` is merely declared there and the
// `unique_ptr` to it needs the complete type to be destroyed.
Lobby::Lobby() = default;
Lobby::~Lobby() = default;

Lobby::Services::Services(Lobby& lobby)
    : session(lobby), panes(lobby), controls(lobby), hud(lobby), camps(lobby), passPanels(lobby) {}

void Lobby::CorvantaAwake() {
    SceneBase::CorvantaAwake();
    // Just the registered lobby binds itself to the service slots, so another instance doesn't
    // take them over. The base's awake runs before the question is asked, and `CorvantaDestroy`
    // gives the slots back before the base's own cleanup.
    if (Registered().Get() == this) _services.emplace(*this);
    Breadcrumb("Lobby Awaked");
    Hide();
}

void Lobby::CorvantaDestroy() {
    if (Registered().Get() == this) _services.reset();
    SceneBase::CorvantaDestroy();
}

Handle<Camera> Lobby::SceneCamera() {
    return Object().GetComponentInChildren<Camera>(Search::All);
}

// These parts are looked up as optional, so a scene may lack some of them. Code that uses one has
// to test its handle first, as the methods below do.
void Lobby::Bind() {
    _uiObjectCamera = Optional<Camera>("uiObjectCamera");
    _bgController = Optional<LobbyBGController>("background");
    _fade = Optional<FadeGroup>("fade");
    _mainPanel = Optional("mainPanel");
    _eventPanel = Optional("eventPanel");
    _creatureCampPanel = Optional("creatureCampPanel");
    _commonPanel = Optional("commonPanel");
    _navigateLockButtons = Optional("navigateLock");
    _uiDescription = Optional<UIDescriptionBar>("descriptionBar");
    _objectExtension = Optional<UIObjectExtension>("objectExtension");
    _ccObjectExtension = Optional<UICCObjectExtension>("ccObjectExtension");
    _inventoryExtension = Optional<UIInventoryExtension>("inventoryExtension");
    BindControls();
}

// Standby and start.

void Lobby::StandbyScene() {
    Breadcrumb("Lobby / StandbyScene()");
    if (_uiObjectCamera) _uiObjectCamera->SetEnabled(true);
    Show();
    // Has to follow `Show`, which initializes the engine for the main camp; `ChoosePlaylist` reads
    // the camp from there.
    PlayBGM(15);
    PlayAmbience();
    ShowCloudConflict();
    StartScene();
}

void Lobby::ShowCloudConflict() {
    auto& cloud = Global::CloudDataMgr();
    if (!cloud.IsCloudVersionConflict(true)) {
        // Clears what an earlier check may have left set, since the flag lives in the manager and
        // not in this scene.
        cloud.IsCloudConflict = false;
        return;
    }
    AppEventManager::Instance().SendCloudSaveConflictFound();
    cloud.IsCloudConflict = true;
    PopupManager::Instance()
        .Show<PopupCloud_4>(E_Resource::PopupCloud_4)
        ->SetData(cloud.GetCloudPopupShowData(), false);
}

// Puts the lobby into the state of a fresh start: the main camp, a free camera and the magnet off.
// The engine is constructed and initialized before `SetCurrentCamp` and the tutorial check, which
// rely on it.
void Lobby::Show() {
    SceneBase::Show();
    _curCampType = eCampType::MAIN;

    auto& engine = CampEngine::Instance();
    engine.Construct();
    engine.Init(eCampType::MAIN);
    Global::EventCampMgr().Initialize();
    SetCurrentCamp(eCampType::MAIN);
    _engagement.Initialize();

    _isNavigateLocked = false;
    _isMagnetOn = false;
    const auto player = Global::DataMgr().CurUserData();
    // At mission level 4 the magnet is hidden, at 5 it shows. Without player data it shows as
    // well.
    SetMagnetUI(!player || player->Missionlevel > MagnetMaxHiddenLevel);
    StartRoutine(TellMagnetWentOffAtTheStart());
    // The first merge of a new player opens the navigation lock; until then the lock is out of reach.
    if (player && player->Missionlevel == 1 &&
        !CampEngine::Mod_TutorialMgr().IsTutorialDone(eTutorialType::TUTORIALMISSION1)) {
        if (_navigateLockButtons) _navigateLockButtons->SetActive(false);
        EventManager::AddEventListener(this, &Lobby::OnFirstMerge);
    }
    // `EndScene` removes this listener, while the one for the first merge removes itself.
    EventManager::AddEventListener(this, &Lobby::OnCampChanged);
}

void Lobby::OnFirstMerge(const QuestEvent& event) {
    // Other quest events leave the listener in place, so it goes on waiting for a merge of either
    // kind.
    if (event.questType != QuestType::MERGE && event.questType != QuestType::MERGE_5) return;
    if (_navigateLockButtons) _navigateLockButtons->SetActive(true);
    EventManager::RemoveEventListener(this, &Lobby::OnFirstMerge);
}

// Used both by `Show` and by a change of camp. It sets the scene's side alone; the board must
// already have been built by the engine, whose camp module is used here for the creature camp.
void Lobby::SetCurrentCamp(eCampType type) {
    _curCampType = type;
    if (_bgController) _bgController->Initialize(type);
    ShowCampPanels(type);

    if (type == eCampType::SUB_CREATURE) {
        // The creature camp always starts with bubbling and its magnet off.
        CampEngine::Mod_CampMgr().SetBubblingMode(false);
        _isCreatureCampMagnetOn = false;
    }
    if (_commonPanel) _commonPanel->SetActive(true);
    if (type == eCampType::EVENT && _bgController) _bgController->SetEventBackground({});
}

// The three panels exclude one another: the one that matches the type is shown and the others are
// hidden.
void Lobby::ShowCampPanels(eCampType type) {
    if (_mainPanel) _mainPanel->SetActive(type == eCampType::MAIN);
    if (_eventPanel) _eventPanel->SetActive(type == eCampType::EVENT);
    if (_creatureCampPanel) _creatureCampPanel->SetActive(type == eCampType::SUB_CREATURE);
}

void Lobby::StartScene() {
    Breadcrumb("Lobby / StartScene()");
    IsSceneStarted = true;

    auto& creatures = CampEngine::Mod_CreatureMgr();
    // This step and the next run just when their condition holds, so their breadcrumbs can be
    // missing from the log of a normal start.
    if (creatures.IsAllCreatureSleep()) {
        RunStep("Lobby / CampEngine.Mod_CreatureMgr.CheckSleepAwakeAd()", [&] { creatures.CheckSleepAwakeAd(); });
    }
    auto& floating = CampEngine::Mod_FloatingObjectMgr();
    if (!floating.IsReadyAutoSpawn()) {
        RunStep("Lobby / CampEngine.Mod_FloatingObjectMgr.ReadyToAutoSpawn()", [&] { floating.ReadyToAutoSpawn(); });
    }

    RunStep("Lobby / InitHUD()", [this] { InitHUD(); });
    RunStep("Lobby / InitInAppPurchaseModules()", [this] { InitInAppPurchaseModules(); });
    RunStep("Lobby / DailyShopManager.Instance.Initialize()", [] { DailyShopManager::Instance().Initialize(); });
    RunStep("Lobby / GoogleMobileAdsManager.Instance.Initialize()",
            [] { GoogleMobileAdsManager::Instance().Initialize(); });
    RunStep("Lobby / UserCsManager.Instance.Initialize()", [] { UserCsManager::Instance().Initialize(); });
    RunStep("Lobby / EventCouponManager.Instance.Initialize()", [] { EventCouponManager::Instance().Initialize(); });
    RunStep("Lobby / CampEngine.Instance.CheckMissionIslandComplete()",
            [] { CampEngine::CheckMissionIslandComplete(); });
    RunStep("Lobby / SendDailyPlayerStatus()", [this] { SendDailyPlayerStatus(); });
    RunStep("Lobby / InitNetworkMonitoringModules()", [this] { InitNetworkMonitoringModules(); });
    // The listeners are called after the HUD and the services above have been set up, and before
    // the session's popups open.
    RunStep("Lobby / OnSceneStarted?.Invoke()", [] { OnSceneStarted.Get()(); });
    RunStep("Lobby / CheckAndOpenSessionStartPopups()", [this] { CheckAndOpenSessionStartPopups(); });

    if (_fade && Global::DataMgr().IsFirstPlayUser()) StartFirstTimeFade();
}

void Lobby::StartFirstTimeFade() {
    // The cover is made active and opaque before the tween starts. `InCirc` begins slowly: after
    // 0.75 of the 1.5 seconds the alpha is still about 0.87, and most of the scene appears towards
    // the end.
    _fade->Object().SetActive(true);
    _fade->SetAlpha(1);
    Tweens::Fade(*_fade, 0, 1.5f).Ease(Ease::InCirc);
}

void Lobby::SendDailyPlayerStatus() {
    auto& data = Global::DataMgr();
    // On a first play neither the daily status nor the bubble count is sent.
    if (data.IsFirstPlayUser()) return;
    auto& events = AppEventManager::Instance();
    const auto user = data.CurUserData();
    // Without a login the server's time is unknown: the day's report waits for it rather than going out twice.
    if (user && data.ServeUtcTime() > 0) {
        const DateTime last = DateTime::FromUnixSeconds(user->LastPlayerStatus);
        const DateTime now = DateTime::FromUnixSeconds(data.ServeUtcTime());
        // Compares calendar dates, not a span of 24 hours: a report at 23:50 is followed by
        // another at 00:10 the next day, while 00:10 and 23:50 of one day give a single report.
        if (last.Year() != now.Year() || last.Month() != now.Month() || last.Day() != now.Day()) {
            // Eligible for events: the same bar as the reward on iOS.
            events.DailyPlayerStatusAppEvent(IsIOSRewardAbled(), user->Diamond, user->Coin, user->Pearl);
            // Storing the server's time is what keeps a second start on the same day from
            // reporting again.
            user->SetLastPlayerStatus(data.ServeUtcTime());
        }
    }
    // Stands outside the daily check, so it goes out at each start after the first play, even when
    // the day's status has been sent or the server's time is unknown.
    events.SendPlayerBubbleCnt();
}

void Lobby::EndScene() {
    if (_uiObjectCamera) _uiObjectCamera->SetEnabled(false);
    ReleaseHUD();
    EventManager::RemoveEventListener(this, &Lobby::OnCampChanged);
}

void Lobby::OnPause(bool paused) {
    if (paused) {
        _paused = true;
        _engagement.AppPause();
    } else if (_paused) {
        // A resume counts just after a pause; without the flag, a stray one would reach the
        // engagement timing with no pause to match it.
        _paused = false;
        _engagement.Resume();
    }
}

// Changing camps.

void Lobby::ChangeCamp(eCampType target, std::optional<CampInitParam> param) {
    Breadcrumb(fmt::format("Change Camp : {}", target));
    // The download of the event camp can take a while; a second request then would build the board twice.
    if (_isChangingCamp || target == _curCampType) return;
    // Set before the routine starts, because the routine can suspend in the download and a second
    // request may arrive meanwhile.
    _isChangingCamp = true;
    StartRoutine(RunChangeCamp(target, std::move(param)));
}

// The parameters are taken by value, so they live in the coroutine's frame and are still valid
// after the wait for the download.
Routine Lobby::RunChangeCamp(eCampType target, std::optional<CampInitParam> param) {
    // However the change ends, the next request is heard.
    struct ClearFlag {
        bool& flag;
        // Runs when the coroutine's frame gives up its locals, which covers a normal end as well
        // as a routine destroyed while it waits.
        ~ClearFlag() { flag = false; }
    } clearFlag{_isChangingCamp};

    // The download is awaited before the old board is released, so the previous camp stays in
    // place meanwhile. The clips are loaded after it and before `ChangeBGM`, which may need them.
    if (target == eCampType::EVENT) {
        const std::string key = AddressableManager::CurrentEventKey();
        const auto download = Global::AddressableManager().DownloadDependenciesAll({key});
        // A null download means there is nothing to wait for.
        if (download) co_await Until([download] { return download->IsDone(); });
        Global::SoundMgr().LoadEventAudioClips(key);
    }

    // Kept now because `SetCurrentCamp` overwrites it, and both the transition and `RefreshHUD`
    // need the camp that was left.
    const eCampType previous = _curCampType;
    auto& engine = CampEngine::Instance();
    engine.Release();
    engine.Init(target, param);

    // Comes after the engine's `Init` and before the sound: `ChangeAmbient` reads the camp set
    // here, `ChangeBGM` the engine's.
    SetCurrentCamp(target);
    ChangeBGM();
    ChangeAmbient();

    // One transition plays per change, from or to a side camp.
    const eCampType side = target == eCampType::MAIN ? previous : target;
    if (side != eCampType::MAIN) OnChangeCampComplete();
    RefreshHUD(previous, target);

    // Triggered last, so that listeners find the board, the panels, the sound and the HUD already
    // on the new camp.
    EventManager::TriggerEvent(CampChangeEvent(target));
}

// Shows at most one thing on arrival in a side camp. In the creature camp the welcome tutorial
// goes first, then the popup for a camp with no silhouette left, then the preview of a cleared
// quest. In the event camp it is the area of the next reward tier.
void Lobby::OnChangeCampComplete() {
    auto& specs = Global::SpecMgr();
    switch (_curCampType) {
        case eCampType::SUB_CREATURE: {
            if (!specs.CreatureCampSpec()) return;
            auto& tutorials = CampEngine::Mod_TutorialMgr();
            const auto saved = Global::DataMgr().CurSubCreatureCampData();
            if (!tutorials.IsTutorialDone(eTutorialType::CC_TUTO_WELCOME)) {
                tutorials.StartWelcomeCreatureCamp();
            } else if (saved && !saved->IsExistCCSilhouette()) {
                PopupManager::Instance().Show(E_Resource::PopupCC_Commingsoon);
            } else if (const CreatureCamp* camp = CampEngine::Mod_CampMgr().GetCreatureCamp()) {
                const Vec3 quest = camp->FindCleardQuest();
                // A zero vector stands for no cleared quest, so no effect is played for it.
                if (quest != Vec3{0}) CampEngine::PlayCCClearDioramaQuestPreviewEffect(quest);
            }
            return;
        }
        case eCampType::EVENT: {
            if (!specs.GetEventSetting()) return;
            const auto event = Global::DataMgr().CurUserEventData();
            const auto spec = specs.GetEventCampSpec();
            if (!event || !spec || !Global::EventCampMgr().IsEventRewardType2()) return;
            // Holds the preview back until the player has done something in the event: no merges
            // and 30 seconds return here, while one merge, or 31 seconds without any, go on.
            if (event->MergeCnt < 1 && event->PlayingTimeInSecond < 31) return;
            // Takes the first unclaimed tier in the order of the list, skipping empty entries:
            // with tiers 1 and 2 claimed, the area of tier 3 is shown.
            for (const auto& tier : spec->tierRewardSpec.TierRewards) {
                if (tier && !event->IsTierClaimed(tier->Tier)) {
                    CampEngine::PlayEventNextRewardTierAreaPreviewEffect(tier->AreaID);
                    return;
                }
            }
            return;
        }
        case eCampType::MAIN: return;
    }
}

void Lobby::OnCampChanged(const CampChangeEvent& event) {
    UserEngagementEvent::ParameterLocation = std::string(EnumName(event.campType));
    // Another camp starts with a free camera.
    if (_isNavigateLocked) OnNavigateLock();
}

// Music.

void Lobby::PlayBGM(float delayTime) {
    const Playlist playlist = ChoosePlaylist();
    auto& sound = Global::SoundMgr();
    // Adds to the list without clearing it. A caller that replaces the music has to empty the list
    // first, as `ChangeBGM` does, or the old camp's track would stay playable.
    sound.listPlayableBGM.push_back(playlist.track);
    sound.PlayBGMInterval(delayTime, playlist.length, playlist.gap);
}

// A side camp's own sound replaces both the day and the wind. If the camp has a record but names
// no sound, the two defaults play; if the record itself is missing, nothing does.
void Lobby::PlayAmbience() {
    auto& ambience = Global::SoundMgr().Ambience();
    auto& specs = Global::SpecMgr();
    if (_curCampType == eCampType::SUB_CREATURE) {
        const auto spec = specs.CreatureCampSpec();
        if (!spec) return;
        if (IsNamed(spec->Ambient())) return ambience.Play(spec->Ambient());
    } else if (_curCampType == eCampType::EVENT) {
        const auto setting = specs.GetEventSetting();
        if (!setting) return;
        if (IsNamed(setting->EventAmbientSoud())) return ambience.Play(setting->EventAmbientSoud());
    }
    ambience.Play(DayAmbience);
    ambience.Play(WindAmbience);
}

void Lobby::ChangeBGM() {
    auto& sound = Global::SoundMgr();
    sound.StopBGM();
    sound.listPlayableBGM.clear();
    PlayBGM(3);
}

void Lobby::ChangeAmbient() {
    // `PlayAmbience` starts sounds but stops none, so those of the previous camp have to end here.
    Global::SoundMgr().Ambience().StopAll();
    PlayAmbience();
}

void Lobby::FeverTimeBGM() {
    auto& sound = Global::SoundMgr();
    sound.StopBGM();
    // Assigning the list drops the camp's track, so fever music alone is left to play, 40 seconds
    // at a time without a gap. `ChangeBGM` brings the camp's own choice back.
    sound.listPlayableBGM = {FeverBGM};
    sound.PlayBGMInterval(3, 40, 0);
}

void Lobby::ShowFeverTime() {
    FeverTimeBGM();
    // The bars belong to the event camp's HUD and may be absent; the music changes regardless.
    if (_eventTopBars) _eventTopBars->ShowFeverTime();
}

void Lobby::GachaPopupBGM() {
    auto& sound = Global::SoundMgr();
    sound.StopBGM();
    // Replaces the list as the fever music does, but with the shorter delay of 1.5. The camp's
    // track is gone from the list until `ChangeBGM` chooses it anew.
    sound.listPlayableBGM = {GachaBGM};
    sound.PlayBGMInterval(1.5f, 40, 0);
}
