// The lobby's own switches, the services it offers the HUD, and the goods of purchases made while away.

#include "analytics/AppEventManager.h"
#include "base/time/DateTime.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/EffEventClear.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/toasts/ToastMessage.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/hud/EventHud.h"
#include "rewards/mail/ButtonMail.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "scenes/Lobby.h"
#include "shop/InAppPurchaser.h"
#include "shop/SubscriptionProductManager.h"
#include "shop/popups/PopupItempayment.h"
#include "tutorial/ModuleTutorialManager.h"
#include "ui/hud/FeatureButtons.h"
#include "ui/hud/UIHudGroup.h"
#include "ui/hud/UIQuestButton.h"
#include "ui/hud/UIRightSideButtons.h"
#include "ui/hud/UIToggleButton.h"
#include "ui/hud/UITopBars.h"
#include "ui/popups/PopupManager.h"
#include "ui/selection/UIDescriptionBar.h"

namespace {

constexpr int IOSRewardMinMissionLevel = 13;
constexpr int IOSRewardMinPower = 29;
/// What the magnet mode does, said as it is turned on.
constexpr int MagnetOnWords = 511315;
/// The magnet goes off whenever the game starts. A player who left it on is told so once the island shows after a
/// start and nothing else is on screen, or at the first object they select if that comes sooner: the switch they left
/// on looks off, and the magnet that they expect under an object does not come.
constexpr int MagnetOffAfterStartWords = 512042;
/// From the start of the island to the words: the loader has faded, and the player has the island in view.
constexpr double MagnetOffAfterStartDelay = 2.0;
/// Set on the device while the player has left the magnet on, for the next start to read.
constexpr char MagnetLeftOnKey[] = "magnet_left_on";
// The lock lasts only while the game runs: it says so when it goes on, so that a start without it surprises no one.
constexpr int LockOnWords = 511763;

void SetActive(const Handle<SceneObject>& part, bool active) {
    if (part) part->SetActive(active);
}

void SetActive(const Handle<Button>& button, bool active) {
    if (button) button->Object().SetActive(active);
}

void BindClick(const Handle<Button>& button, Lobby* lobby, void (Lobby::*action)()) {
    if (button) button->OnClick.Add(lobby, action);
}

}  // namespace

void Lobby::BindControls() {
    _uiCanvas = Optional<Canvas>("hud");
    _mainTopBars = Optional<MainUITopBars>("mainTopBars");
    _ccTopBars = Optional<CCUITopbars>("ccTopBars");
    _rightSideButtons = Optional<UIRightSideButtons>("rightSideButtons");
    _downloadButton = Optional<UIResourceDownloadButton>("btnDownload");
    _buttonMail = Optional<Mail::ButtonMail>("btnMail");
    _ccLeftSideButtons = Optional<UICCLeftSideButtons>("ccLeftSideButtons");
    _ccRightSideButtons = Optional<UICCRightSideButtons>("ccRightSideButtons");
    _eventRightSideButtons = Optional<UIEventRightSideButtons>("eventRightSideButtons");
    _eventTopBars = Optional<EventUITopBars>("eventTopBars");
    _lobbyCommons = Optional<UILobbyCommons>("lobbyCommons");
    _questButton = Optional<UIQuestButton>("questButton");
    _uiBlocker = Optional("uiBlocker");
    _goEventClear = Optional("goEventClear");
    _magnetUI = Optional("magnet");
    _btnMagnetOn = Optional<Button>("magnet/btnOn");
    _btnMagnetOff = Optional<Button>("magnet/btnOff");
    _magnetTutorialArrow = Optional("magnet/tutorialArrow");
    _magnetDim = Optional("magnetDim");
    _btnBubblingOn = Optional<Button>("bubbling/btnOn");
    _btnBubblingOff = Optional<Button>("bubbling/btnOff");
    _goBubbling = Optional("goBubbling");
    _btnCCMagnetOn = Optional<Button>("ccMagnet/btnOn");
    _btnCCMagnetOff = Optional<Button>("ccMagnet/btnOff");
    _btnLocked = Optional<Button>("navigateLock/btnLocked");
    _btnUnlocked = Optional<Button>("navigateLock/btnUnlocked");
    _lockOverlay = Optional("lockOverlay");

    BindClick(_btnMagnetOn, this, &Lobby::OnMagnet);
    BindClick(_btnMagnetOff, this, &Lobby::OnMagnet);
    if (_btnBubblingOn) _btnBubblingOn->OnClick.Add(this, [this] { SetBubbling(false); });
    if (_btnBubblingOff) _btnBubblingOff->OnClick.Add(this, [this] { SetBubbling(true); });
    BindClick(_btnCCMagnetOn, this, &Lobby::OnCreatureCampMagnet);
    BindClick(_btnCCMagnetOff, this, &Lobby::OnCreatureCampMagnet);
    BindClick(_btnLocked, this, &Lobby::OnNavigateLock);
    BindClick(_btnUnlocked, this, &Lobby::OnNavigateLock);
}

