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
};

/// Resumes the world's routines in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Lifetime owner, Routine routine);
    void Resume(ResumePoint point);
    /// Frees the routines that are over. Never called during a step, so a running frame is never freed.
    void Sweep();
    void StopAll();
    int RunningCount() const;

private:
    static void Step(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> _tasks;
};
