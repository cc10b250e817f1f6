#include "engine/routines/RoutineScheduler.h"

#include <algorithm>

#include "base/Guard.h"
#include "engine/scene/Time.h"

namespace {

/// Frame lengths do not add up exactly; without this slack a wait of one second could take a frame too many.
constexpr double Slack = 1e-6;

bool IsDue(const RoutineTask& task) {
    return Time::Frame() >= task.dueFrame && Time::Now() + Slack >= task.dueTime &&
           Time::RealNow() + Slack >= task.dueRealTime;
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Lifetime owner, Routine routine) {
    if (!owner.IsAlive() || !routine._frame) return {};

    const auto task = std::make_shared<RoutineTask>();
    task->owner = std::move(owner);
    task->routine = std::move(routine);
    task->innermost = task->routine._frame;
    task->innermost.promise().task = task.get();
    _tasks.push_back(task);
    Step(*task);
    return RoutineHandle(task);
}

void RoutineScheduler::Resume(ResumePoint point) {
    // By index, because a step may start more routines.
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        RoutineTask& task = *_tasks[i];
        // What the task holds first: most tasks wait, and their owners lie elsewhere on the heap.
        if (task.isAsleep || task.point != point || !IsDue(task) || task.IsOver()) continue;

        bool isReady = true;
        if (task.condition && !Guard("a routine's condition", [&] { isReady = task.condition(); })) {
            task.hasEnded = true;
        }
        if (isReady && !task.IsOver()) Step(task);
    }
}

void RoutineScheduler::Step(RoutineTask& task) {
    task.innermost.resume();
    if (!task.routine._frame.done()) return;
    task.hasEnded = true;
    Guard("a routine", [&] { task.routine.await_resume(); });
}

void RoutineScheduler::Sweep() {
    // Freeing a frame runs the destructors of its locals, which may start routines: take the tasks out first.
    std::vector<std::shared_ptr<RoutineTask>> over;
    for (auto& task : _tasks) {
        if (task->IsOver()) over.push_back(std::move(task));
    }
    std::erase(_tasks, nullptr);
}

void RoutineScheduler::StopAll() {
    for (const auto& task : _tasks) task->hasEnded = true;
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(std::ranges::count_if(_tasks, [](const auto& task) { return !task->IsOver(); }));
}