// The HUD's life, in the lobby's order.

void Lobby::InitHUD() {
    if (_mainTopBars) _mainTopBars->Init();
    if (_buttonMail) _buttonMail->Init();
    if (_rightSideButtons) _rightSideButtons->Init();
    if (_downloadButton) _downloadButton->Init();
    if (_eventTopBars) _eventTopBars->Init();
    if (_ccLeftSideButtons) _ccLeftSideButtons->Init();
    if (_ccRightSideButtons) _ccRightSideButtons->Init();
    if (_eventRightSideButtons) _eventRightSideButtons->Init();
    if (_ccTopBars) _ccTopBars->Init();
    if (_uiDescription) _uiDescription->Init();
    if (_questButton) _questButton->Init();
    if (_lobbyCommons) _lobbyCommons->Init();

    ShowMagnetButtons();
    ShowCreatureCampMagnetButtons();
    SetBubbling(false);
    SetActive(_btnLocked, false);
    SetActive(_btnUnlocked, true);
    SetActive(_lockOverlay, false);
    SetActive(_uiBlocker, false);
}

void Lobby::RefreshHUD(eCampType previous, eCampType target) {
    if (_mainTopBars) _mainTopBars->Refresh();
    if (_rightSideButtons) _rightSideButtons->Refresh();
    if (_uiDescription) _uiDescription->Refresh();
    const auto touches = [&](eCampType side) {
        return target == side || (target == eCampType::MAIN && previous == side);
    };
    if (touches(eCampType::SUB_CREATURE) && _ccTopBars) _ccTopBars->Refresh();
    if (touches(eCampType::EVENT)) {
        if (_eventTopBars) _eventTopBars->Refresh();
        if (_eventRightSideButtons) _eventRightSideButtons->Refresh();
    }
    if (target == eCampType::SUB_CREATURE) {
        ShowCreatureCampMagnetButtons();
        SetBubbling(false);
    }
}

void Lobby::ReleaseHUD() {
    if (_mainTopBars) _mainTopBars->Release();
    if (_ccTopBars) _ccTopBars->Release();
    if (_eventTopBars) _eventTopBars->Release();
    if (_rightSideButtons) _rightSideButtons->Release();
    if (_uiDescription) _uiDescription->Release();
    if (_ccLeftSideButtons) _ccLeftSideButtons->Release();
    if (_ccRightSideButtons) _ccRightSideButtons->Release();
    if (_eventRightSideButtons) _eventRightSideButtons->Release();
    if (_questButton) _questButton->Release();
    if (_lobbyCommons) _lobbyCommons->Release();
}

// The magnet.

void Lobby::OnMagnet() {
    _isMagnetOn = !_isMagnetOn;
    PlayerPrefsManager::SetInt(MagnetLeftOnKey, _isMagnetOn ? 1 : 0);
    ShowMagnetButtons();
    // The lesson that teaches the magnet says this itself, with its hand.
    const auto& lessons = CampEngine::Mod_TutorialMgr();
    if (_isMagnetOn && lessons.IsTutorialDone(eTutorialType::TUTORIALMISSION5_2) &&
        !lessons.IsTutorialAnimationPlay()) {
        ToastMessage::ShowScreenMessage(MagnetOnWords);
    }
    CampEngine::Mod_TutorialMgr().ClickTutorialMagnetOnMission5();
}

