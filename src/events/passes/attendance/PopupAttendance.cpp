#include "events/passes/attendance/PopupAttendance.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/text/Format.h"
#include "board/engine/CampEngine.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "data/specs/strings/ObjectNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/passes/attendance/ModuleAttendance.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(UIAttendanceBasicCell);
REGISTER_COMPONENT(PopupAttendance);

namespace {

/// "Day {0}" over each cell.
constexpr int DayText = 638202;
/// "Today's gift is in this bubble: tap it to take it."
constexpr int GiftInBubbleText = 511951;
/// What a name without a table row reads.
constexpr char UnknownName[] = "UNKNOWN";
/// How long no popup must show before the words come: the start-up popups open one after another with a frame or so
/// between them.
constexpr double QuietSecondsBeforeWords = 0.5;
/// "You got {0}! It floats in a bubble over the island: tap the bubble to take it."
constexpr int GotInBubbleText = 512020;
/// "You got {0}! Find it on your island."
constexpr int GotOnTheIslandText = 512021;
/// Between the top of a bubble's glass and the foot of the words over it, in the world.
constexpr float GapOverTheBubble = 8;

}  // namespace

void UIAttendanceBasicCell::Bind() {
    _light = Require("light");
    _imageItem = Require<Image>("item");
    _textCount = Require<Label>("count");
    _checkMark = Require("check");
    _textDay = Require<Label>("day");
}

void UIAttendanceBasicCell::SetDay(int day) {
    _textDay->SetText(Text::Format(Utils::GetLocalString(DayText), day));
}

void UIAttendanceBasicCell::SetCell(int itemId, int count, bool isChecked, bool isTarget) {
    // A reused cell must not keep the last day's picture when this item has none.
    const auto sprite = IconManager::Instance().TryGetIconImage(itemId, false);
    _imageItem->Object().SetActive(sprite.has_value());
    if (sprite) _imageItem->SetSprite(*sprite);
    _textCount->Object().SetActive(count > 1);
    _textCount->SetText(fmt::format("x{}", count));
    _checkMark->SetActive(isChecked);
    _light->SetActive(isTarget);
}

void UIAttendanceBasicCell::SetBlank(bool isChecked) {
    _imageItem->Object().SetActive(false);
    _textCount->Object().SetActive(false);
    _checkMark->SetActive(isChecked);
    _light->SetActive(false);
}

void PopupAttendance::Bind() {
    _nextRewardTime = Require<Label>("timer/time");
    _timerRow = Require("timer");
    _readyWords = Require("ready");
    _claimButton = BindButton("buttonClaim", &PopupAttendance::OnClickClaim);
    _claimText = Require<LocalizationText>("buttonClaim/label");
    for (int day = 1;; ++day) {
        const auto cell = Optional<UIAttendanceBasicCell>(fmt::format("days/day{}", day));
        if (!cell) break;
        _rewardCells.push_back(cell);
    }
}

void PopupAttendance::CorvantaAwake() {
    _hourText = Utils::GetLocalString(HourKey);
    _minuteText = Utils::GetLocalString(MinuteKey);
    _secText = Utils::GetLocalString(SecKey);
}

void PopupAttendance::OnShow() {
    AbstractPopup::OnShow();
    Refresh();
}

void PopupAttendance::OnHide() {
    AbstractPopup::OnHide();
    _nextRewardSubscription.Stop();
}

void PopupAttendance::Refresh() {
    RefreshClaim();
    _nextRewardSubscription.Stop();
    _nextRewardSubscription = StartRoutine(CountDown());
}

void PopupAttendance::RefreshClaim() {
    const ModuleAttendance* module = CampEngine::IsConstructed() ? &CampEngine::Mod_Attendance() : nullptr;
    _canEarnReward = module && module->CanClaimReward();
    _claimText->SetStringID(_canEarnReward ? EarnKey : ClaimKey);
    // The countdown runs to the next gift; above it, words say that today's waits, which the countdown alone would
    // seem to deny.
    _readyWords->SetActive(_canEarnReward);
    FillCells();
}

void PopupAttendance::FillCells() {
    const ModuleAttendance* module = CampEngine::IsConstructed() ? &CampEngine::Mod_Attendance() : nullptr;
    const int claimed = module ? module->ClaimedDays() : 0;
    for (size_t i = 0; i < _rewardCells.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool isChecked = index < claimed;
        _rewardCells[i]->SetDay(index + 1);
        const auto rewards = module ? module->GetRewardData(index + 1) : std::nullopt;
        if (!rewards) {
            _rewardCells[i]->SetBlank(isChecked);
            continue;
        }
        _rewardCells[i]->SetCell(rewards->itemIds.front(), rewards->counts.front(), isChecked,
                                 _canEarnReward && index == claimed);
    }
}

