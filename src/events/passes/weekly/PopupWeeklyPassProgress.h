/*
 * Declares the screens of the weekly pass and the widgets of its milestone list. The main popup is
 * itself the list's source: it keeps the milestones in a vector and answers the list's questions
 * about number, size and cell. A cell passes down to two reward slots, one for each track, and to
 * a gauge, while the quest panel is a separate widget that the popup holds beside the list.
 * Milestones and the user record are held through shared pointers, which start out null until a
 * setter fills them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/widgets/controls/RecyclingList.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/AbstractPopup.h"

class FadeGroup;
class Image;
class Label;
// Declared ahead because the cell takes and keeps its popup, while the popup's own definition
// further down holds a handle to the cell.
class PopupWeeklyPass;
class ShopTodaySlot;
class WeeklyPassSpec;
struct QuestSpec;
struct WeeklyPassMilestoneSpec;
struct WeeklyPassUserData;

/// One reward of a milestone, on the basic or the premium track, with its claim button.
class WeeklyPassRewardSlot : public WidgetComponent {
public:
    // One class serves both tracks, and a cell holds one slot of each kind. The track is therefore
    // an argument here and not a matter of type.
    void SetSlot(bool isPremium, const std::shared_ptr<WeeklyPassMilestoneSpec>& milestone,
                 const std::shared_ptr<WeeklyPassUserData>& record);
    // Takes no arguments, so it can work only from what the slot already holds. Call SetSlot
    // first, since the milestone and the record start out null.
    void RefreshUserStatus();

private:
    void Bind() override;
    void OnClaim();
    void OnPremiumPassNotActivated();
    void OnTapGift();

    Handle<SceneObject> _normalBackGround;
    Handle<SceneObject> _premiumBackGround;
    Handle<Image> _rewardIcon;
    Handle<Label> _rewardCount;
    Handle<Label> _rewardTitle;
    Handle<SceneObject> _alreadyClaimed;
    Handle<SceneObject> _readyToClaim;
    Handle<Button> _claim;
    Handle<Button> _premiumPassNotActivated;
    Handle<FadeGroup> _grey;
    bool _bPremium = false;
    // A shared pointer, so a change made to the record through another owner is seen here as well.
    std::shared_ptr<WeeklyPassUserData> _userData;
    std::shared_ptr<WeeklyPassMilestoneSpec> _specData;
};

/// The milestone's number on the gauge down the list, filled once it is cleared.
class WeeklyPassRewardGauge : public WidgetComponent {
public:
    void SetSlot(const std::shared_ptr<WeeklyPassMilestoneSpec>& milestone,
                 const std::shared_ptr<WeeklyPassUserData>& record);
    void RefreshUserStatus();

private:
    void Bind() override;

    Handle<Label> _mileStoneIndex;
    Handle<SceneObject> _filled;
    std::shared_ptr<WeeklyPassUserData> _userData;
    std::shared_ptr<WeeklyPassMilestoneSpec> _specData;
};

/// A milestone of the list.
class WeeklyPassMilestoneSlot : public ListCell {
public:
    // The cell isn't told its index, so the caller must say whether it is the last one. All three
    // values come in one call, so a cell used again for another row can't keep the flag of the old
    // one.
    void SetData(PopupWeeklyPass& parent, std::shared_ptr<WeeklyPassMilestoneSpec> milestone, bool isLast);
    void RefreshCellView() override;
    // Refers to the cell's own pointer, which may change when the cell gets other data. Copy it if
    // the milestone must be kept for longer.
    const std::shared_ptr<WeeklyPassMilestoneSpec>& Milestone() const { return _data; }

private:
    void Bind() override;

    Handle<WeeklyPassRewardSlot> _premiumRewardSlot;
    Handle<WeeklyPassRewardSlot> _normalRewardSlot;
    Handle<WeeklyPassRewardGauge> _rewardGauge;
    Handle<SceneObject> _lastRewardBar;
    Handle<SceneObject> _questPanelBG;
    std::shared_ptr<WeeklyPassMilestoneSpec> _data;
    Handle<PopupWeeklyPass> _parent;
    bool _isLast = false;
};

/// The present milestone's quest, pinned over its cell.
class WeeklyPassQuestPanel : public WidgetComponent {
public:
    // Only stores the spec and redraws nothing by itself.
    void SetWeeklyPassSpec(std::shared_ptr<WeeklyPassSpec> spec) { _weeklyPassSpec = std::move(spec); }
    void SetWeeklyPassMileStone(std::shared_ptr<WeeklyPassMilestoneSpec> milestone);
    void RefreshMileStone();
    void RefreshGauge();
    void Refresh();
    void SetNotUseUpdate(bool notUse);

private:
    void Bind() override;
    void Update() override;

    Handle<Label> _textNowMileStone;
    Handle<Label> _textNextMileStone;
    Handle<Label> _textQuestDescription;
    Handle<Label> _textProgress;
    Handle<Image> _imageGuageBar;
    Handle<Image> _imgQuestIcon;
    Handle<SceneObject> _goTimer;
    Handle<SceneObject> _goEndSeason;
    Handle<Label> _txtTimer;
    std::shared_ptr<WeeklyPassMilestoneSpec> _mileStoneSpec;
    std::shared_ptr<WeeklyPassSpec> _weeklyPassSpec;
    std::shared_ptr<QuestSpec> _questSpec;
    bool _notUseUpdate = false;
};

/// The weekly pass's main screen: the ten milestones with their rewards, the present quest and the time left.
class PopupWeeklyPass : public AbstractPopup, public ListSource {
public:
    // Public and static, so a row's offset can be worked out without a popup at hand: ten rows of
    // this size take 2000, spacing aside.
    static constexpr float cellViewSize = 200;

    void Show() override;
    void Hide() override;
    void Refresh();
    void PlayPurchaseEffect();
    void PlayPurchaseEffectStep1();

    // This getter and the next refer to the popup's own pointers, which start out null. Test them
    // before use, and copy one that must outlast a change of milestone or user.
    const std::shared_ptr<WeeklyPassMilestoneSpec>& CurrentMileStone() const { return _currentMileStone; }
    const std::shared_ptr<WeeklyPassUserData>& User() const { return _user; }

    // The three answers to the list have to agree: an index that the count admits needs a size and
    // a cell too.
    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Handle<ListCell> GetCellView(RecyclingList& list, int dataIndex) override;

private:
    /// Names the creature and the house that the premium pass brought.
    void SayWhatCame();
    void Bind() override;
    void CorvantaAwake() override;
    void Update() override;
    bool Init();
    void RefreshMainPanel();
    void FindCurrentMileStone();
    void UpdateQuestPanel();
    void OnActivatePremium();
    void OnPassInfo();
    // Needs its Unsubscribe, as a listener left behind would go on calling a popup that is no
    // longer up.
    void Subscribe();
    void Unsubscribe();
    // This and the next are routines and can pause part-way, so what they read before a pause may
    // have changed after it.
    Routine UpdateQuestPanelDelayed();
    Routine PurchaseEffect();

    Handle<Button> _btnActivatePremium;
    Handle<Button> _btnPassInfo;
    Handle<SceneObject> _containerPremium;
    Handle<Label> _textAbleCnt;
    Handle<SceneObject> _textAbleCntPanel;
    Handle<Label> _textTimeLeft;
    Handle<SceneObject> _purchaseAnimation;
    Handle<SceneObject> _questPanelObj;
    Handle<WeeklyPassQuestPanel> _questPanel;
    Handle<RecyclingList> _scrollView;
    Handle<WeeklyPassMilestoneSlot> _cellTemplate;
    std::shared_ptr<WeeklyPassSpec> _spec;
    std::shared_ptr<WeeklyPassUserData> _user;
    std::vector<std::shared_ptr<WeeklyPassMilestoneSpec>> _dataList;
    // Stands beside _currentMileStone so that comparing the two can reveal a change of milestone.
    std::shared_ptr<WeeklyPassMilestoneSpec> _prevMileStone;
    std::shared_ptr<WeeklyPassMilestoneSpec> _currentMileStone;
    // Kept as a field and not a local, so that later calls can still reach the effect once it has
    // been started.
    RoutineHandle _purchaseEffect;
};

/// The old name of the main screen, which the module force-shows after a purchase.
using PopupWeeklyPassProgress = PopupWeeklyPass;

/// Sells the premium pass of the running week.
class PopupWeeklyPassPurchase : public AbstractPopup {
public:
    // Callers hand one of these to SetData. The text itself goes into the report of a showing, so
    // rewording one starts a new value there.
    static constexpr const char* EntryForcedExposure = "Forced_Exposure";
    static constexpr const char* EntryPassScreen = "Pass_Screen";
    static constexpr const char* EntryRewardSlotPremium = "Reward_Slot_Premium";

    // The session start calls this after Show has already returned the popup, so it must work on a
    // popup that is up as well as on one still to come. Until it runs, the spec is null.
    void SetData(std::shared_ptr<WeeklyPassSpec> spec, bool firstNoty, std::string entryPoint);
    void Show() override;

private:
    void Bind() override;
    void Update() override;
    void SetPriceText();
    void OnIAPInitialized();
    void OnBtnClose();
    void OnBtnPurchase();
    void OnPurchaseSuccess();
    void OnPurchaseFailed(PurchaseFailureReason reason);

    Handle<Button> _btnClose;
    Handle<Button> _btnPurchase;
    Handle<Label> _textTimeLeft;
    Handle<Label> _textPrice;
    std::shared_ptr<WeeklyPassSpec> _spec;
    // Owns nothing and starts as null, so price and purchase have to allow for a product that
    // isn't known yet.
    const StoreProduct* _iapProduct = nullptr;
    bool _bFirstNoty = false;
    std::string _entryPoint;
    /// A showing is reported once, with the entry point that its caller gives, whether the caller fills the popup
    /// before it comes up or right after.
    void ReportView();
    // The two flags stand for the two halves of a report, the showing and its entry point, because
    // they may arrive in either order.
    bool _viewPending = false;
    bool _entryPointFresh = false;
};

/// What one claim of the weekly pass paid.
class PopupWeeklyPassRewardClaimed : public AbstractPopup {
public:
    // A milestone has a reward on both tracks, so the milestone alone doesn't tell what was paid:
    // isPremium says which track the claim was for.
    void SetWeeklyPassMileStone(std::shared_ptr<WeeklyPassMilestoneSpec> milestone, bool isPremium);

private:
    void Bind() override;

    Handle<SceneObject> _containerNormalReward;
    Handle<ShopTodaySlot> _normalRewardSlot;
    Handle<SceneObject> _containerPremiumReward;
    Handle<ShopTodaySlot> _premiumRewardSlot;
    std::shared_ptr<WeeklyPassMilestoneSpec> _specData;
    bool _bPremium = false;
};