void Lobby::TellMagnetWentOff(const CampObjectBase& object) {
    if (!object.IsMoveable()) return;
    TellMagnetWentOff();
}

void Lobby::TellMagnetWentOff() {
    if (_isMagnetOn || !_magnetUI || !_magnetUI->IsActive()) return;
    if (PlayerPrefsManager::GetInt(MagnetLeftOnKey) == 0) return;
    PlayerPrefsManager::SetInt(MagnetLeftOnKey, 0);
    // Near the top, clear of the object just selected and of its bar below.
    ToastMessage::ShowWordsToReadNearTheTop(MagnetOffAfterStartWords);
}

Routine Lobby::TellMagnetWentOffAtTheStart() {
    // Not over the loader, a popup of the start, or a talk or the angel that the player is busy with.
    co_await RealSeconds(MagnetOffAfterStartDelay);
    co_await Until([] { return !PopupManager::Instance().IsShowingPopup(); });
    if (PlayerPrefsManager::GetInt(MagnetLeftOnKey) == 0) co_return;
    CampEngine::Mod_CameraMgr().AfterTapsPause({this, [this] { TellMagnetWentOff(); }});
}

void Lobby::ShowMagnetButtons() {
    SetActive(_btnMagnetOn, _isMagnetOn);
    SetActive(_btnMagnetOff, !_isMagnetOn);
}

void Lobby::SetMagnetUI(bool show) {
    SetActive(_magnetUI, show);
}

void Lobby::SetMagnetTutorialArrow(bool show) {
    SetActive(_magnetTutorialArrow, show);
    SetActive(_magnetDim, show);
}

Rect Lobby::MagnetScreenArea() const {
    const Handle<Widget> button = _magnetUI ? _magnetUI->GetComponent<Widget>() : nullptr;
    const Handle<Canvas> canvas = button ? button->Object().GetComponentInParents<Canvas>() : nullptr;
    if (!canvas || !_magnetUI->IsActive()) return {};
    const Rect area = button->WorldRect();
    const std::optional<Vec2> corner = canvas->ToScreen(area.min);
    const std::optional<Vec2> opposite = canvas->ToScreen(area.max);
    if (!corner || !opposite) return {};
    return Rect{glm::min(*corner, *opposite), glm::max(*corner, *opposite)};
}

// The creature camp's bubbling and magnet: at most one of them is on.

void Lobby::SetBubbling(bool on) {
    SetActive(_btnBubblingOn, on);
    SetActive(_btnBubblingOff, !on);
    CampEngine::Mod_CampMgr().SetBubblingMode(on);
    SetActive(_goBubbling, on);
    if (!on) return;
    _isCreatureCampMagnetOn = false;
    ShowCreatureCampMagnetButtons();
}

void Lobby::OnCreatureCampMagnet() {
    if (CampEngine::Mod_CampMgr().IsCCBubblingMode()) SetBubbling(false);
    _isCreatureCampMagnetOn = !_isCreatureCampMagnetOn;
    ShowCreatureCampMagnetButtons();
}

void Lobby::ShowCreatureCampMagnetButtons() {
    SetActive(_btnCCMagnetOn, _isCreatureCampMagnetOn);
    SetActive(_btnCCMagnetOff, !_isCreatureCampMagnetOn);
}

// The navigation lock.

void Lobby::OnNavigateLock() {
    _isNavigateLocked = !_isNavigateLocked;
    if (_mainTopBars) {
        if (const auto menu = _mainTopBars->Object().GetComponentInChildren<UIToggleButton>(Search::All)) {
            menu->OnClickBlocker();
        }
    }
    SetActive(_btnLocked, _isNavigateLocked);
    SetActive(_lockOverlay, _isNavigateLocked);
    SetActive(_btnUnlocked, !_isNavigateLocked);
    CampEngine::Mod_CameraMgr().SetTouchEnabled(!_isNavigateLocked);
    if (_isNavigateLocked) {
        auto& lessons = CampEngine::Mod_TutorialMgr();
        const bool isExplained = lessons.IsTutorialDone(eTutorialType::TUTORIALLOCKEDSCREEN);
        lessons.ShowTutorialLockedScreen();
        if (isExplained && !lessons.IsTutorialAnimationPlay()) ToastMessage::ShowScreenMessage(LockOnWords);
    }
    AppEventManager::Instance().SendScreenLockAppEvent(_isNavigateLocked);
}

