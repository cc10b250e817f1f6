#pragma once

#include <memory>
#include <optional>

#include "analytics/UserEngagementEvent.h"
#include "base/Callback.h"
#include "base/Geometry.h"
#include "base/Handle.h"
#include "board/engine/CampInitParam.h"
#include "board/engine/lobby/HudServices.h"
#include "board/engine/lobby/LobbyControls.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "core/LobbySession.h"
#include "core/ProcessState.h"
#include "core/SceneBase.h"
#include "core/ServiceSlot.h"
#include "core/board/CampType.h"
#include "data/specs/CurrencyType.h"
#include "ui/lobby/LobbyCamps.h"
#include "ui/lobby/LobbyPassPanels.h"

class AuthRetryHandler;
class Button;
class Camera;
class Canvas;
class CampObjectBase;
class CCUITopbars;
class MainUITopBars;
class UICCLeftSideButtons;
class UICCRightSideButtons;
class EventUITopBars;
class UIEventRightSideButtons;
class UILobbyCommons;
class UIQuestButton;
class UIResourceDownloadButton;
class UIRightSideButtons;
class IAPSuccessResult;
class FadeGroup;
class RoruzeBase;
class FloatingObj;
namespace Mail {
class ButtonMail;
}  // namespace Mail

class LobbyBGController;
class DateTime;
class UICCObjectExtension;
class UIDescriptionBar;
class UIInventoryExtension;
class UIObjectExtension;
struct CampChangeEvent;
struct ObjectSpec;
struct QuestEvent;
enum class NetStatus;

