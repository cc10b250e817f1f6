#include "save/server/EventConfigContainer.h"

#include <algorithm>

#include "core/SRLog.h"

namespace {

constexpr int NoticeDays = 10;

/// Goes round a list from `first`, or from the list's start when it lacks that id; backwards for the runs before the
/// configured start.
int IdAfter(const std::vector<int>& ids, int first, int steps) {
    const auto found = std::ranges::find(ids, first);
    const std::ptrdiff_t start = found == ids.end() ? 0 : found - ids.begin();
    const std::ptrdiff_t count = std::ssize(ids);
    return ids[((start + steps) % count + count) % count];
}

}  // namespace

std::optional<EventInfo> EventConfigContainer::EventAt(DateTime now) const {
    if (eventIntervalDays <= 0 || eventBaseIdList.empty() || eventSkinIdList.empty()) {
        SRLog::LogError("The event schedule has no interval or no ids");
        return std::nullopt;
    }

    // Whole days, truncated toward zero, so that a time before the configured start belongs to the runs before it.
    const int days = (now - eventStartDate).Days();
    const bool isRunOver = days % eventIntervalDays > eventPeriodDays;
    const int run = days / eventIntervalDays + (isRunOver ? 1 : 0);
    const DateTime start = eventStartDate.AddDays(static_cast<double>(eventIntervalDays) * run);
    if ((start - now).Days() >= NoticeDays) return std::nullopt;

    return EventInfo{.seq = Maths::SaturatingAdd(run, eventStartSequence),
                     .id = IdAfter(eventBaseIdList, eventStartBaseId, run),
                     .skin_id = IdAfter(eventSkinIdList, eventStartSkinId, run),
                     .start_time = start.ToUnixSeconds(),
                     .end_time = start.AddDays(eventPeriodDays).ToUnixSeconds()};
}
