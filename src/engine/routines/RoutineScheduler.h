#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

class RoutineScheduler;

/// One started routine, with the routines that it is awaiting inside it.
struct RoutineTask {
    bool IsOver() const { return hasEnded || !owner.IsAlive(); }
    /// Neither waiting for a time yet to come nor asleep: one the scheduler's per-frame walk looks at.
    bool IsWalked() const { return !isTimed && !isAsleep; }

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
    /// In the scheduler's per-frame walk.
    bool isListed = false;
    RoutineScheduler* scheduler = nullptr;
};

/// Resumes the world's routines in the order in which they were started. Those waiting for a time to come wait in a
/// queue by that time, and those asleep in no list at all, so that a frame walks only the routines that could go on
/// in it.
class RoutineScheduler {
public:
    RoutineHandle Start(Lifetime owner, Routine routine);
    void Resume(ResumePoint point);
    /// Frees the routines that are over. Never called during a step, so a running frame is never freed. Looks at
    /// them only when one may have ended since it last did: by its own end, a stop, or the end of a life that a routine
    /// was started with, which each watches; the many other lives that end in a frame leave them be.
    void Sweep();
    void Stop(RoutineTask& task);
    /// Back into the walk at its place by the order started; within a walk, asked in it if it comes after the routine
    /// that the walk is at.
    void Wake(RoutineTask& task);
    void StopAll();
    int RunningCount() const;
    /// The routines that a frame's walk looks at: those neither waiting for a time yet to come nor asleep.
    int WalkedCount() const { return static_cast<int>(_awake.size()); }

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
    /// Takes out of the walk the routines that have left it by their last step.
    void Unlist();

    /// Where the walk under way is: at which routine, the end of those it looks at, and the first routine started
    /// after it began, which it leaves to the next.
    struct Walk {
        std::size_t at = 0;
        std::size_t end = 0;
        std::uint64_t firstAfter = 0;
    };

    /// Every routine not yet freed, in the order started.
    std::vector<std::shared_ptr<RoutineTask>> _tasks;
    /// Those not in a timer queue, in the order started.
    std::vector<RoutineTask*> _awake;
    TimerQueue _gameTimers;
    TimerQueue _realTimers;
    std::uint64_t _started = 0;
    Walk* _walk = nullptr;
    /// Whether a routine may have ended since the last sweep, besides by its owner.
    bool _mayHaveEnded = false;
    std::uint64_t _livesEndedAtSweep = 0;
};
