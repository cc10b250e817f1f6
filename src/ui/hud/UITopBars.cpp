/*
 * Drives the top bars of the main camp and the creature camp: currencies, pass buttons, the cloud
 * button and the way back. UITopBars holds the part both camps share, the currency bars and the
 * Diamond Pass panel, and MainUITopBars and CCUITopbars build on it. Bind finds the widgets, Init
 * subscribes to events and sets the first state, and Release ends the hide requests. Buttons that
 * need creature power or a mission level stay hidden behind a listener that removes itself once
 * its threshold is met. The cloud button works by polling instead: a state refreshed about once a
 * second picks its icon and decides what a tap on save does.
 */
#include "ui/hud/UITopBars.h"

#include <optional>

#include "analytics/AppEventManager.h"
#include "analytics/PlaylogManager.h"
#include "base/Log.h"
#include "base/Random.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lessons/TutorialType.h"
#include "board/engine/services/DiamondPass.h"
#include "board/engine/services/WeeklyPass.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "net/NetworkManager.h"
#include "net/cloud/CloudDataManager.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "ui/cloud/PopupCloud.h"
#include "ui/hud/MiniEventHud.h"
#include "ui/hud/PassPanels.h"
#include "ui/hud/TimedOfferHudButton.h"
#include "ui/hud/UICurrencyBar.h"
#include "ui/hud/UIToggleButton.h"
#include "ui/lobby/LobbyCamps.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(MainUITopBars);
REGISTER_COMPONENT(CCUITopbars);
REGISTER_COMPONENT(UIExitEventButton);

namespace {

constexpr auto TopBarHide = SimpleEventType::DEFAULT_TOPBAR_HIDE_REQUESTED;
constexpr auto TopBarShow = SimpleEventType::DEFAULT_TOPBAR_SHOW_REQUESTED;

constexpr int DIAMONDPASS_MINCREATUREPOWER = 10;
/// "The Diamond Pass opens at 10 Creature Power: its quests count what you do from now on, so the first starts at 0."
constexpr int DiamondPassOpenedText = 512129;
/// How far under the panel those words hang, in canvas units.
constexpr float PassWordsUnderPanel = 12;
constexpr int WEEKLYPASS_THRESHOLD_CREATUREPOWER = 30;
constexpr int WEEKLYPASS_THRESHOLD_PURIFIEDCOUNT = 13;

constexpr char FlyingDiamond[] = "Eff_Get_fly_UI";
// The radius around the bar's own position within which the diamonds start.
constexpr float FlyingDiamondScatter = 50;
constexpr float FlyingDiamondSeconds = 1.0f;
constexpr float CloudStateInterval = 1.0f;

bool IsSaveSuspended() {
    return Global::DataMgr().IsSaveSuspended();
}

// The step tells the callers apart in the report: 1 comes from CheckAppVersion, 2 from
// OnClickBtnDataSave.
void ShowUploadFailure(int step) {
    PopupManager::Instance().Show<PopupCloud_3>(E_Resource::PopupCloud_3)->SetType(E_POPUP_CLOUD_3_TYPE::UPLOAD_FAIL);
    AppEventManager::Instance().SendErrorCloudSaveFailed(
        ErrorCloudSaveFailed::Reason::Offline,
        fmt::format("MainUITopBars.CheckAppVersion() / {} / IsNetworkOn: {}", step,
                    NetworkManager::Instance().IsNetworkOn() ? "True" : "False"));
}

// The save button passes false, so the choice is forced up at once; the callback of a finished
// server load passes true and goes through the ordinary Show.
void ShowCloudChoice(bool queued) {
    auto& popups = PopupManager::Instance();
    const auto choice = queued ? popups.Show<PopupCloud_4>(E_Resource::PopupCloud_4)
                               : popups.ForceShow<PopupCloud_4>(E_Resource::PopupCloud_4);
    choice->SetData(Global::CloudDataMgr().GetCloudPopupShowData(), false);
}

}  // namespace

// The base: currencies and the diamond pass.