/// The controller of the scene in which the game is played. It hides until the loader enters it, then builds the main
/// camp, starts the music and the services of a run, and from then on switches the board between the three camps.
class Lobby : public SceneBase<Lobby>,
              public StandbyListener,
              public LobbySession,
              public SelectionPanes,
              public LobbyControls,
              public HudServices,
              public LobbyCamps,
              public LobbyPassPanels {
public:
    /// Called at each start of the scene, when it is set.
    static inline ProcessValue<Callback<>> OnSceneStarted;

    /// The chain of start-up popups has run to its end.
    bool SceneCheck() const override { return _sceneCheck; }

    Lobby();
    ~Lobby() override;

    void StandbyScene() override;
    void Show() override;
    void StartScene();
    void EndScene() override;

    /// The popups that greet a session, one after another: a failed load, a demanded update, the end of an event, the
    /// passes, the event's notices and the live stream. Runs again after each new login.
    void CheckAndOpenSessionStartPopups();

    /// Releases the board and builds the other camp. A request while a change is under way is ignored.
    void ChangeCamp(eCampType target, std::optional<CampInitParam> param = std::nullopt) override;
    bool IsChangingCamp() const { return _isChangingCamp; }
    eCampType CurrentCampType() const { return _curCampType; }

    // The music and the ambience of the camp shown.
    void PlayBGM(float delayTime);
    void PlayAmbience();
    void ChangeBGM() override;
    void ChangeAmbient();
    void FeverTimeBGM();
    void ShowFeverTime() override;
    void GachaPopupBGM() override;

    // The lobby's own switches.
    bool IsMagnetOn() const override { return _isMagnetOn; }
    bool IsCCMagnetOn() const override { return _isCreatureCampMagnetOn; }
    bool IsNavigateLocked() const override { return _isNavigateLocked; }
    bool IsPaused() const { return _paused; }
    /// While the magnet is on, selecting a movable object also opens the object's action bar.
    void OnMagnet();
    void SetMagnetUI(bool show) override;
    void SetMagnetTutorialArrow(bool show) override;
    Rect MagnetScreenArea() const override;
    void OnCreatureCampMagnet();
    /// Locks the camera where it is, or frees it again.
    void OnNavigateLock();

    // The panes that tell of the selected object: the bar at the bottom, and the panels that hang on the object.
    void ShowQuestInfo(CampObjectBase& object) override;
    /// In the creature camp also the camp's panel, unless its magnet is on; elsewhere the magnet panel while the
    /// magnet is on.
    void ShowObjectInfo(CampObjectBase& object) override;
    /// Of a floating object: its design record.
    void ShowObjectInfo(const ObjectSpec& spec, int description) override;
    void ShowRoruzeInfo(RoruzeBase& creature) override;
    void CancelQuestInfo() override;
    bool IsPartOfQuestInfo(const SceneObject& pressed) const override;
    /// Cancels the bar's selection and hides both panels.
    void CancelInfo() override;
    /// The same, and the quest too.
    void ClearInfo() override;
    /// The magnet panel, for a movable object.
    void ShowObjectExtensionUI(CampObjectBase& object) override;
    bool IsShowObjectExtensionUI() const;
    void CancelObjectExtensionUI() override;
    /// The magnet panel for a floating object, in the main camp only.
    void ShowFloatingObjectExtensionUI(const Handle<FloatingObj>& target) override;
    /// Sends the magnet panel home, hidden.
    void ResetExtensionUI() override;
    void SetObjectExtensionTutorialArrow(bool enable) override;
    /// Shows or hides the bar; shown, it restores which of its parts are visible.
    void ShowDescriptionBar(bool show) override;
    bool IsWhereThePutAwayQuestButtonStood(Vec2 screenPoint) const override;
    Handle<UIDescriptionBar> DescriptionBar() const { return _uiDescription; }

    // Services of the HUD.
    /// Where the current camp's top bar shows a currency, on the screen.
    static Vec2 GetTopBarScreenPosition(eCurrencyType type);
    Vec2 TopBarScreenPosition(eCurrencyType type) const override { return GetTopBarScreenPosition(type); }
    /// Asks a player who has never linked the save to do so.
    void TryGuideToCloudSaving() override;
    void RefreshDiamondPass() override;
    void RefreshWeeklyPass() override;
    /// The event camp's top bar and right-side buttons, set up again; its event's information read again.
    void ReinitEventUI();
    void RefreshEventData() override;
    void ShowEventClear() override;
    /// Diamonds fly into the top bar.
    void ThrowDiamond(int count) override;
    void PlayTutorialRelic(int targetCreatureEggID) override;
    /// Shows the full-screen input blocker and hides the HUD panels, or the reverse.
    void SetUIBlocker(bool enable) override;
    bool IsMenuOpen() const override;
    void ShutMenu() override;
    void SetUiButton(bool enable);
    bool IsIOSRewardAbled() const;
    /// The local time is still before `endDay` days after `date`.
    static bool IsValidDate(const DateTime& date, int endDay);
    Handle<Canvas> UICanvas() const { return _uiCanvas; }
    Handle<Camera> SceneCamera() override;

private:
    void CorvantaAwake() override;
    void CorvantaDestroy() override;
    void Bind() override;
    void OnPause(bool paused) override;

    void SetCurrentCamp(eCampType type);
    void ShowCampPanels(eCampType type);
    Routine RunChangeCamp(eCampType target, std::optional<CampInitParam> param);
    void OnChangeCampComplete();
    void OnCampChanged(const CampChangeEvent& event);
    void OnFirstMerge(const QuestEvent& event);
    void ShowCloudConflict();
    void SendDailyPlayerStatus();
    void StartFirstTimeFade();

    // The popups at the start of a session, in their order.
    Routine OpenWhenNoPopupShows();
    void CheckForcingUpdate();
    void CheckEventEnd();
    void OpenSessionStartPopups();
    void CheckOnAirPopup();

    /// Logs in again when the network comes back after the login has run out.
    void InitNetworkMonitoringModules();
    void OnNetworkStatusChanged(NetStatus status);
    void Relogin();
    void BindControls();
    void InitHUD();
    void RefreshHUD(eCampType previous, eCampType target);
    void ReleaseHUD();
    void SetBubbling(bool on);
    void ShowMagnetButtons();
    /// Tells a player who left the magnet on before this start that it is off, at the first movable object selected.
    void TellMagnetWentOff(const CampObjectBase& object);
    void TellMagnetWentOff();
    Routine TellMagnetWentOffAtTheStart();
    void ShowCreatureCampMagnetButtons();

    void InitInAppPurchaseModules();
    void OnPurchaseCompletedAway(const IAPSuccessResult& receipt);
    void OnValidPendingRecipts();

    Handle<Camera> _uiObjectCamera;
    Handle<LobbyBGController> _bgController;
    Handle<FadeGroup> _fade;
    Handle<SceneObject> _mainPanel;
    Handle<SceneObject> _eventPanel;
    Handle<SceneObject> _creatureCampPanel;
    Handle<SceneObject> _commonPanel;
    Handle<SceneObject> _navigateLockButtons;
    Handle<UIDescriptionBar> _uiDescription;
    Handle<UIObjectExtension> _objectExtension;
    Handle<UICCObjectExtension> _ccObjectExtension;
    Handle<UIInventoryExtension> _inventoryExtension;

    Handle<Canvas> _uiCanvas;
    Handle<MainUITopBars> _mainTopBars;
    Handle<CCUITopbars> _ccTopBars;
    Handle<UIRightSideButtons> _rightSideButtons;
    Handle<UIResourceDownloadButton> _downloadButton;
    Handle<Mail::ButtonMail> _buttonMail;
    Handle<UICCLeftSideButtons> _ccLeftSideButtons;
    Handle<UICCRightSideButtons> _ccRightSideButtons;
    Handle<UIEventRightSideButtons> _eventRightSideButtons;
    Handle<EventUITopBars> _eventTopBars;
    Handle<UILobbyCommons> _lobbyCommons;
    Handle<UIQuestButton> _questButton;
    Handle<SceneObject> _uiBlocker;
    Handle<SceneObject> _goEventClear;
    Handle<SceneObject> _magnetUI;
    Handle<Button> _btnMagnetOn;
    Handle<Button> _btnMagnetOff;
    Handle<SceneObject> _magnetTutorialArrow;
    Handle<SceneObject> _magnetDim;
    Handle<Button> _btnBubblingOn;
    Handle<Button> _btnBubblingOff;
    Handle<SceneObject> _goBubbling;
    Handle<Button> _btnCCMagnetOn;
    Handle<Button> _btnCCMagnetOff;
    Handle<Button> _btnLocked;
    Handle<Button> _btnUnlocked;
    Handle<SceneObject> _lockOverlay;

    eCampType _curCampType = eCampType::MAIN;
    bool _isChangingCamp = false;
    bool _isMagnetOn = false;
    /// Whether hiding the description bar put away a quest button that was showing.
    bool _isQuestButtonPutAway = false;
    bool _isCreatureCampMagnetOn = false;
    bool _isNavigateLocked = false;
    bool _paused = false;
    UserEngagementController _engagement;
    bool _sceneCheck = false;
    std::unique_ptr<AuthRetryHandler> _authRetryHandler;

    /// What the floors below reach through their slots, while this is the registered lobby.
    struct Services {
        explicit Services(Lobby& lobby);
        ServiceSlot<LobbySession>::Binding session;
        ServiceSlot<SelectionPanes>::Binding panes;
        ServiceSlot<LobbyControls>::Binding controls;
        ServiceSlot<HudServices>::Binding hud;
        ServiceSlot<LobbyCamps>::Binding camps;
        ServiceSlot<LobbyPassPanels>::Binding passPanels;
    };
    std::optional<Services> _services;
};
