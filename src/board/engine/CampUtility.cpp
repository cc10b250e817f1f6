/*
 * Keeps countdowns as the ticks of a local target time, written out in decimal, and turns them
 * back into the time that is left. `GetTargetTickInStr` makes such a text and `SecondsUntil` reads
 * one. The next mission's countdown goes through PlayerPrefsManager under one key, while
 * `GetRemainedSecondForProvidedTick` takes a text that its caller keeps.
 */
#include "board/engine/CampUtility.h"

#include <cstdint>
#include <optional>

#include "base/Maths.h"
#include "base/text/Parse.h"
#include "base/time/DateTime.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"

namespace CampUtility {
namespace {

constexpr char NextMissionOpenTimeKey[] = "nmot";

/// Seconds from now until the ticks of a local time; 0, and logged, when the text is no number.
std::optional<double> SecondsUntil(std::string_view ticks, std::string_view caller) {
    const auto parsed = Text::TryParse<std::int64_t>(ticks);
    if (!parsed) {
        SRLog::LogErrorFormat("{}() => long.TryParse Failed!", caller);
        return std::nullopt;
    }
    return (DateTime(*parsed) - DateTime::Now()).TotalSeconds();
}

}  // namespace

void SetNextMissionOpenTime(double seconds) {
    PlayerPrefsManager::SetString(NextMissionOpenTimeKey, GetTargetTickInStr(seconds));
}

int GetRemainedTimeForNextMissionOpen() {
    const std::string stored = PlayerPrefsManager::GetString(NextMissionOpenTimeKey);
    // Empty text counts as no countdown, which keeps it from the parser and its error log.
    if (stored.empty()) return 0;
    return Maths::SaturatingCast<int>(SecondsUntil(stored, "GetRemainedTimeForNextMissionOpen").value_or(0));
}

int GetRemainedTimeForNextMissionOpenMinutes() {
    const std::string stored = PlayerPrefsManager::GetString(NextMissionOpenTimeKey);
    if (stored.empty()) return 0;
    // The division is done in double, before the narrowing: 3,000,000,000 seconds are too many for
    // a 32-bit int, but the 50,000,000 minutes fit.
    return Maths::SaturatingCast<int>(SecondsUntil(stored, "GetRemainedTimeForNextMissionOpenMinutes").value_or(0) /
                                      60);
}

std::string GetTargetTickInStr(double seconds) {
    // `SecondsUntil` subtracts the same local clock, so both sides must change together.
    return std::to_string(DateTime::Now().AddSeconds(seconds).Ticks());
}

int GetRemainedSecondForProvidedTick(std::string_view ticks) {
    // A "0" would parse well and come out as a huge negative span, so it is answered here as no
    // countdown.
    if (ticks.empty() || ticks == "0") return 0;
    return Maths::SaturatingCast<int>(SecondsUntil(ticks, "GetRemainedSecondForProvidedTick").value_or(0));
}

}  // namespace CampUtility