void UITopBars::Bind() {
    // A layout may leave out any of the three bars or the pass panel, so each use tests the handle
    // first. The currency effect is required, and GetBarScreenPosition uses it untested.
    _uiCoinBar = Optional<UICoinBar>("coinBar");
    _uiPearlBar = Optional<UIPearlBar>("pearlBar");
    _uiDiamondBar = Optional<UIDiamondBar>("diamondBar");
    _uiEffect = Require<CurrencyEffect>();
    _btnDiamondPassPanel = Optional<DiamondPassHudPanel>("diamondPassPanel");
}

void UITopBars::Init() {
    if (_uiCoinBar) _uiCoinBar->Init();
    if (_uiPearlBar) _uiPearlBar->Init();
    if (_uiDiamondBar) _uiDiamondBar->Init();
    ListenForHideRequests(TopBarHide, TopBarShow);
}

// Must name the same pair of events as Init, or the bar would go on answering hide requests after
// its release.
void UITopBars::Release() {
    if (_uiCoinBar) _uiCoinBar->Release();
    if (_uiPearlBar) _uiPearlBar->Release();
    if (_uiDiamondBar) _uiDiamondBar->Release();
    StopListeningForHideRequests(TopBarHide, TopBarShow);
}

Vec2 UITopBars::GetBarScreenPosition(eCurrencyType type) {
    return _uiEffect->GetScreenPosition(type);
}

// Empty when the layout has no diamond bar; ThrowDiamond tests for that before it launches
// anything.
Handle<SceneObject> UITopBars::GetDiamondTransform() const {
    return _uiDiamondBar ? Handle<SceneObject>(_uiDiamondBar->Object()) : Handle<SceneObject>();
}

void UITopBars::SetCurrencyVisible(bool visible) {
    if (_uiCoinBar) _uiCoinBar->SetVisible(visible);
    if (_uiPearlBar) _uiPearlBar->SetVisible(visible);
    if (_uiDiamondBar) _uiDiamondBar->SetVisible(visible);
}

int UITopBars::DiamondPassCreaturePower() const {
    return CampEngine::Mod_CreatureMgr().Totalpower();
}

// The limit is inclusive: at 9 power the panel stays hidden, at 10 it may show.
bool UITopBars::IsDiamondPassPanelDue() const {
    return DiamondPassCreaturePower() >= DIAMONDPASS_MINCREATUREPOWER;
}

void UITopBars::SetDiamondPassPanelVisible(bool visible) {
    if (_btnDiamondPassPanel) _btnDiamondPassPanel->Object().SetActive(visible);
}

// Above the threshold there is nothing left to wait for. Below it, OnCheckCreaturePower does the
// waiting and drops the listener itself when the power is reached.
void UITopBars::ListenForCreaturePowerUnlessDue() {
    if (IsDiamondPassPanelDue()) return;
    // Once only, however often the pass starts again.
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &UITopBars::OnCheckCreaturePower);
    EventManager::AddSimpleEventListner(SimpleEventType::CREATUREPOWER_CHANGED, this, &UITopBars::OnCheckCreaturePower);
}

// Used by both camps' bars. The panel shows only while a pass runs and the power is reached; its
// contents are filled in either way, so a later reveal needs only to switch it on.
void UITopBars::InitDiamondPassPanel() {
    DiamondPass& pass = CampModuleRegistry::Running<DiamondPass>();
    ListenForCreaturePowerUnlessDue();
    SetDiamondPassPanelVisible(pass.IsDiamondPassRunning() && IsDiamondPassPanelDue());
    if (_btnDiamondPassPanel) {
        _btnDiamondPassPanel->SetDiamondSpecOfCurrentPass();
        _btnDiamondPassPanel->SetDiamondPassMileStoneOfCurrentPass();
        _btnDiamondPassPanel->RefreshGauge();
        _btnDiamondPassPanel->SetButtonMode({this, &UITopBars::OnDiamondPassPanel});
    }
    // Once each, however often the bar is set up again.
    pass.RemoveListeners(this);
    EventManager::RemoveSimpleEventListener(SimpleEventType::CHANGE_LANGUAGE, this,
                                            &UITopBars::OnDiamondPassLanguageChanged);
    pass.AddPeriodStartListner({this, &UITopBars::OnDiamondPassStarted});
    pass.AddPeriodEndListener({this, &UITopBars::OnDiamondPassEnded});
    pass.AddMileStoneClearListener({this, &UITopBars::OnDiamondPassMileStoneCleared});
    pass.AddQuestProgressListner({this, &UITopBars::OnDiamondPassQuestProgress});
    pass.AddRewardClaimedListner({this, &UITopBars::OnDiamondPassRewardClaimed});
    EventManager::AddSimpleEventListner(SimpleEventType::CHANGE_LANGUAGE, this,
                                        &UITopBars::OnDiamondPassLanguageChanged);
}

