#pragma once

#include <string>
#include <vector>

#include "base/time/TimeSpan.h"
#include "platform_sdk/registry/Service.h"

namespace Velmora {

/// Named stopwatches. Times are milliseconds since the service was made, and -1 for an unknown id.
class ITimelineManager : public Service {
public:
    using Tags = std::vector<std::string>;

    /// For good: nothing starts or ends any more.
    virtual void DisableTimeline() = 0;
    virtual bool IsDisabled() const = 0;

    /// Starts a known one again.
    virtual void StartTimeline(const std::string& id, Tags tags = {}) = 0;
    /// Only the first end counts.
    virtual void EndTimeline(const std::string& id) = 0;

    virtual bool DoesExist(const std::string& id) const = 0;
    virtual bool IsRunning(const std::string& id) const = 0;
    virtual int GetStartTime(const std::string& id) const = 0;
    /// 0 until it has ended.
    virtual int GetEndTime(const std::string& id) const = 0;
    /// The end less the start, so not positive until it has ended.
    virtual int GetElapsedTime(const std::string& id) const = 0;

    /// Ends it first.
    virtual void PrintTimeline(const std::string& id) = 0;
    /// Those that carry all the tags.
    virtual void PrintTimelineByTags(const Tags& tags) const = 0;
    virtual void PrintAllTimeline() const = 0;
    virtual void Clear() = 0;
};

/// Stopwatches on the monotonic clock.
class TimelineManager final : public ITimelineManager {
public:
    TimelineManager();

    void DisableTimeline() override { _disable = true; }
    bool IsDisabled() const override { return _disable; }
    void StartTimeline(const std::string& id, Tags tags = {}) override;
    void EndTimeline(const std::string& id) override;
    bool DoesExist(const std::string& id) const override { return Find(id) != nullptr; }
    bool IsRunning(const std::string& id) const override;
    int GetStartTime(const std::string& id) const override;
    int GetEndTime(const std::string& id) const override;
    int GetElapsedTime(const std::string& id) const override;
    void PrintTimeline(const std::string& id) override;
    void PrintTimelineByTags(const Tags& tags) const override;
    void PrintAllTimeline() const override;
    void Clear() override { _timelineTable.clear(); }

private:
    struct Timeline {
        int GetElapsedTime() const { return EndTime - StartTime; }
        bool IsEnded() const { return EndTime > 0; }
        std::string ToString() const;

        std::string Id;
        int StartTime = 0;
        int EndTime = 0;
        std::vector<std::string> Tags;
    };

    int Now() const;
    const Timeline* Find(const std::string& id) const;
    void End(const std::string& id);
    /// The texts of those that carry all the tags, earliest first, each followed by `separator`.
    std::string Describe(const Tags& tags, std::string_view separator) const;

    std::vector<Timeline> _timelineTable;
    TimeSpan _startTime;
    bool _disable = false;
};

}  // namespace Velmora
