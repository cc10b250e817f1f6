/*
 * Links coroutine frames into chains and records what a started routine waits for. Awaiting a
 * Routine runs its frame at once under the caller's task, and its end passes control back to the
 * caller. Awaiting a Wait notes in the task which frame to resume and when. Once a task is over,
 * its frames stay suspended at their next await.
 */
#include "engine/routines/Routine.h"

#include "base/Guard.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) noexcept {
    const promise_type& promise = frame.promise();
    // The outermost frame has no caller: control returns to whoever resumed it, and an error stays
    // in the promise for await_resume to throw.
    if (!promise.caller) return std::noop_coroutine();
    if (!promise.task->IsOver()) return promise.caller;

    // The caller is never resumed, so an error would otherwise go unseen.
    if (promise.error) Guard("a routine", [&] { std::rethrow_exception(promise.error); });
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    RoutineTask* task = caller.promise().task;
    if (task->IsOver()) return std::noop_coroutine();
    _frame.promise().task = task;
    _frame.promise().caller = caller;
    return _frame;
}

void Routine::await_resume() const {
    if (_frame && _frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

bool Wait::await_suspend(Routine::Frame frame) {
    RoutineTask& task = *frame.promise().task;
    if (task.IsOver()) return true;
    // Giving false goes on without suspending, whatever frames or seconds the wait also names.
    // Asking the condition may itself end the task, which then stays suspended.
    if (condition && condition()) return task.IsOver();

    task.innermost = frame;
    task.point = point;
    // Frames(2) awaited in frame 10 is due in frame 12; with zero frames the wait can end within
    // the same frame.
    task.dueFrame = Time::Frame() + frames;
    task.dueTime = Time::Now() + seconds;
    task.dueRealTime = Time::RealNow() + realSeconds;
    task.condition = std::move(condition);
    task.isAsleep = untilWoken;
    return true;
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    return {.frames = count};
}

Wait EndOfFrame() {
    return {.point = ResumePoint::EndOfFrame};
}

Wait FixedStep() {
    return {.point = ResumePoint::FixedStep};
}

Wait Seconds(double seconds) {
    return {.frames = 1, .seconds = seconds};
}

Wait RealSeconds(double seconds) {
    return {.frames = 1, .realSeconds = seconds};
}

Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && !task->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto task = _task.lock()) task->scheduler->Stop(*task);
}

void RoutineHandle::Wake() {
    if (const auto task = _task.lock()) task->scheduler->Wake(*task);
}

Wait RoutineHandle::operator co_await() const {
    // The copied handle refers to the task only weakly, so waiting does not keep it alive; an
    // empty handle counts as ended.
    return While([handle = *this] { return handle.IsRunning(); });
}

RoutineHandle StartRoutine(OwnedBy owner, Routine routine) {
    return World::Current().Routines().Start(std::move(owner), std::move(routine));
}