// Services of the HUD.

Vec2 Lobby::GetTopBarScreenPosition(eCurrencyType type) {
    const auto lobby = Registered();
    if (!lobby) return Vec2(0);
    switch (CampEngine::CurrentCampType()) {
        case eCampType::SUB_CREATURE:
            return lobby->_ccTopBars ? lobby->_ccTopBars->GetBarScreenPosition(type) : Vec2(0);
        case eCampType::EVENT: return lobby->_eventTopBars ? lobby->_eventTopBars->GetBarScreenPosition(type) : Vec2(0);
        default: return lobby->_mainTopBars ? lobby->_mainTopBars->GetBarScreenPosition(type) : Vec2(0);
    }
}

void Lobby::TryGuideToCloudSaving() {
    if (_mainTopBars) _mainTopBars->TryGuideToCloudSaving();
}

void Lobby::RefreshDiamondPass() {
    if (_mainTopBars) _mainTopBars->Refresh();
    if (_ccTopBars) _ccTopBars->Refresh();
}

void Lobby::RefreshWeeklyPass() {
    RefreshDiamondPass();
}

void Lobby::ReinitEventUI() {
    if (_eventTopBars) {
        _eventTopBars->Init();
        _eventTopBars->InitEventUI();
    }
    if (_eventRightSideButtons) _eventRightSideButtons->Init();
    if (_rightSideButtons) _rightSideButtons->Refresh();
}

void Lobby::RefreshEventData() {
    ReinitEventUI();
    if (_eventTopBars) _eventTopBars->Refresh();
    if (_eventRightSideButtons) _eventRightSideButtons->Refresh();
}

void Lobby::ShowEventClear() {
    SetActive(_goEventClear, true);
    if (!_goEventClear) return;
    if (const auto banner = _goEventClear->GetComponentInChildren<EffEventClear>()) banner->ShowEventClear();
}

void Lobby::ThrowDiamond(int count) {
    if (_mainTopBars) _mainTopBars->ThrowDiamond(count);
}

void Lobby::PlayTutorialRelic(int targetCreatureEggID) {
    if (_rightSideButtons) _rightSideButtons->ShowRelicTutorial(targetCreatureEggID);
}

void Lobby::SetUIBlocker(bool enable) {
    SetActive(_uiBlocker, enable);
    SetUiButton(!enable);
}

bool Lobby::IsMenuOpen() const {
    return _mainTopBars && _mainTopBars->IsMenuOpen();
}

void Lobby::ShutMenu() {
    if (_mainTopBars) _mainTopBars->ShutMenu();
}

void Lobby::SetUiButton(bool enable) {
    SetActive(_mainPanel, enable);
    SetActive(_commonPanel, enable);
}

bool Lobby::IsIOSRewardAbled() const {
    const auto user = Global::DataMgr().CurUserData();
    return user && user->Missionlevel > IOSRewardMinMissionLevel && CampEngine::IsConstructed() &&
           CampEngine::Mod_CreatureMgr().Totalpower() > IOSRewardMinPower;
}

bool Lobby::IsValidDate(const DateTime& date, int endDay) {
    return DateTime::Now() < date.AddDays(endDay);
}

// Purchases that completed while the game was away.

void Lobby::InitInAppPurchaseModules() {
    auto& purchaser = Global::IAPMgr();
    purchaser.Initialize({}, {this, &Lobby::OnPurchaseCompletedAway}, {});
    purchaser.AddValidPendingReciptsListner({this, &Lobby::OnValidPendingRecipts});
    SubscriptionProductManager::Instance().Initialize();
    PeriodProductManager::Instance().Initialize();
}

void Lobby::OnPurchaseCompletedAway(const IAPSuccessResult& receipt) {
    AppEventManager::Instance().ErrorPendingPurchaseExist(receipt.GetProduct());
    Global::IAPMgr().ProcessPrePendingPurchase(receipt);
}

void Lobby::OnValidPendingRecipts() {
    // The purchaser's own chain: one claim popup at a time, and the next once it is claimed.
    Global::IAPMgr().OnPendingPurchaseQueued();
}