// Below the threshold it returns and stays subscribed. At the threshold it runs once and
// unsubscribes, even with no pass running, because OnDiamondPassStarted tests the power again for
// itself.
void UITopBars::OnCheckCreaturePower() {
    if (!IsDiamondPassPanelDue()) return;
    const bool isRunning = CampModuleRegistry::Running<DiamondPass>().IsDiamondPassRunning();
    SetDiamondPassPanelVisible(isRunning);
    // It comes in the middle of play, at a quest's start: without a word the merges made before would seem lost. The
    // words hang just under the panel, whose count at 0 they explain, in every shape of the window.
    if (isRunning && _btnDiamondPassPanel) {
        // The bar lays out the panel just shown late in the frame: it is measured where it is about to stand.
        Widget::Of(Object()).RebuildLayout();
        const Widget& panel = Widget::Of(_btnDiamondPassPanel->Object());
        const Handle<Canvas> canvas = panel.Object().GetComponentInParents<Canvas>();
        // Without a canvas or a mapping only the words are left out; the panel itself is already
        // showing.
        const std::optional<Affine> mapping = canvas ? canvas->ToScreenMapping() : std::nullopt;
        if (mapping) {
            // The smallest y is the panel's lower edge, since y grows upwards here; that is why
            // the gap is subtracted below.
            const float bottom = mapping->Bounds(panel.WorldRect()).min.y;
            // Screen size times scale gives the mapping's units: a width of 1000 at scale 2 puts
            // the middle at 1000, and the gap of 12 becomes 24.
            const float middle = Canvas::ScreenSize().x * Canvas::ScreenScale() / 2;
            ToastMessage::ShowWordsToReadUnder(DiamondPassOpenedText,
                                               Vec2(middle, bottom - PassWordsUnderPanel * Canvas::ScreenScale()));
        }
    }
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &UITopBars::OnCheckCreaturePower);
}

// A new period may begin before the player has the power. Then the panel stays hidden and the
// listener is set, but the new season's data is still loaded into it.
void UITopBars::OnDiamondPassStarted() {
    ListenForCreaturePowerUnlessDue();
    SetDiamondPassPanelVisible(CampModuleRegistry::Running<DiamondPass>().IsDiamondPassRunning() &&
                               IsDiamondPassPanelDue());
    if (!_btnDiamondPassPanel) return;
    _btnDiamondPassPanel->SetDiamondPassMileStoneOfCurrentPass();
    _btnDiamondPassPanel->SetDiamondSpecOfCurrentPass();
    _btnDiamondPassPanel->SetDiamondPassSeasonStart();
    _btnDiamondPassPanel->RefreshGauge();
}

// The pass's screen is closed along with the panel, so it can't stay open on a period that is
// over.
void UITopBars::OnDiamondPassEnded() {
    SetDiamondPassPanelVisible(false);
    PopupManager::Instance().Hide(E_Resource::DiamondPass_Main);
}

void UITopBars::OnDiamondPassMileStoneCleared() {
    if (!_btnDiamondPassPanel) return;
    // The cleared milestone is taken off before the pass is asked for its current one; in the
    // other order the clearing would come after the new one is set.
    _btnDiamondPassPanel->ClearMileStone();
    _btnDiamondPassPanel->SetDiamondPassMileStoneOfCurrentPass();
}

void UITopBars::OnDiamondPassQuestProgress() {
    if (_btnDiamondPassPanel) _btnDiamondPassPanel->RefreshGauge();
}

// The panel's claim notice calls the player to the pass's rewards. Once they are all claimed in the pass's screen,
// however it was opened, the notice has nothing left to call to and gives way to the next quest, as a tap on it would.
void UITopBars::OnDiamondPassRewardClaimed() {
    if (!_btnDiamondPassPanel) return;
    if (CampModuleRegistry::Running<DiamondPass>().GetRemainedRewardCount() == 0) _btnDiamondPassPanel->Refresh();
}

