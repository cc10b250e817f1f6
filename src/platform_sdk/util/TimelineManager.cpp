/*
 * Keeps named timelines in a vector, each with a start and an end in milliseconds since
 * construction. `StartTimeline` and `EndTimeline` do nothing once the service is disabled, while
 * lookups and printing go on working. Queries search the vector by id, and the printing methods
 * build their text from `Timeline::ToString`.
 */
#include "platform_sdk/util/TimelineManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Ambient.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "platform_sdk/util/Log.h"

namespace Velmora {
namespace {

constexpr int UnknownTime = -1;

}  // namespace

std::string TimelineManager::Timeline::ToString() const {
    // Mixes units: the elapsed time is turned into seconds, the two times stay in milliseconds. A
    // start of 1200 and an end of 3700 print as 2.5 secs. While the end is still 0, the elapsed
    // figure is the start negated.
    return fmt::format("[{}]\nElapsedTime: {} secs\nStartTime: {}\nEndTime: {}", Id,
                       Text::ToString(TimeSpan::FromMilliseconds(GetElapsedTime()).TotalSeconds()), StartTime, EndTime);
}

TimelineManager::TimelineManager() : _startTime(Ambient<Clock>::Get().Monotonic()) {}

int TimelineManager::Now() const {
    const TimeSpan elapsed = Ambient<Clock>::Get().Monotonic() - _startTime;
    // Division drops the part below a millisecond. An int holds about 24.8 days of milliseconds;
    // past that the result stays at the largest int instead of wrapping.
    return Maths::SaturatingCast<int>(elapsed.Ticks() / TimeSpan::TicksPerMillisecond);
}

// The pointer leads into the vector, so it must not be held across `StartTimeline` or `Clear`.
const TimelineManager::Timeline* TimelineManager::Find(const std::string& id) const {
    const auto found = std::ranges::find(_timelineTable, id, &Timeline::Id);
    return found == _timelineTable.end() ? nullptr : &*found;
}

void TimelineManager::StartTimeline(const std::string& id, Tags tags) {
    if (_disable) return;
    // Starting again moves a timeline to the back, which keeps them all in the order of their start.
    std::erase_if(_timelineTable, [&](const Timeline& timeline) { return timeline.Id == id; });
    // The new entry has an end of 0 and just the tags given now; those of an earlier run are gone.
    _timelineTable.push_back({.Id = id, .StartTime = Now(), .Tags = std::move(tags)});
}

void TimelineManager::EndTimeline(const std::string& id) {
    if (!_disable) End(id);
}

void TimelineManager::End(const std::string& id) {
    const auto found = std::ranges::find(_timelineTable, id, &Timeline::Id);
    // An unknown id is ignored, and a recorded end is never overwritten.
    if (found != _timelineTable.end() && !found->IsEnded()) found->EndTime = Now();
}

bool TimelineManager::IsRunning(const std::string& id) const {
    const Timeline* timeline = Find(id);
    return timeline && timeline->StartTime > 0 && !timeline->IsEnded();
}

int TimelineManager::GetStartTime(const std::string& id) const {
    const Timeline* timeline = Find(id);
    return timeline ? timeline->StartTime : UnknownTime;
}

int TimelineManager::GetEndTime(const std::string& id) const {
    const Timeline* timeline = Find(id);
    return timeline ? timeline->EndTime : UnknownTime;
}

int TimelineManager::GetElapsedTime(const std::string& id) const {
    const Timeline* timeline = Find(id);
    return timeline ? timeline->GetElapsedTime() : UnknownTime;
}

void TimelineManager::PrintTimeline(const std::string& id) {
    End(id);
    // Looks the timeline up after `End`, so the text has the final time. An unknown id logs
    // nothing.
    if (const Timeline* timeline = Find(id)) Log::Info(timeline->ToString());
}

std::string TimelineManager::Describe(const Tags& tags, std::string_view separator) const {
    std::string text;
    for (const Timeline& timeline : _timelineTable) {
        const auto isCarried = [&](const std::string& tag) { return std::ranges::count(timeline.Tags, tag) > 0; };
        // Tags {a, b} pick a timeline tagged {a, b, c} but not one tagged {a}. An empty list picks
        // every timeline, which `PrintAllTimeline` relies on.
        if (std::ranges::all_of(tags, isCarried)) text.append(timeline.ToString()).append(separator);
    }
    return text;
}

void TimelineManager::PrintTimelineByTags(const Tags& tags) const {
    const std::string text = Describe(tags, "\n\n");
    // `ToString` never gives an empty text, so an empty result means that nothing matched.
    if (text.empty()) return Log::Error("Couldn't get proper timelines with the tags.");
    Log::Info(text);
}

void TimelineManager::PrintAllTimeline() const {
    Log::Info(Describe({}, "\n"));
}

}  // namespace Velmora
