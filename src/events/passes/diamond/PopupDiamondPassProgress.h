#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/widgets/controls/RecyclingList.h"
#include "ui/popups/AbstractPopup.h"

class DiamondPassSpec;
class FadeGroup;
class Image;
class Label;
class PopupDiamondPassProgress;
struct DiamondPassMilestoneSpec;
struct DiamondPassUserData;
struct QuestSpec;

/// One reward of a milestone, on the free or the premium track, with its claim button.
class DiamondPassRewardSlot : public WidgetComponent {
public:
    void SetSlot(bool isPremium, const std::shared_ptr<DiamondPassMilestoneSpec>& milestone,
                 const std::shared_ptr<DiamondPassUserData>& record);

private:
    void Bind() override;
    void OnClaim();
    void OnPremiumPassNotActivated();
    void OnTapGift();

    Handle<SceneObject> _normalBackGround;
    Handle<SceneObject> _premiumBackGround;
    Handle<Label> _premiumDiamondCount;
    std::vector<Handle<SceneObject>> _diamondPiles;
    Handle<Image> _rewardIcon;
    Handle<Label> _rewardCount;
    Handle<Label> _rewardTitle;
    Handle<SceneObject> _alreadyClaimed;
    Handle<SceneObject> _alreadyDiaClaimed;
    Handle<SceneObject> _readyToClaim;
    Handle<Button> _claim;
    Handle<Button> _premiumPassNotActivated;
    Handle<FadeGroup> _grey;
    bool _bPremium = false;
    std::shared_ptr<DiamondPassMilestoneSpec> _milestone;
};

/// The milestone's number on the gauge that runs down the list, filled once it is cleared.
class DiamondPassRewardGauge : public WidgetComponent {
public:
    void SetIndex(const DiamondPassMilestoneSpec& milestone);
    void RefreshUserStatus(const DiamondPassMilestoneSpec& milestone, const DiamondPassUserData& record);

private:
    void Bind() override;

    Handle<Label> _mileStoneIndex;
    Handle<SceneObject> _filled;
};

/// A milestone of the list: its premium and its free reward beside the gauge.
class DiamondPass_Slot_2 : public ListCell {
public:
    void SetData(PopupDiamondPassProgress& parent, std::shared_ptr<DiamondPassMilestoneSpec> milestone, bool isLast);
    void RefreshCellView() override;
    const std::shared_ptr<DiamondPassMilestoneSpec>& Milestone() const { return _data; }

private:
    void Bind() override;

    Handle<DiamondPassRewardSlot> _premiumRewardSlot;
    Handle<DiamondPassRewardSlot> _normalRewardSlot;
    Handle<DiamondPassRewardGauge> _rewardGaugeBar;
    Handle<SceneObject> _lastRewardBar;
    Handle<SceneObject> _questPanelBG;
    std::shared_ptr<DiamondPassMilestoneSpec> _data;
    Handle<PopupDiamondPassProgress> _parent;
    bool _isLast = false;
};

/// The end of the list once every milestone is cleared, in the season's art.
class DiamondPass_Ending : public ListCell {
public:
    void SetData(const DiamondPassSpec& spec);

private:
    void Bind() override;

    std::vector<Handle<SceneObject>> _goSeasons;
};

/// The quest of the present milestone, pinned over its cell in the list or shown in the top bars.
class DiamondPassQuestPanel : public WidgetComponent {
public:
    void SetNotUseUpdate(bool notUse);
    void SetDiamondSpec(std::shared_ptr<DiamondPassSpec> spec);
    void SetDiamondPassMileStone(std::shared_ptr<DiamondPassMilestoneSpec> milestone);
    void RefreshMileStone();
    void RefreshGauge();
    void RefreshText();
    void ClearMileStone();
    void Refresh();
    void SetDiamondPassSeasonStart();
    void UpdateSeasonUI(int season, int index);

private:
    void Bind() override;
    void Update() override;
    void ShowNewSeason();
    void RefreshSeasonArt();

    Handle<SceneObject> _containerGauge;
    Handle<Label> _textNowMileStone;
    Handle<Label> _textNextMileStone;
    Handle<Label> _textQuestDescription;
    Handle<Label> _textProgress;
    Handle<Image> _imgQuestIcon;
    Handle<Image> _imageGuageBar;
    Handle<SceneObject> _goTimer;
    Handle<SceneObject> _goNewSeason;
    Handle<SceneObject> _goEndSeason;
    Handle<Label> _txtTimer;
    std::vector<Handle<SceneObject>> _goSeasons;
    std::shared_ptr<DiamondPassMilestoneSpec> _mileStoneSpec;
    std::shared_ptr<DiamondPassSpec> _diamondSpec;
    std::shared_ptr<QuestSpec> _questSpec;
    bool _bNotifyingReward = false;
    bool _notUseUpdate = false;
};

/// The diamond pass's main screen: the season's milestones in a list, each with its two rewards, the quest of the
/// present one pinned over its cell, the time left and the premium pass.
class PopupDiamondPassProgress : public AbstractPopup, public ListSource {
public:
    static constexpr float cellViewSize = 200;
    static constexpr float endingCellViewSize = 300;

    void Show() override;
    void Hide() override;
    void Refresh();
    /// The premium pass's arrival, in two steps.
    void PlayPurchaseEffect();
    /// Steps the animated art of the eleventh season on.
    void UpdateSeasonUI_11();

    const std::shared_ptr<DiamondPassMilestoneSpec>& CurrentMileStone() const { return _currentMileStone; }
    const std::shared_ptr<DiamondPassUserData>& User() const { return _user; }

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Handle<ListCell> GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void Bind() override;
    void CorvantaAwake() override;
    void Update() override;
    bool InitSeason();
    void RefreshMainPanel();
    void FindCurrentMileStone();
    void UpdateQuestPanel();
    void OpenPurchase();
    Routine DelayedPositioning();
    Routine PurchaseEffect();
    /// Says that the premium pass is the player's.
    void SayPremiumBought();
    Routine AnimateSeason11();

    Handle<Button> _btnActivatePremiumPass;
    Handle<SceneObject> _containerPremiumPassActivated;
    Handle<Label> _textAbleCnt;
    Handle<SceneObject> _textAbleCntPanel;
    Handle<Label> _textTimeLeft;
    Handle<SceneObject> _premiumPassPurchase;
    Handle<SceneObject> _premiumPassActivated;
    Handle<SceneObject> _questPanelObj;
    Handle<DiamondPassQuestPanel> _questPanel;
    std::shared_ptr<DiamondPassSpec> _spec;
    std::shared_ptr<DiamondPassUserData> _user;
    RoutineHandle _purchaseEffect;
    std::vector<Handle<SceneObject>> _goSeasons;
    std::vector<Handle<SceneObject>> _timmerBGSeasons;
    /// Its first eleven.
    std::vector<Handle<SceneObject>> _timmerBGBefore;
    std::vector<Handle<SceneObject>> _beforeSeasons;
    int _seasonUiIndex_11 = 0;
    Handle<RecyclingList> _scrollView;
    Handle<DiamondPass_Slot_2> _cellTemplate;
    Handle<DiamondPass_Ending> _endingTemplate;
    std::vector<std::shared_ptr<DiamondPassMilestoneSpec>> _dataList;
    std::shared_ptr<DiamondPassMilestoneSpec> _prevMileStone;
    std::shared_ptr<DiamondPassMilestoneSpec> _currentMileStone;
};