void UITopBars::OnDiamondPassLanguageChanged() {
    if (_btnDiamondPassPanel) _btnDiamondPassPanel->RefreshText();
}

void UITopBars::OnDiamondPassPanel() {
    PopupManager::Instance().Show(E_Resource::DiamondPass_Main);
}

// The main camp's top bar.

void MainUITopBars::Bind() {
    // The base must bind as well, or the currency bars, the effect and the pass panel would have
    // no handles.
    UITopBars::Bind();
    _toggleButton = Optional<UIToggleButton>("menu");
    _btnOption = Optional<Button>("btnOption");
    // The three cloud marks are required because SetBtnState switches them every time without a
    // test.
    _goDataSaveUse = Require("goDataSaveUse");
    _goDataSave = Require("goDataSave");
    _goComplete = Require("goComplete");
    _btnCloudData = Optional<Button>("btnCloudData");
    _weeklyPassButton = Optional<WeeklyPassHudButton>("weeklyPassButton");
    _starterPackButton = Optional<TimedOfferHudButton>("starterPackButton");
    _blackFridayButton = Optional<TimedOfferHudButton>("blackFridayButton");
    _miniEventPanel = Optional<MiniEventHudPanel>("miniEventPanel");

    // The assertion reports a layout without the button, and the test after it keeps the handler
    // from being added to an empty handle.
    SRLog::Assert(static_cast<bool>(_btnOption), "MainUITopBars: no options button");
    if (_btnOption) _btnOption->OnClick.Add(this, &MainUITopBars::OnClickBtnOption);
    SRLog::Assert(static_cast<bool>(_btnCloudData), "MainUITopBars: no cloud button");
    if (_btnCloudData) _btnCloudData->OnClick.Add(this, &MainUITopBars::CheckAppVersion);
}

void MainUITopBars::Init() {
    UITopBars::Init();
    InitDiamondPassPanel();
    InitWeeklyPassButton();
    if (_starterPackButton) _starterPackButton->Initialize();
    if (_blackFridayButton) _blackFridayButton->Initialize();
    if (_miniEventPanel) _miniEventPanel->Init();
    // Comes last on purpose: InitDiamondPassPanel may have shown the pass panel, and for a new
    // player this hides it again.
    SetCheckFirstUser();
}

void MainUITopBars::Refresh() {
    RefreshWeeklyPassButton();
    if (_btnDiamondPassPanel) _btnDiamondPassPanel->Refresh();
    if (_miniEventPanel) _miniEventPanel->Refresh();
}

void MainUITopBars::Release() {
    UITopBars::Release();
    if (_starterPackButton) _starterPackButton->Release();
    if (_blackFridayButton) _blackFridayButton->Release();
    if (_miniEventPanel) _miniEventPanel->Release();
    // A new player may leave before the first merge, and then OnMergeAction is still subscribed.
    EventManager::RemoveEventListener(this, &MainUITopBars::OnMergeAction);
}

void MainUITopBars::OnEnable() {
    ShowCloudButton();
}

// The button goes away while saving is suspended. It is decided anew on each enable and after a
// new player's first merge.
void MainUITopBars::ShowCloudButton() {
    if (_btnCloudData) _btnCloudData->Object().SetActive(!IsSaveSuspended());
}

bool MainUITopBars::IsMenuOpen() const {
    return _toggleButton && _toggleButton->IsToggleOn();
}

// Goes through the toggle, so its icon, blocker and IsToggleOn follow the menu.
void MainUITopBars::ShutMenu() {
    if (_toggleButton) _toggleButton->OnClickBlocker();
}

void MainUITopBars::OnClickBtnOption() {
    ShutMenu();
    PopupManager::Instance().Show(E_Resource::PopupOption);
}

// A new player meets the currencies with the first merge.

void MainUITopBars::SetCheckFirstUser() {
    // Both must hold: mission level 1 and the first mission's tutorial not yet done. A player who
    // has finished the tutorial but is still on level 1 sees the whole bar.
    if (Global::DataMgr().MissionLevel() != 1 ||
        BoardTutorial::Running().IsTutorialDone(eTutorialType::TUTORIALMISSION1)) {
        return;
    }
    SetCurrencyVisible(false);
    if (_btnCloudData) _btnCloudData->Object().SetActive(false);
    if (_btnDiamondPassPanel) _btnDiamondPassPanel->Object().SetActive(false);
    EventManager::AddEventListener(this, &MainUITopBars::OnMergeAction);
}

