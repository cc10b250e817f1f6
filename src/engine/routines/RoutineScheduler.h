#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

/// One started routine, with the routines that it is awaiting inside it.
struct RoutineTask {
    bool IsOver() const { return hasEnded || !owner.IsAlive(); }

    Lifetime owner;
    Routine routine;
    Routine::Frame innermost;
    bool hasEnded = false;

    ResumePoint point = ResumePoint::Update;
    std::int64_t dueFrame = 0;
    double dueTime = 0;
    double dueRealTime = 0;
    std::function<bool()> condition;
    /// Waiting to be woken, and not looked at until then.
    bool isAsleep = false;

    /// When it was started among the world's routines: the order in which routines due together resume.
    std::uint64_t order = 0;
    /// Waiting for a time yet to come, in the scheduler's timer queue rather than its per-frame walk.
    bool isTimed = false;
};

/// Resumes the world's routines in the order in which they were started. Those waiting for a time to come wait in a
/// queue by that time, so that a frame walks only the routines that could go on in it.
class RoutineScheduler {
public:
    RoutineHandle Start(Lifetime owner, Routine routine);
    void Resume(ResumePoint point);
    /// Frees the routines that are over. Never called during a step, so a running frame is never freed.
    void Sweep();
    void StopAll();
    int RunningCount() const;

private:
    /// A routine in the timer queue, by the time of one of the clocks.
    struct Timer {
        double due = 0;
        RoutineTask* task = nullptr;
    };
    /// Routines waiting by one clock, the soonest on top.
    using TimerQueue = std::vector<Timer>;

    void Step(RoutineTask& task);
    /// After a step: into the timer queue if the routine now waits for a time to come.
    void Place(RoutineTask& task);
    void WakeTimers();
    static void PopDue(TimerQueue& queue, double now, std::vector<RoutineTask*>& due);
    static void Push(TimerQueue& queue, double due, RoutineTask& task);
    /// Orders a timer queue as a heap with the soonest on top.
    static bool IsLater(const Timer& a, const Timer& b);

    /// Every routine not yet freed, in the order started.
    std::vector<std::shared_ptr<RoutineTask>> _tasks;
    /// Those not in a timer queue, in the order started.
    std::vector<RoutineTask*> _awake;
    TimerQueue _gameTimers;
    TimerQueue _realTimers;
    std::uint64_t _started = 0;
};
