#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "ui/popups/AbstractPopup.h"

class Button;
class Image;
class Label;
class LocalizationText;
struct MPAttendanceData;
namespace Attendance {
struct DayRewards;
}

/// One day of the attendance: its reward, a check once claimed, and a light on today's when it can be claimed.
class UIAttendanceBasicCell : public Component {
public:
    void SetCell(int itemId, int count, bool isChecked, bool isTarget);
    /// "Day 3", from one text so that each language puts the number where it reads.
    void SetDay(int day);
    /// A day that the schedule does not describe shows no reward.
    void SetBlank(bool isChecked);

private:
    void Bind() override;

    Handle<SceneObject> _light;
    Handle<Image> _imageItem;
    Handle<Label> _textCount;
    Handle<SceneObject> _checkMark;
    Handle<Label> _textDay;
};

/// The daily attendance: a cell a day, the time to the next UTC midnight, and one button that claims today's reward
/// or, with nothing to claim, closes the popup.
class PopupAttendance : public AbstractPopup {
public:
    static constexpr int AttendanceId = 1;
    static constexpr int HourKey = 510222;
    static constexpr int MinuteKey = 510223;
    static constexpr int SecKey = 510224;
    static constexpr int EarnKey = 500190;
    static constexpr int ClaimKey = 500002;

    void CorvantaAwake() override;
    void OnShow() override;
    void OnHide() override;
    void Refresh();

private:
    void Bind() override;
    void OnClickClaim();
    /// Words over the bubble that a claimed gift comes down in, once no popup hides it; `floatingBefore` is how many
    /// floating things the island had before the claim.
    void PointAtTheGift(std::size_t floatingBefore);
    /// Says at once, over whatever opens next, what today's gift was and where it went: `isInABubble` when it came
    /// down in a bubble over the island.
    static void TellWhatCame(const Attendance::DayRewards& gift, bool isInABubble);
    /// The claim state and the cells, as they are now.
    void RefreshClaim();
    void FillCells();
    Routine CountDown();

    Handle<Label> _nextRewardTime;
    /// The countdown's row, and the words that stand in its place while today's gift waits to be claimed.
    Handle<SceneObject> _timerRow;
    Handle<SceneObject> _readyWords;
    Handle<Button> _claimButton;
    Handle<LocalizationText> _claimText;
    std::vector<Handle<UIAttendanceBasicCell>> _rewardCells;
    RoutineHandle _nextRewardSubscription;
    std::string _hourText;
    std::string _minuteText;
    std::string _secText;
    bool _canEarnReward = false;
};