void MainUITopBars::OnMergeAction(const QuestEvent& event) {
    // Other quest events leave the listener in place; the first merge of either kind reveals the
    // bar and ends the wait.
    if (event.questType != QuestType::MERGE && event.questType != QuestType::MERGE_5) return;
    SetCurrencyVisible(true);
    ShowCloudButton();
    if (_btnDiamondPassPanel) {
        // The conditions are tested again instead of simply undoing the hiding: a first merge
        // usually comes well below 10 power, and the panel must then stay hidden.
        _btnDiamondPassPanel->Object().SetActive(CampModuleRegistry::Running<DiamondPass>().IsDiamondPassRunning() &&
                                                 CampEngine::Mod_CreatureMgr().Totalpower() >=
                                                     DIAMONDPASS_MINCREATUREPOWER);
    }
    EventManager::RemoveEventListener(this, &MainUITopBars::OnMergeAction);
}

// The weekly pass.

bool MainUITopBars::IsWeeklyPassPowerReached() const {
    // Counts the power on the main camp alone, unlike the Diamond Pass, which takes the total.
    return CampEngine::Mod_CreatureMgr().TotalpowerOnMain() >= WEEKLYPASS_THRESHOLD_CREATUREPOWER;
}

bool MainUITopBars::IsWeeklyPassLevelReached() const {
    return Global::DataMgr().MissionLevel() >= WEEKLYPASS_THRESHOLD_PURIFIEDCOUNT;
}

// Without a button in the layout nothing is subscribed, and the weekly handlers below never need
// to run.
void MainUITopBars::InitWeeklyPassButton() {
    if (!_weeklyPassButton) return;
    WeeklyPass& pass = CampModuleRegistry::Running<WeeklyPass>();
    pass.AddPeriodStartListner({this, &MainUITopBars::OnWeeklyPassStarted});
    pass.AddPeriodEndListener({this, &MainUITopBars::OnWeeklyPassEnded});
    _weeklyPassButton->SetButtonMode({this, &MainUITopBars::OnWeeklyPassPanel});
    _weeklyPassButton->InitFeverTime();
    RefreshWeeklyPassButton();
}

// Drops both listeners, then adds back one for each condition still unmet, so repeated calls never
// pile them up. Power 29 at level 12 waits for both, power 30 at level 12 only for a mission,
// power 29 at level 13 only for power. At 30 and 13 it waits for nothing, and the button follows
// whether the pass runs.
void MainUITopBars::RefreshWeeklyPassButton() {
    if (!_weeklyPassButton) return;
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &MainUITopBars::OnWeeklyPassCheckCreaturePower);
    EventManager::RemoveSimpleEventListener(SimpleEventType::MISSIONCLEARD, this,
                                            &MainUITopBars::OnWeeklyPassCheckMissionCleared);
    SceneObject& button = _weeklyPassButton->Object();
    if (!IsWeeklyPassPowerReached()) {
        EventManager::AddSimpleEventListner(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &MainUITopBars::OnWeeklyPassCheckCreaturePower);
        if (!IsWeeklyPassLevelReached()) {
            EventManager::AddSimpleEventListner(SimpleEventType::MISSIONCLEARD, this,
                                                &MainUITopBars::OnWeeklyPassCheckMissionCleared);
        }
        button.SetActive(false);
    } else if (IsWeeklyPassLevelReached()) {
        button.SetActive(CampModuleRegistry::Running<WeeklyPass>().IsWeeklyPassRunning());
    } else {
        EventManager::AddSimpleEventListner(SimpleEventType::MISSIONCLEARD, this,
                                            &MainUITopBars::OnWeeklyPassCheckMissionCleared);
        button.SetActive(false);
    }
}

// Whichever condition is met last shows the button. If power reaches 30 at level 12, this listener
// goes and the button stays hidden until OnWeeklyPassCheckMissionCleared sees level 13.
void MainUITopBars::OnWeeklyPassCheckCreaturePower() {
    if (!IsWeeklyPassPowerReached()) return;
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &MainUITopBars::OnWeeklyPassCheckCreaturePower);
    if (!IsWeeklyPassLevelReached() || !_weeklyPassButton) return;
    _weeklyPassButton->Object().SetActive(CampModuleRegistry::Running<WeeklyPass>().IsWeeklyPassRunning());
    // Refresh works out the button again and also brings the Diamond Pass and mini event panels up
    // to date.
    Refresh();
}

