#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "analytics/sources/IGachaBaseData.h"
#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/streams/Subscription.h"
#include "engine/tweens/Tween.h"

class Button;
class Image;
class Label;
class ScrollView;
class Slider;

/// One daily quest: what to do, how far the player is, what it pays, and the button that claims it.
class GachaQuestUISlot : public Component {
public:
    enum class QuestState { Progress, CanEarn, Complete };

    GachaQuestUISlot();

    GachaQuestType QuestType() const { return _questData ? _questData->QuestType : GachaQuestType::None; }
    void SetData(const std::optional<GachaQuestData>& data);
    QuestState GetCurrentState() const;
    void SetState();
    void SetRewardButton();
    virtual void SetQuestIcon();
    virtual void SetQuestText();
    void SetQuestGauge();
    void SetQuestReward();
    void SetClaimArrow(Callback<> onClaimed);
    void DisableClaimArrow();
    void OnClickClaim();

protected:
    void Bind() override;
    void OnDisable() override;
    void ClaimReward();

    std::map<GachaQuestType, int> QuestStringIdDict;
    std::map<GachaQuestType, int> QuestIconIdDict;
    Handle<Image> _imageIcon;
    Handle<Label> _textQuest;
    std::optional<GachaQuestData> _questData;

private:
    std::map<GachaQuestType, Handle<SceneObject>> _iconDict;
    std::vector<Handle<SceneObject>> _backgroundArr;
    std::vector<Handle<SceneObject>> _iconBoxArr;
    std::vector<Handle<SceneObject>> _buttonClaimArr;
    Handle<Slider> _questGauge;
    Handle<Label> _textQuestGauge;
    Handle<Label> _textAmount;
    Handle<Button> _claimButton;
    Handle<SceneObject> _claimArrow;
    Tween _sequenceArrow;
    QuestState _questState = QuestState::Progress;
    Callback<> _onClaimed;
    bool _isEnableTutorialArrow = false;
};

/// The New Year's quest slot: the same, with the New Year's own texts and pictures.
class GachaNewYearQuestUISlot final : public GachaQuestUISlot {
public:
    GachaNewYearQuestUISlot();
    void SetQuestIcon() override;
    void SetQuestText() override;
};

/// The daily quests of a gacha event, one day at a time: a tab per day with a dot where a reward waits, and for a day
/// still to come a cover with the time until it begins.
class GachaBaseQuestPage : public Component {
public:
    static constexpr int DayTabStringId = 510659;

    /// Shows the page on `day`; -1 is the day the player chose last, else today. Without `isSetDay` the day stays.
    void SetData(int day = -1, bool isSetDay = true);
    void CheckBlockedDay();
    void SetSelectDay(int index);
    void SetDayTabText();
    void CheckDayTabRedDot();
    /// Day 1 with an arrow on its login quest; `onClaimed` runs once it is claimed.
    void SetTutorialProgress(Callback<> onClaimed);
    void HidePage();
    int CurrentDay() const { return _currentDay; }

protected:
    void Bind() override;
    void OnDisable() override;
    virtual std::string_view NoQuestDataLine() const { return "[Gacha Quest Page] No gacha quest data : {}"; }

private:
    void TickRemainTime();

    Handle<ScrollView> _scrollRect;
    Handle<SceneObject> _questDayTab;
    Handle<SceneObject> _blockedDay;
    Handle<Label> _textRemainTime;
    std::vector<Handle<Button>> _buttonDayArr;
    std::vector<Handle<SceneObject>> _dayRedDotArr;
    std::vector<Handle<Label>> _dayTextArr;
    std::vector<Handle<Label>> _disableDayTextArr;
    std::vector<Handle<SceneObject>> _daySelectArr;
    std::vector<Handle<GachaQuestUISlot>> _gachaQuestUISlotArr;
    const IGachaBaseData* _currentGachaData = nullptr;
    SubscriptionBag _remainTimeDisposable;
    SubscriptionBag _questCountDisposable;
    int _currentDay = 1;
    int _userSelectDay = -1;
};
