/*
 * Compares stored time texts with the clock, and writes durations in the current language. The
 * comparisons parse their text first and give a plain negative answer, or no value, when it is no
 * time. The writers share one path: a unit is turned into a string id, then into a localized word,
 * and the spacing rules of the language decide where blanks go. Those rules are looked up on each
 * call, so nothing here has to be refreshed when the language changes.
 */
#include "core/utils/Times.h"

#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/Global.h"
#include "core/SRLog.h"
#include "core/language/LocalizationManager.h"
#include "core/utils/DisplayTexts.h"

namespace {

constexpr int DayWord = 510811;
constexpr int HourWord = 510222;
constexpr int MinuteWord = 510223;
constexpr int SecondWord = 510224;

int WordOf(Utils::TimeUnit unit) {
    switch (unit) {
        case Utils::TimeUnit::Day: return DayWord;
        case Utils::TimeUnit::Hour: return HourWord;
        case Utils::TimeUnit::Minute: return MinuteWord;
        case Utils::TimeUnit::Second: return SecondWord;
    }
    return SecondWord;
}

std::string Amount(int count, int chosenWord, int usualWord) {
    // The default marker is swapped for the usual word here, before the lookup, so it never
    // reaches the string table.
    const int word = chosenWord == Utils::DefaultUnitWord ? usualWord : chosenWord;
    return Utils::CountWithUnit(count, Utils::GetLocalString(word));
}

TimeSpacing CurrentTimeSpacing() {
    return TimeSpacingOf(Global::LocalizationMgr().GetCurrentLanguage());
}

std::string_view AmountsSeparator() {
    return CurrentTimeSpacing().amountsTight ? "" : " ";
}

}  // namespace

namespace Utils {

std::optional<TimeComparison> IsTimeCompare(std::string_view utcNow, std::string_view utcPrev, TimeSpan span) {
    const auto now = DateTime::TryParse(utcNow);
    const auto prev = DateTime::TryParse(utcPrev);
    if (!now || !prev) return std::nullopt;
    // The two comparisons subtract to 1, 0 or -1. The span test is strict: a gap exactly as long
    // as the span does not count as over.
    return TimeComparison{.result = (*now > *prev) - (*now < *prev), .isInit = span < *now - *prev};
}

bool IsLocalTimeOverNight(std::string_view prev) {
    const auto then = DateTime::TryParse(prev);
    if (!then) return false;
    const DateTime now = DateTime::Now();
    if (then->Date() < now.Date()) return true;

    // From here on the stored date is today or later, so another year or month means that the
    // clock went back. A later day within the same month returns false without a log.
    if (then->Year() != now.Year()) {
        SRLog::LogError("년 단위ㅀ 시간을 뒤로 돌렸음.");
    } else if (then->Month() != now.Month()) {
        SRLog::LogError("월 단위로 시간을 뒤로 돌렸음");
    }
    return false;
}

bool IsLocalTimeOverDate(std::string_view prev, int days) {
    const auto then = DateTime::TryParse(prev);
    return then && *then > DateTime::Now().AddDays(days);
}

int DaySinceUtc(DateTime lastTime) {
    // Both times are cut to their dates before subtracting, so 23:50 to 00:10 on the next day
    // counts as 1, and 00:10 to 23:50 on one day as 0.
    return (DateTime::UtcNow().Date() - lastTime.Date()).Days();
}

bool HasUtcDayPassed(DateTime lastTime) {
    return DaySinceUtc(lastTime) > 0;
}

std::string CountWithUnit(long long count, std::string_view word, bool tight) {
    return fmt::format("{}{}{}", count, tight || CurrentTimeSpacing().unitTight ? "" : " ", word);
}

std::string JoinAmounts(std::initializer_list<std::string_view> amounts) {
    return fmt::format("{}", fmt::join(amounts, AmountsSeparator()));
}

std::string TimeAmountsText(std::initializer_list<TimeAmount> amounts) {
    // The vector owns the texts because the join only refers to them until the format is done.
    std::vector<std::string> written;
    for (const TimeAmount& amount : amounts) {
        written.push_back(CountWithUnit(amount.count, GetLocalString(WordOf(amount.unit)), true));
    }
    return fmt::format("{}", fmt::join(written, AmountsSeparator()));
}

std::string GetStringTimeLeft(TimeSpan left, int dayStringKey, int hourStringKey, int minuteStringKey,
                              int secondStringKey) {
    // These are lambdas so that only the amounts that get shown are looked up and formatted.
    const auto days = [&] { return Amount(left.Days(), dayStringKey, DayWord); };
    const auto hours = [&] { return Amount(left.Hours(), hourStringKey, HourWord); };
    const auto minutes = [&] { return Amount(left.Minutes(), minuteStringKey, MinuteWord); };
    const auto seconds = [&] { return Amount(left.Seconds(), secondStringKey, SecondWord); };

    // The largest unit that is not zero picks the pair, and the smaller one is written even at
    // zero. 26 hours and 59 minutes give 1 day and 2 hours; exactly one hour gives 1 hour and 0
    // minutes.
    if (left.Days() >= 1) return JoinAmounts({days(), hours()});
    if (left.Hours() >= 1) return JoinAmounts({hours(), minutes()});
    if (left.Minutes() >= 1) return JoinAmounts({minutes(), seconds()});
    return left.Seconds() >= 1 ? seconds() : "-- : --";
}

}  // namespace Utils

namespace Utility {

DateTime ChangeTimeToDateTime(double time) {
    return time == 0 ? DateTime::MinValue() : DateTime::FromUnixSeconds(time);
}

double UnixTimeNow() {
    return DateTime::UtcNow().ToUnixSeconds();
}

}  // namespace Utility
