/*
 * Decides by the current UTC time whether a season is running and how long it still lasts, with
 * `ResetAtUTC` as its end throughout.
 */
#include "data/specs/seasons/LumoraCollectionSpecs.h"

#include <algorithm>
#include <utility>

DateTime LumoraCollectionSeasonSpec::ParseCsvDate(std::int64_t value) {
    // Returns the lowest two digits and cuts them off: a value ending in 1230 yields 30, then 12.
    // The calls below must keep their order, since what remains after the fourth is the year.
    const auto takeTwoDigits = [&value] { return static_cast<int>(std::exchange(value, value / 100) % 100); };
    const int minute = takeTwoDigits();
    const int hour = takeTwoDigits();
    const int day = takeTwoDigits();
    const int month = takeTwoDigits();
    return DateTime(static_cast<int>(value), month, day, hour, minute);
}

std::shared_ptr<LumoraCollectionSeasonSpec> LumoraCollectionSeasonSpec::FindCurrent(
    const SpecList<LumoraCollectionSeasonSpec>& specs) {
    return FindFirstSpec(specs, [](const LumoraCollectionSeasonSpec& season) { return season.IsActive(); });
}

bool LumoraCollectionSeasonSpec::IsActive() const {
    // The start counts as active, the reset moment no longer does.
    return StartAtUTC <= DateTime::UtcNow() && !IsEnded();
}

bool LumoraCollectionSeasonSpec::IsEnded() const {
    return DateTime::UtcNow() >= ResetAtUTC;
}

bool LumoraCollectionSeasonSpec::HasEnoughTimeLeftForNewUser() const {
    return ResetAtUTC - DateTime::UtcNow() >= TimeSpan::FromDays(MinDaysLeftToShowForNewUser);
}

TimeSpan LumoraCollectionSeasonSpec::GetRemainingTime() const {
    return std::max(ResetAtUTC - DateTime::UtcNow(), TimeSpan::Zero());
}
