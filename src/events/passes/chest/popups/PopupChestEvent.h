#pragma once

#include <array>

#include "core/resources/E_Resource.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/controls/RecyclingList.h"
#include "events/passes/chest/ModuleChestEvent.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/AbstractPopup.h"

class Button;
class Image;
class Label;
class Slider;

/// One step of the chest event's track: its reward, its number, and whether it is done, in progress or ahead.
class EasterEventReward : public ListCell {
public:
    static constexpr float EffectTime = 0.75f;

    void SetData(int index, int level);
    /// The step has just been completed.
    void ShowCanEarnReward();
    /// The step has just become the one in progress.
    void SetLightCurrentLevel();
    /// The step's reward has just been claimed.
    void EarnReward();

private:
    void Bind() override;

    Handle<Image> _rewardImage;
    Handle<Label> _stepText;
    Handle<Image> _stepOn;
    Handle<Image> _yellow;
    Handle<SceneObject> _light;
    Handle<SceneObject> _check;
    Handle<SceneObject> _line;
};

/// One good of a chest package.
class ChestEventPackageCell : public Component {
public:
    void SetCellData(const ChestEventPackageCellData& data);

private:
    void Bind() override;

    Handle<Image> _icon;
    Handle<Label> _name;
    Handle<Label> _count;
    ChestEventPackageCellData _data;
};

/// The chest event's popup: the step track, the gauge of the step in progress with its reward, and the claim button.
/// It keeps what it last showed, and animates the points earned since then whenever it opens again.
class PopupChestEvent_Base : public AbstractPopup, public ListSource {
public:
    static constexpr float RewardCellWidth = 140;
    static constexpr float EffectTime = 0.75f;

    void Hide() override;
    void CorvantaAwake() override;
    void OnShow() override;
    void OnHide() override;

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Handle<ListCell> GetCellView(RecyclingList& list, int dataIndex) override;

    bool IsShowingEffect() const { return _isShowEffect; }

protected:
    virtual E_Resource PopupExplanationType() const = 0;
    virtual void InitAwake() {}
    virtual void SetupShow() {}
    /// After a claim that the board took.
    virtual void ClickReceiveReward() {}
    /// Whether the explanation opens on top at once, or waits its turn.
    virtual bool ShowsExplanationOnTop() const { return true; }
    virtual bool RaisesMailTrigger() const { return true; }
    /// The scale that the next reward's picture grows to when it comes forward.
    virtual float NextRewardScale() const { return 0.8f; }
    /// Whether a new level puts the reward pictures back in their places, or only gives them their sprites and the
    /// next one its small size.
    virtual bool ResetsRewardPictures() const { return true; }
    /// After the last reward has been claimed.
    virtual void OnAllRewardsClaimed();

    void BindTrack();
    static ModuleChestEvent* Module();
    void SetRewardButton();

private:
    void InitData();
    void InitGauge();
    void SetGaugeText(int target);
    void SetGaugeRewardImage();
    void ShowScoreEffect();
    Tween RefreshGaugeEffect(int score);
    Routine LevelUp();
    void ChangeGaugeRewardImage();
    Tween ScrollTo(int dataIndex);
    void JumpTo(int dataIndex);
    void OnClickReceiveReward();
    void OnClickExplanation();
    Routine ReceiveRewardRoutine();

    Handle<RecyclingList> _list;
    Handle<EasterEventReward> _cellTemplate;
    Handle<Slider> _gauge;
    Handle<Label> _gaugeText;
    Handle<Image> _frontImage;
    Handle<Image> _backImage;
    Handle<SceneObject> _movePos;
    Handle<Button> _claimButton;
    int _currentLevel = 1;
    int _currentScore = 0;
    int _totalScore = 0;
    bool _isMax = false;
    bool _isShowEffect = false;
    RoutineHandle _receivedReward;
    RoutineHandle _levelUp;
    Vec3 _firstRewardPosition{};
    Tween _gaugeTween;
    Tween _countTween;
};

/// The Christmas look of the chest event's popup, with its two packages on tabs.
class PopupChestEvent_Christmas : public PopupChestEvent_Base {
public:
    static constexpr int PackageCells = 4;

protected:
    E_Resource PopupExplanationType() const override { return E_Resource::Popup_ChestExplanation_Christmas; }
    void InitAwake() override;
    void SetupShow() override;
    void ClickReceiveReward() override;

private:
    void Bind() override;
    void SelectTab(int tab);
    void OnClickMain();
    void OnClickPackage1();
    void OnClickPackage2();
    void SetPackage(int index);
    void SetPurchasePriceText(int index);
    void CheckShowPackageButton(bool isWait);
    void OnClickPurchase();
    void OnPurchaseSuccess();
    void OnPurchaseFail(PurchaseFailureReason reason);

    int _selectIndex = 0;
    std::array<Handle<Button>, 3> _tabs;
    std::array<Handle<SceneObject>, 3> _tabOff;
    Handle<SceneObject> _mainRedDot;
    Handle<SceneObject> _offerBadge;
    Handle<SceneObject> _packageBox;
    std::array<Handle<ChestEventPackageCell>, PackageCells> _packageCells;
    Handle<Button> _purchaseButton;
    Handle<Label> _priceText;
};