// The counterpart of the power check: it stays subscribed below level 13, then unsubscribes and
// shows the button only if the power is there too.
void MainUITopBars::OnWeeklyPassCheckMissionCleared() {
    if (!IsWeeklyPassLevelReached()) return;
    EventManager::RemoveSimpleEventListener(SimpleEventType::MISSIONCLEARD, this,
                                            &MainUITopBars::OnWeeklyPassCheckMissionCleared);
    if (!IsWeeklyPassPowerReached() || !_weeklyPassButton) return;
    _weeklyPassButton->Object().SetActive(CampModuleRegistry::Running<WeeklyPass>().IsWeeklyPassRunning());
    Refresh();
}

// Closes the notice and the main screen too, since either may be open when the period runs out.
void MainUITopBars::OnWeeklyPassEnded() {
    if (_weeklyPassButton) _weeklyPassButton->Object().SetActive(false);
    PopupManager::Instance().Hide(E_Resource::WeeklyPass_PopupNotice);
    PopupManager::Instance().Hide(E_Resource::WeeklyPass_Main);
}

void MainUITopBars::OnWeeklyPassPanel() {
    PopupManager::Instance().Show(E_Resource::WeeklyPass_Main);
}

// Diamonds that fly in.

void MainUITopBars::ThrowDiamond(int count) {
    const auto target = GetDiamondTransform();
    // With no diamond bar to fly to, or no camp engine to supply the pool, nothing is thrown. A
    // count of 0 also does nothing.
    if (!target || !CampEngine::IsConstructed()) return;
    const Vec3 home = Object().Position();
    for (int i = 0; i < count; ++i) {
        const auto item = CampEngine::Mod_PrefabFct().GetItem(FlyingDiamond);
        // When the pool gives nothing the throw stops short; the diamonds already launched finish
        // their flight.
        if (!item) return;
        SceneObject& diamond = item->GetItem();
        diamond.SetParent(Object());
        // A random point in the unit circle is stretched to the radius: (0.6, -0.2) becomes an
        // offset of (30, -10), so the diamonds don't start on one spot.
        const Vec2 scatter = Random::InsideUnitCircle() * FlyingDiamondScatter;
        diamond.SetPosition(Vec3(home.x + scatter.x, home.y + scatter.y, home.z));
        // The callback holds its own copy of the item handle, because the loop's copy is gone long
        // before the flight ends. On arrival the item goes back to the pool.
        Tweens::Move(diamond, target->Position(), FlyingDiamondSeconds)
            .OnComplete({this, [item] { CampEngine::Mod_PrefabFct().ReleaseItem(item); }});
    }
}

// The cloud button.

void MainUITopBars::Update() {
    // The timer restarts from 0 and drops any excess, so the gap is at least a second: with frames
    // of 0.4 s the state is refreshed every 1.2 s.
    _checkTime += Time::Delta();
    if (_checkTime < CloudStateInterval) return;
    _checkTime = 0;
    SetBtnState();
}

// Hides all three marks and then shows the one for the current state. The state is kept in
// _cloudState, which OnClickBtnDataSave reads later, so a tap acts on the last poll and not on a
// fresh check.
void MainUITopBars::SetBtnState() {
    _goDataSaveUse->SetActive(false);
    _goDataSave->SetActive(false);
    _goComplete->SetActive(false);

    const CloudDataManager& cloud = Global::CloudDataMgr();
    // The order of the tests sets the priority. Cloud use that has not begun comes before
    // everything, and a version conflict hides a local change, so a tap leads to the choice
    // between copies before any save.
    if (!cloud.IsCloudLoaded() && !cloud.IsCloudSaved()) {
        _cloudState = CLOUD_STATE::NO_USE_CLOUD;
    } else if (cloud.IsCloudVersionConflict(false)) {
        _cloudState = CLOUD_STATE::HAS_DATA_CONFLICT;
    } else if (cloud.IsLocalDataChanged()) {
        _cloudState = CLOUD_STATE::LOCAL_DATA_CHANGED;
    } else {
        _cloudState = CLOUD_STATE::DATA_SAVE_COMPLETE;
    }

    switch (_cloudState) {
        // Both states show the same mark, but a tap treats them differently: one loads from the
        // server, the other opens the choice.
        case CLOUD_STATE::NO_USE_CLOUD:
        case CLOUD_STATE::HAS_DATA_CONFLICT: _goDataSaveUse->SetActive(true); break;
        case CLOUD_STATE::LOCAL_DATA_CHANGED: _goDataSave->SetActive(true); break;
        case CLOUD_STATE::DATA_SAVE_COMPLETE: _goComplete->SetActive(true); break;
    }
}

