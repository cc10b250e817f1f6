#include "engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <ranges>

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
    task->owner.Watch();
    task->routine = std::move(routine);
    task->innermost = task->routine._frame;
    task->innermost.promise().task = task.get();
    task->order = _started++;
    task->scheduler = this;
    _tasks.push_back(task);
    // In the walk before its first step, which may start routines that must come after it.
    _awake.push_back(task.get());
    task->isListed = true;
    Step(*task);
    if (!task->IsWalked()) {
        _awake.erase(std::ranges::find(_awake | std::views::reverse, task.get()).base() - 1);
        task->isListed = false;
    }
    return RoutineHandle(task);
}

void RoutineScheduler::Resume(ResumePoint point) {
    WakeTimers();
    bool hasLeft = false;
    // By index, because a step may start more routines, and wake others into their places.
    Walk walk{.end = _awake.size(), .firstAfter = _started};
    Walk* const outer = std::exchange(_walk, &walk);
    for (; walk.at < walk.end; ++walk.at) {
        RoutineTask& task = *_awake[walk.at];
        // What the task holds first: most tasks wait, and their owners lie elsewhere on the heap.
        if (task.isAsleep || task.point != point || !IsDue(task) || task.IsOver()) continue;

        bool isReady = true;
        if (task.condition && !Guard("a routine's condition", [&] { isReady = task.condition(); })) {
            task.hasEnded = true;
            _mayHaveEnded = true;
        }
        if (!isReady || task.IsOver()) continue;
        Step(task);
        hasLeft = hasLeft || !task.IsWalked();
    }
    _walk = outer;
    if (hasLeft) Unlist();
}

void RoutineScheduler::Unlist() {
    std::erase_if(_awake, [](RoutineTask* task) {
        if (task->IsWalked()) return false;
        task->isListed = false;
        return true;
    });
}

void RoutineScheduler::Step(RoutineTask& task) {
    task.innermost.resume();
    if (!task.routine._frame.done()) return Place(task);
    task.hasEnded = true;
    _mayHaveEnded = true;
    Guard("a routine", [&] { task.routine.await_resume(); });
}

void RoutineScheduler::Stop(RoutineTask& task) {
    task.hasEnded = true;
    _mayHaveEnded = true;
}

void RoutineScheduler::Wake(RoutineTask& task) {
    task.isAsleep = false;
    if (task.isListed || task.isTimed || task.IsOver()) return;

    const auto place =
        std::upper_bound(_awake.begin(), _awake.end(), task.order,
                         [](std::uint64_t order, const RoutineTask* other) { return order < other->order; });
    // One started before the walk began is in what it looks at; the walk stays at its routine.
    if (_walk && task.order < _walk->firstAfter) {
        if (static_cast<std::size_t>(place - _awake.begin()) <= _walk->at) ++_walk->at;
        ++_walk->end;
    }
    _awake.insert(place, &task);
    task.isListed = true;
}

void RoutineScheduler::Place(RoutineTask& task) {
    if (task.IsOver()) return;
    if (task.dueTime > Time::Now() + Slack) {
        Push(_gameTimers, task.dueTime, task);
    } else if (task.dueRealTime > Time::RealNow() + Slack) {
        Push(_realTimers, task.dueRealTime, task);
    }
}

void RoutineScheduler::Push(TimerQueue& queue, double due, RoutineTask& task) {
    task.isTimed = true;
    queue.push_back({due, &task});
    std::ranges::push_heap(queue, IsLater);
}

bool RoutineScheduler::IsLater(const Timer& a, const Timer& b) {
    return a.due > b.due;
}

void RoutineScheduler::PopDue(TimerQueue& queue, double now, std::vector<RoutineTask*>& due) {
    while (!queue.empty() && queue.front().due <= now) {
        std::ranges::pop_heap(queue, IsLater);
        due.push_back(queue.back().task);
        queue.pop_back();
    }
}

void RoutineScheduler::WakeTimers() {
    std::vector<RoutineTask*> due;
    PopDue(_gameTimers, Time::Now() + Slack, due);
    PopDue(_realTimers, Time::RealNow() + Slack, due);
    if (due.empty()) return;

    // A routine may wait by both clocks: it rejoins the walk once neither has its time to come. Each goes in at its
    // place by a search, which looks at few of the walk's routines; a merge would look at every one.
    std::ranges::sort(due, {}, &RoutineTask::order);
    auto place = _awake.begin();
    for (RoutineTask* task : due) {
        task->isTimed = false;
        Place(*task);
        if (!task->IsWalked()) continue;
        task->isListed = true;
        place = _awake.insert(
            std::upper_bound(place, _awake.end(), task->order,
                             [](std::uint64_t order, const RoutineTask* other) { return order < other->order; }),
            task);
    }
}

void RoutineScheduler::Sweep() {
    const std::uint64_t livesEnded = Owner::WatchedLivesEnded();
    if (!_mayHaveEnded && livesEnded == _livesEndedAtSweep) return;
    _mayHaveEnded = false;
    _livesEndedAtSweep = livesEnded;

    // Freeing a frame runs the destructors of its locals, which may start routines: take the tasks out first.
    std::vector<std::shared_ptr<RoutineTask>> over;
    bool wasTimed = false;
    for (auto& task : _tasks) {
        if (!task->IsOver()) continue;
        wasTimed = wasTimed || task->isTimed;
        over.push_back(std::move(task));
    }
    if (over.empty()) return;

    std::erase(_tasks, nullptr);
    const auto isOver = [](const RoutineTask* task) { return task->IsOver(); };
    std::erase_if(_awake, isOver);
    if (!wasTimed) return;
    for (TimerQueue* queue : {&_gameTimers, &_realTimers}) {
        std::erase_if(*queue, [&](const Timer& timer) { return isOver(timer.task); });
        std::ranges::make_heap(*queue, IsLater);
    }
}

void RoutineScheduler::StopAll() {
    for (const auto& task : _tasks) Stop(*task);
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(std::ranges::count_if(_tasks, [](const auto& task) { return !task->IsOver(); }));
}
