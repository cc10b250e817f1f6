/*
 * Moves a pass through its seasons. A new season resets progress and claims but leaves the old
 * start time, which a separate call later overwrites with the current UTC time. Claims are kept as
 * two lists of reward indexes, one for the free row and one for the premium row.
 */
#include "save/features/PassUserData.h"

#include "base/Maths.h"
#include "base/time/DateTime.h"
#include "data/specs/passes/DiamondPassSpec.h"
#include "data/specs/passes/WeeklyPassSpec.h"

void PassUserData::BasicRewardClaimed(int index) {
    RecordLists::AppendOnce(listClaimedBasicRewardIndexs, index);
}

void PassUserData::PremiumRewardClaimed(int index) {
    RecordLists::AppendOnce(listClaimedDiamondPassRewardIndexs, index);
}

bool PassUserData::IsBasicRewardAlreadyClaimed(int index) const {
    return RecordLists::Contains(listClaimedBasicRewardIndexs, index);
}

bool PassUserData::IsPremiumRewardAlreadyClaimed(int index) const {
    return RecordLists::Contains(listClaimedDiamondPassRewardIndexs, index);
}

void PassUserData::StartNextMileStone() {
    mileStoneIndex = Maths::SaturatingAdd(mileStoneIndex, 1);
    mileStoneProgress = 0;
}

void PassUserData::ReStartMileStone() {
    mileStoneIndex = 0;
    mileStoneProgress = 0;
}

void PassUserData::IncMileStoneProgress() {
    mileStoneProgress = Maths::SaturatingAdd(mileStoneProgress, 1);
}

// Assigns the base part only, so a derived pass must reset its own fields, as the weekly pass
// does.
void PassUserData::StartSeason(int seasonUID) {
    *this = {.uid = seasonUID, .regdate_local = "", .regdate_utc = "", .startTime = startTime};
}

void DiamondPassUserData::Clear() {
    *this = {};
    // Gives the two `regdate` fields a value, which the plain reset leaves unset.
    StartSeason(0);
}

void DiamondPassUserData::StartNewDiamondPass(const DiamondPassSpec& spec) {
    StartSeason(spec.uid);
}

void DiamondPassUserData::RecordDiapassStartTime() {
    startTime = DateTime::UtcNow().Ticks();
}

void WeeklyPassUserData::Clear() {
    *this = {};
    StartSeason(0);
}

void WeeklyPassUserData::StartNewWeeklyPass(const WeeklyPassSpec& spec) {
    // Saved here because the full reset below zeroes it before StartSeason() could keep it.
    const std::int64_t kept = startTime;
    *this = {};
    StartSeason(spec.uid);
    startTime = kept;
}

void WeeklyPassUserData::RecordWeeklyPassStartTime() {
    startTime = DateTime::UtcNow().Ticks();
}

void WeeklyPassUserData::RecordConditionMetTime() {
    if (conditionMetTime == 0) conditionMetTime = DateTime::UtcNow().Ticks();
}

void WeeklyPassUserData::SetFeverTime(int seconds) {
    // With 300 seconds left, adding 600 gives 900; after ResetFeverTime() the count starts from
    // now.
    const DateTime base = feverTime >= 1 ? DateTime(feverTime) : DateTime::UtcNow();
    feverTime = base.AddSeconds(seconds).Ticks();
}

bool WeeklyPassUserData::IsFeverTime() const {
    return feverTime != 0 && DateTime(feverTime) >= DateTime::UtcNow();
}