void MainUITopBars::CheckAppVersion() {
    // The menu shuts even if one of the tests below then ends the request.
    ShutMenu();
    if (IsSaveSuspended() || !CampEngine::IsConstructed()) return;
    const Camp* mainCamp = CampEngine::Mod_CampMgr().GetMainCamp();
    // No request goes out while the main camp is still playing its mission clear effect.
    if (!mainCamp || mainCamp->IsClearMissionEffect()) return;

    // Being offline is caught here and reported at once; with a network, the answer arrives later
    // in one of the two callbacks.
    auto& network = NetworkManager::Instance();
    if (!network.IsNetworkOn()) return ShowUploadFailure(1);
    network.VersionRequest(
        {this, &MainUITopBars::OnCheckAppVersionComplete},
        {this, [this](NetworkManager::E_Error error) { OnCheckAppVersionFail(static_cast<int>(error)); }}, true);
}

void MainUITopBars::OnClickBtnDataSave() {
    if (!NetworkManager::Instance().IsNetworkOn()) return ShowUploadFailure(2);
    Global::SoundMgr().PlayTap();

    auto& popups = PopupManager::Instance();
    // Every state but NO_USE_CLOUD ends inside the switch. That one breaks out and goes on to load
    // the server's data, since there is nothing yet to compare with.
    switch (_cloudState) {
        case CLOUD_STATE::LOCAL_DATA_CHANGED:
        case CLOUD_STATE::DATA_SAVE_COMPLETE:
            // A note of the step taken, not an error: nothing has gone wrong here.
            Log::Info("OnClickBtnDataSave {}", _cloudState);
            popups.ForceShow<PopupCloud_2>(E_Resource::PopupCloud_2)->SetType(E_POPUP_CLOUD_2_TYPE::CLOUD_SAVE);
            return;
        case CLOUD_STATE::HAS_DATA_CONFLICT: return ShowCloudChoice(false);
        case CLOUD_STATE::NO_USE_CLOUD: break;
    }

    Global::CloudDataMgr().ServerDataLoad_OnSaveButtonClicked({this, &MainUITopBars::OnDataSaveUseCallback},
                                                              {this, &MainUITopBars::OnDataSaveUseConnectFailCallback},
                                                              "MainUITopBars");
    // The waiting popup also carries the time limit: if CloudLinkTimeoutSeconds pass first, its
    // callback swaps it for PopupCloud_1.
    popups.ForceShow<PopupCloud_Loading>(E_Resource::PopupCloud_Loading)
        ->SetData(true, CloudLinkTimeoutSeconds, {this, [] {
                                                      PopupManager::Instance().Hide(E_Resource::PopupCloud_Loading);
                                                      PopupManager::Instance().ForceShow(E_Resource::PopupCloud_1);
                                                  }});
}

// The waiting popup goes first, so that neither result opens behind it. A conflict then ends in
// the choice between copies; otherwise the player gets the same save popup as a tap in the linked
// states.
void MainUITopBars::OnDataSaveUseCallback() {
    PopupManager::Instance().Hide(E_Resource::PopupCloud_Loading);
    auto& events = AppEventManager::Instance();
    events.SendCloudSaveEnabledAppEvent();
    if (Global::CloudDataMgr().IsCloudVersionConflict(true)) {
        events.SendCloudSaveConflictFound();
        ShowCloudChoice(true);
        return;
    }
    Log::Info("OnDataSaveUseCallback");
    PopupManager::Instance().Show<PopupCloud_2>(E_Resource::PopupCloud_2)->SetType(E_POPUP_CLOUD_2_TYPE::CLOUD_SAVE);
}

