#pragma once

#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "data/specs/CurrencyType.h"
#include "ui/hud/UIHudGroup.h"

class Button;
class CurrencyEffect;
class DiamondPassHudPanel;
class UICoinBar;
class UIDiamondBar;
class UIPearlBar;
class UIToggleButton;
class TimedOfferHudButton;
class WeeklyPassHudButton;
class MiniEventHudPanel;
struct QuestEvent;

/// The bar along the top of a camp's HUD: the three currencies, and the places that flying currencies aim at.
/// One top bar shows at a time, that of the camp on the board, but all of them count the requests to hide.
class UITopBars : public UIHudGroup {
public:
    virtual void Init();
    virtual void Refresh() {}
    virtual void Release();

    Vec2 GetBarScreenPosition(eCurrencyType type);
    Handle<SceneObject> GetDiamondTransform() const;
    void SetCurrencyVisible(bool visible);

protected:
    void Bind() override;

    /// The panel of the diamond pass, which shows once the creatures are strong enough. Each top bar compares its
    /// own creature power.
    void InitDiamondPassPanel();
    virtual int DiamondPassCreaturePower() const;
    bool IsDiamondPassPanelDue() const;

    Handle<UICoinBar> _uiCoinBar;
    Handle<UIPearlBar> _uiPearlBar;
    Handle<UIDiamondBar> _uiDiamondBar;
    Handle<CurrencyEffect> _uiEffect;
    Handle<DiamondPassHudPanel> _btnDiamondPassPanel;

private:
    void OnCheckCreaturePower();
    void OnDiamondPassStarted();
    void OnDiamondPassEnded();
    void OnDiamondPassMileStoneCleared();
    void OnDiamondPassQuestProgress();
    void OnDiamondPassRewardClaimed();
    void OnDiamondPassLanguageChanged();
    void OnDiamondPassPanel();
    void SetDiamondPassPanelVisible(bool visible);
    void ListenForCreaturePowerUnlessDue();
};

/// The main camp's top bar, with the options, the cloud save and the passes.
class MainUITopBars final : public UITopBars {
public:
    NAMED_ENUM(CLOUD_STATE, NO_USE_CLOUD, HAS_DATA_CONFLICT, LOCAL_DATA_CHANGED, DATA_SAVE_COMPLETE);
    static constexpr float CloudLinkTimeoutSeconds = 180;

    void Init() override;
    void Refresh() override;
    void Release() override;

    /// Diamonds fly from the bar's middle into the diamond counter.
    void ThrowDiamond(int count);
    /// Leads the player into saving to the cloud, as a tap on the cloud button does.
    void TryGuideToCloudSaving() { CheckAppVersion(); }
    /// The fold-out menu is open, its backdrop over the screen.
    bool IsMenuOpen() const;
    void ShutMenu();

    // The cloud button.
    void SetBtnState();
    void CheckAppVersion();
    void OnCheckAppVersionComplete() { OnClickBtnDataSave(); }
    void OnCheckAppVersionFail(int /*code*/) { OnClickBtnDataSave(); }
    void OnClickBtnDataSave();
    void OnDataSaveUseCallback();
    void OnDataSaveUseConnectFailCallback();
    CLOUD_STATE CloudState() const { return _cloudState; }

private:
    void Bind() override;
    void OnEnable() override;
    void Update() override;

    void SetCheckFirstUser();
    void OnMergeAction(const QuestEvent& event);
    void OnClickBtnOption();
    void ShowCloudButton();

    void InitWeeklyPassButton();
    void RefreshWeeklyPassButton();
    void OnWeeklyPassCheckCreaturePower();
    void OnWeeklyPassCheckMissionCleared();
    void OnWeeklyPassStarted() { Refresh(); }
    void OnWeeklyPassEnded();
    void OnWeeklyPassPanel();
    bool IsWeeklyPassPowerReached() const;
    bool IsWeeklyPassLevelReached() const;

    Handle<UIToggleButton> _toggleButton;
    Handle<Button> _btnOption;
    Handle<SceneObject> _goDataSaveUse;
    Handle<SceneObject> _goDataSave;
    Handle<SceneObject> _goComplete;
    Handle<Button> _btnCloudData;
    Handle<WeeklyPassHudButton> _weeklyPassButton;
    Handle<TimedOfferHudButton> _starterPackButton;
    Handle<TimedOfferHudButton> _blackFridayButton;
    Handle<MiniEventHudPanel> _miniEventPanel;

    CLOUD_STATE _cloudState = CLOUD_STATE::NO_USE_CLOUD;
    float _checkTime = 0;
};

/// The button that takes the player back to the main camp.
class UIExitEventButton final : public Component {
public:
    void Init();
    void InitButton();
    void OnBtnSelf();

private:
    void Bind() override;

    Handle<Button> _btnSelf;
    bool _isBound = false;
};

/// The creature camp's top bar, with its way back to the main camp.
class CCUITopbars final : public UITopBars {
public:
    void Init() override;
    void Refresh() override;

private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickBtnOption();
    void SetHiddenWhileActive(bool hidden);

    Handle<UIExitEventButton> _btnReturnCamp;
    Handle<Button> _btnOption;
    std::vector<std::string> _hideWhileActiveNames;
    std::vector<Handle<SceneObject>> _hideWhileActive;
};
