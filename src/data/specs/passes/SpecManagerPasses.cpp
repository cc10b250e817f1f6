/*
 * Builds the diamond and weekly passes of SpecManager and finds the one that is due. Diamond
 * seasons first get uids from 1 in rotation order; once the first year is past, Reschedule gives
 * them ids and windows worked out from the clock. Weekly passes come one per built-in period. The
 * scheduled lookups share FirstNotOver, which takes the lowest uid that has not ended, so uids
 * have to rise with time.
 */
#include <algorithm>
#include <limits>

#include "data/raw/RawDataManager.h"
#include "data/specs/PlayerRecordFacts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/passes/DiamondPassCalendar.h"
#include "data/specs/passes/DiamondPassSpec.h"
#include "data/specs/passes/WeeklyPassPresets.h"
#include "data/specs/passes/WeeklyPassSpec.h"

namespace {

// The smallest int, so that no uid fails the comparison in FirstNotOver.
constexpr int AnySeason = std::numeric_limits<int>::min();

using Track = std::vector<Raw_DiamondPassSeasonMilestoneSpec>;

/// The milestones of the seasons in the order in which they take turns.
std::vector<const Track*> TrackRotation(const RawDiamondPassDataContainer& table) {
    // The pointers lead into `table`, which has to outlive them. A track's position decides its
    // month: with 12 tracks, month 2 (March) gets id 15, and Reschedule puts that on index 2.
    if (!SpecManager::CheckAfterRescheduleNow()) {
        return {&table.listSeasonMilestoneSpec,   &table.listSeasonMilestoneSpec2, &table.listSeasonMilestoneSpec3,
                &table.listSeasonMilestoneSpec4,  &table.listSeasonMilestoneSpec5, &table.listSeasonMilestoneSpec6,
                &table.listSeasonMilestoneSpec7,  &table.listSeasonMilestoneSpec8, &table.listSeasonMilestoneSpec9,
                &table.listSeasonMilestoneSpec10, &table.listSeasonMilestoneSpec11};
    }
    // January to December. The second track serves twice.
    return {&table.listSeasonMilestoneSpec2,  &table.listSeasonMilestoneSpec7, &table.listSeasonMilestoneSpec12,
            &table.listSeasonMilestoneSpec11, &table.listSeasonMilestoneSpec,  &table.listSeasonMilestoneSpec6,
            &table.listSeasonMilestoneSpec3,  &table.listSeasonMilestoneSpec5, &table.listSeasonMilestoneSpec2,
            &table.listSeasonMilestoneSpec8,  &table.listSeasonMilestoneSpec4, &table.listSeasonMilestoneSpec10};
}

/// Deals the coming windows out to the seasons in turn.
void Reschedule(const SpecList<DiamondPassSpec>& seasons, DateTime now) {
    const int count = static_cast<int>(seasons.size());
    const std::vector<DiamondPassTime> schedule = DiamondPassCalendar::ScheduleAt(now, count);
    for (const DiamondPassTime& window : schedule) {
        // The ids are as many consecutive numbers as there are seasons, so each season is hit
        // once. With 12 seasons, ids 14 to 25 go to indexes 1 to 11 and then 0.
        DiamondPassSpec& season = *seasons[(window.uid - 1) % count];
        season.UpdateAutoDateTime(window.uid, schedule);
        // Until this call CurrentTime is still the first-year window, and IsFinished would judge
        // by that.
        season.GetDiamondPassStatus();
    }
}

bool IsOver(const DiamondPassSpec& season) {
    return season.IsFinished();
}

bool IsOver(WeeklyPassSpec& pass) {
    // GetStatus refreshes the pass, hence the non-const reference. A pass without a period has the
    // status None and so counts as not over.
    return pass.GetStatus() == WeeklyPassSpec::StatusType::Finish;
}

template <typename Pass>
std::shared_ptr<Pass> FirstNotOver(SpecList<Pass> passes, int lowestUid) {
    // Sorts a copy of the list, so the stored one keeps its rotation order.
    std::ranges::sort(passes, {}, &Pass::uid);
    // The result may still be waiting to start: with 14 over and 15 ahead, it is 15.
    return FindFirstSpec(passes, [lowestUid](Pass& pass) { return !IsOver(pass) && pass.uid >= lowestUid; });
}

}  // namespace

void SpecManager::InitDiamondPassSpec() {
    const auto table = RawDataManager::RawDiamondPassData();
    _diamondPasses.clear();
    for (const Track* track : TrackRotation(*table)) {
        const auto season = _diamondPasses.emplace_back(std::make_shared<DiamondPassSpec>());
        season->SetMileStones(*track, static_cast<int>(_diamondPasses.size()));
        season->SetQuests(table->listSeasonQuestSpec);
    }

    const DateTime now = DateTime::UtcNow();
    if (DiamondPassCalendar::IsPastFirstYear(now)) Reschedule(_diamondPasses, now);

    // One entry is enough, as SetMileStones gives every season the same pid and price.
    AddIAPPrice(_diamondPasses.front()->pid, _diamondPasses.front()->price);
    SetReady(ReadyFlag::DiamondPass);
}

std::shared_ptr<DiamondPassSpec> SpecManager::TryGetScheduledDiamondPassSpec() const {
    return FirstNotOver(_diamondPasses, ServiceSlot<PlayerRecordFacts>::Require().DiamondPassUid());
}

std::shared_ptr<DiamondPassSpec> SpecManager::TryGetScheduledDiamondPassSpec_WithoutCheckUID() const {
    return FirstNotOver(_diamondPasses, AnySeason);
}

std::shared_ptr<DiamondPassSpec> SpecManager::TryGetDiamondPassSpecByPID(std::string_view pid) const {
    return FindFirstSpec(_diamondPasses, [pid](const DiamondPassSpec& season) { return season.pid == pid; });
}

void SpecManager::InitWeeklyPassSpec() {
    const auto& periods = WeeklyPassPeriodSpecPreset::quarnInfoPreset;
    _weeklyPasses.clear();
    for (const WeeklyPassPeriodInfo& period : periods) {
        const auto pass = _weeklyPasses.emplace_back(std::make_shared<WeeklyPassSpec>());
        // Each pass gets all periods and later finds its own by the uid from SetMilestones. A
        // malformed date throws here, and SetReady is then not reached.
        pass->SetPassTimes(periods);
        pass->SetMilestones(WeeklyPassMilestoneSpecPreset::quarnInfoPreset, period.Uid);
        pass->SetQuests(WeeklyPassQuestSpecPreset::quarnInfoPreset);
    }
    SetReady(ReadyFlag::WeeklyPassShop);
}

std::shared_ptr<WeeklyPassSpec> SpecManager::TryGetScheduledWeeklyPassSpec() const {
    return FirstNotOver(_weeklyPasses, ServiceSlot<PlayerRecordFacts>::Require().WeeklyPassUid());
}

std::shared_ptr<WeeklyPassSpec> SpecManager::TryGetScheduledWeeklyPassSpec_WithoutCheckUID() const {
    return FirstNotOver(_weeklyPasses, AnySeason);
}

std::shared_ptr<WeeklyPassSpec> SpecManager::TryWeeklyPassSpecByPID(std::string_view pid) const {
    return FindFirstSpec(_weeklyPasses, [pid](const WeeklyPassSpec& pass) { return pass.pid == pid; });
}

void SpecManager::DropPassTables() {
    // The weekly passes stay. Seasons that callers still hold live on through their shared
    // pointers.
    _diamondPasses.clear();
}