void MainUITopBars::OnDataSaveUseConnectFailCallback() {
    // Only a server that holds no copy yet may take this device's state unasked: after any other failure the copy
    // there is unknown, and an upload would overwrite it without a comparison.
    if (Global::CloudDataMgr().LastLoadError() == ServerError::HAS_NO_USER_DATA) {
        PopupManager::Instance()
            .Show<PopupCloud_2>(E_Resource::PopupCloud_2)
            ->SetType(E_POPUP_CLOUD_2_TYPE::CLOUD_UPLOAD);
    } else {
        PopupManager::Instance()
            .Show<PopupCloud_3>(E_Resource::PopupCloud_3)
            ->SetType(E_POPUP_CLOUD_3_TYPE::UPLOAD_FAIL);
    }
}

// The way back.

void UIExitEventButton::Bind() {
    _btnSelf = Optional<Button>("btnSelf");
    // When the layout names no button, the lookup is repeated without a name.
    if (!_btnSelf) _btnSelf = Optional<Button>();
}

// May run again with each entry to the camp: the object is shown every time, while InitButton adds
// its handler only once.
void UIExitEventButton::Init() {
    Object().SetActive(true);
    InitButton();
}

void UIExitEventButton::InitButton() {
    // Bound once: a listener more with every camp change would change the camp once per listener.
    if (!_btnSelf || _isBound) return;
    _btnSelf->OnClick.Add(this, &UIExitEventButton::OnBtnSelf);
    _isBound = true;
}

void UIExitEventButton::OnBtnSelf() {
    // The camp type must be read before ChangeCamp, which sets out for the main camp. The exit
    // event and the play time reset belong to the creature camp; leaving any other camp skips
    // them.
    if (CampEngine::CurrentCampType() == eCampType::SUB_CREATURE) {
        AppEventManager::Instance().SendCCExitAppEvent();
        Global::PlaylogMgr().ResetCCPlayTime();
    }
    // The slot may be empty, and then the tap changes no camp.
    if (LobbyCamps* const camps = ServiceSlot<LobbyCamps>::Get()) camps->ChangeCamp(eCampType::MAIN);
}

// The creature camp's top bar.

void CCUITopbars::Bind() {
    UITopBars::Bind();
    _btnReturnCamp = Optional<UIExitEventButton>("btnReturnCamp");
    _btnOption = Optional<Button>("btnOption");
    if (_btnOption) _btnOption->OnClick.Add(this, &CCUITopbars::OnClickBtnOption);
}

void CCUITopbars::Configure(const Properties& properties) {
    UITopBars::Configure(properties);
    // Only the names are read here; Start turns them into objects.
    properties.Read("hideWhileActive", _hideWhileActiveNames);
}

void CCUITopbars::Start() {
    // They stand elsewhere in the HUD, so they are looked up from its root.
    const auto canvas = Object().GetComponentInParents<Canvas>();
    if (!canvas) return;
    for (const std::string& name : _hideWhileActiveNames) {
        // A name that isn't found is skipped, so one HUD layout may lack parts that another has.
        if (const auto part = canvas->Object().FindDescendant(name)) _hideWhileActive.push_back(part);
    }
    // An OnEnable that ran before this found the list empty and hid nothing, so the current state
    // is applied once the list is filled.
    SetHiddenWhileActive(Object().IsActive());
}

void CCUITopbars::Init() {
    UITopBars::Init();
    if (_btnReturnCamp) _btnReturnCamp->Init();
    InitDiamondPassPanel();
}

void CCUITopbars::Refresh() {
    if (_btnDiamondPassPanel) _btnDiamondPassPanel->Refresh();
}

void CCUITopbars::OnEnable() {
    SetHiddenWhileActive(true);
}

void CCUITopbars::OnDisable() {
    SetHiddenWhileActive(false);
}

// Showing takes no account of how a part stood before: when this bar is disabled, every listed
// part is switched on, even one that was off when the bar appeared.
void CCUITopbars::SetHiddenWhileActive(bool hidden) {
    for (const Handle<SceneObject>& part : _hideWhileActive) {
        if (part) part->SetActive(!hidden);
    }
}

void CCUITopbars::OnClickBtnOption() {
    PopupManager::Instance().Show(E_Resource::PopupOption);
}