Routine PopupAttendance::CountDown() {
    // Each midnight reached while the popup is open opens the next day's claim and counts to the midnight after.
    while (true) {
        const DateTime target = DateTime::UtcNow().Date().AddDays(1);
        while (true) {
            const TimeSpan left = target - DateTime::UtcNow();
            if (left <= TimeSpan()) break;
            _nextRewardTime->SetText(
                Utils::JoinAmounts({Utils::CountWithUnit(static_cast<int>(left.TotalHours()), _hourText, true),
                                    Utils::CountWithUnit(left.Minutes(), _minuteText, true),
                                    Utils::CountWithUnit(left.Seconds(), _secText, true)}));
            co_await Seconds(1);
        }
        RefreshClaim();
    }
}

void PopupAttendance::PointAtTheGift(std::size_t floatingBefore) {
    // On the main island the gift comes down at once in a bubble near the view's middle, where this popup and the
    // start-up popups after it hide it: the words wait for the last of them to close, and then stand over the bubble.
    // A gift of creatures makes no bubble, and a bubble taken before the words come leaves nothing to point at: the
    // words, and their wait, go with the bubble.
    const auto& floating = CampEngine::Mod_FloatingObjectMgr().FloatingObjs();
    if (floating.size() <= floatingBefore) return;
    const Handle<FloatingObj> gift = floating.back();
    auto quietSince = std::make_shared<std::optional<double>>();
    auto where = [gift, quietSince]() -> std::optional<Vec3> {
        if (PopupManager::Instance().IsShowingPopup()) {
            quietSince->reset();
            return std::nullopt;
        }
        if (!*quietSince) *quietSince = Time::Now();
        if (Time::Now() - **quietSince < QuietSecondsBeforeWords) return std::nullopt;
        // They stand on the glass as it is drawn, which reaches well above a fixed height over the bubble's middle.
        const std::optional<Rect> glass = gift->PictureBounds();
        const float top = glass ? glass->max.y : gift->Position().y;
        return Vec3(gift->Position().x, top + GapOverTheBubble, 0);
    };
    auto stillTrue = [gift] {
        return gift.Get() && CampEngine::IsConstructed() && CampEngine::CurrentCampType() == eCampType::MAIN;
    };
    // Where they must move off something else to be read, they still leave the bubble they speak of in sight, and
    // every other bubble too. Among several, words alone would leave the player to guess which one is meant: the gift
    // pulses while they are read.
    auto pointAtTheGift = [gift] {
        if (gift) {
            gift->PulseWhile([] { return ToastMessage::IsStillReading(GiftInBubbleText); },
                             [] { ToastMessage::PutAway(GiftInBubbleText); });
        }
        ToastMessage::KeepInSightOnTheBoard([] {
            std::vector<Rect> glasses;
            if (!CampEngine::IsConstructed()) return glasses;
            for (const Handle<FloatingObj>& bubble : CampEngine::Mod_FloatingObjectMgr().FloatingObjs()) {
                const std::optional<Rect> glass = bubble ? bubble->PictureBoundsAtItsFullest() : std::nullopt;
                if (glass) glasses.push_back(*glass);
            }
            return glasses;
        });
    };
    ToastMessage::ShowWordsToReadOverInTurn(GiftInBubbleText, std::move(where), std::move(stillTrue),
                                            std::move(pointAtTheGift));
}

void PopupAttendance::TellWhatCame(const Attendance::DayRewards& gift, bool isInABubble) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < gift.itemIds.size(); ++i) {
        const std::string name = Utils::GetTargetTitle(gift.itemIds[i]);
        if (name == UnknownName) continue;
        const int count = i < gift.counts.size() ? gift.counts[i] : 1;
        names.push_back(count > 1 ? fmt::format("{} x{}", name, count) : name);
    }
    if (names.empty()) return;
    ToastMessage::ShowWordsToReadNearTheTop(
        Text::Format(Utils::GetLocalString(isInABubble ? GotInBubbleText : GotOnTheIslandText),
                     fmt::format("{}", fmt::join(names, ", "))));
}

void PopupAttendance::OnClickClaim() {
    if (_canEarnReward && CampEngine::IsConstructed()) {
        ModuleAttendance& attendance = CampEngine::Mod_Attendance();
        const int claimedBefore = attendance.ClaimedDays();
        const auto gift = attendance.GetRewardData(claimedBefore + 1);
        const std::size_t floatingBefore = CampEngine::Mod_FloatingObjectMgr().FloatingObjs().size();
        attendance.EarnReward();
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_attendance_earn_reward);
        // The popups of the start-up that follow this one would hide the gift, and only a bubble shows where it went.
        if (gift && attendance.ClaimedDays() > claimedBefore) {
            const bool isMain = CampEngine::CurrentCampType() == eCampType::MAIN;
            TellWhatCame(*gift, isMain && CampEngine::Mod_FloatingObjectMgr().FloatingObjs().size() > floatingBefore);
        }
        if (CampEngine::CurrentCampType() == eCampType::MAIN) PointAtTheGift(floatingBefore);
    } else {
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_tap_button);
    }
    Hide();
}
