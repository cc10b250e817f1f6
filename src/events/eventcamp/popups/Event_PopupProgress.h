#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "analytics/sources/EventCampEnterFrom.h"
#include "base/Callback.h"
#include "base/time/DateTime.h"
#include "ui/popups/AbstractPopup.h"

class Image;
class Label;
class LocalizationText;
struct EventTierReward;

/// One tier of the event's track: its reward's icon, and a check once it is claimed.
class EventRewardSlot : public Component {
public:
    using Click = std::function<void(int itemID, int index)>;

    void SetInfo(int itemID, bool check, int index, Click click);
    int ItemID() const { return _itemID; }
    int Index() const { return _index; }
    bool IsChecked() const { return _check; }

private:
    void Bind() override;
    void OnSelect();

    Handle<Image> _imgIcon;
    Handle<SceneObject> _goCheck;
    int _itemID = 0;
    int _index = 0;
    bool _check = false;
    Click _click;
};

/// The event's tier track, the reward worked towards, the last reward and the time left; from the main camp its OK
/// takes the player into the event camp. The point-track events show a gauge; the others name the rewards under the
/// slots.
class EventProgressPopupBase : public AbstractPopup {
public:
    enum class E_FROM { MAIN_CAMP, EVENT_CAMP };

    /// `closeCallback` runs once, after the popup hides.
    void SetInfo(E_FROM from, E_EVENTENTER_FROM enterfrom, Callback<> closeCallback);
    void Hide() override;

protected:
    void BindBase();
    /// The tiers worked towards and last, with the layout's own figures.
    virtual void SetMyTier() = 0;
    virtual void SetCurrentReward(int rewardID, int index);
    virtual void FillSlotLabel(size_t /*index*/, int /*rewardID*/) {}
    virtual void SetLayoutTexts() {}
    /// The second layout also wants the main camp itself.
    virtual bool CanJoinFromHere() const;
    /// What the crash report keeps of a failure of the OK button.
    virtual void RecordOkFailure() const {}

    std::vector<Handle<EventRewardSlot>> _slots;
    std::vector<Handle<SceneObject>> _selectMarks;
    Handle<LocalizationText> _textScript;
    std::shared_ptr<EventTierReward> _currentshowingtier;
    std::shared_ptr<EventTierReward> _lasttier;

private:
    void Update() override;
    void SetIcon();
    void SetLastReward();
    void OnButtonOk();
    void Join();

    Handle<LocalizationText> _textTitle;
    Handle<Label> _lastRewardName;
    Handle<Label> _lastRewardPower;
    Handle<Label> _textLeftTime;
    Handle<LocalizationText> _textOk;
    Handle<SceneObject> _eventPrefPanel;
    Handle<SceneObject> _eventPrefItem;
    DateTime _eventEndTime;
    E_FROM _from = E_FROM::MAIN_CAMP;
    E_EVENTENTER_FROM _enterfrom = E_EVENTENTER_FROM::ETC;
    Callback<> _closeCallback;
};

/// The layout of the point-track events, with its gauge.
class Event_PopupProgress : public EventProgressPopupBase {
public:
    /// Each reached tier fills a tenth of the bar.
    float GaugeFill() const;

private:
    void Bind() override;
    void SetMyTier() override;
    void SetCurrentReward(int rewardID, int index) override;
    void SetLayoutTexts() override;
    void RecordOkFailure() const override;

    Handle<Image> _currentItemImg;
    Handle<Label> _currentItemName;
    Handle<Label> _currentItemDesc;
    Handle<Label> _currentItemLevel;
    Handle<SceneObject> _gaugebar;
    Handle<Label> _textProgress;
    int _nowGauge = 0;
    int _maxGauge = 0;
    int _myPointTier = 0;
};

/// The layout of the other events, with the rewards' names under the slots.
class Event_PopupProgress2 : public EventProgressPopupBase {
private:
    void Bind() override;
    void SetMyTier() override;
    void FillSlotLabel(size_t index, int rewardID) override;
    bool CanJoinFromHere() const override;

    std::vector<Handle<Label>> _rewardNames;
};
