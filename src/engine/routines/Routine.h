#pragma once

// Routines are coroutines that run on the main loop, a step at a time.
//
// The first step runs inside the call that starts a routine. It ends by returning, by an exception (logged and
// counted), by `RoutineHandle::Stop`, or with its owner. A routine may stop itself or destroy its owner in mid-step:
// it then runs on to its next `co_await` and is never resumed.
//
// A routine outlives the call that made it, so it takes its parameters by value, never by reference or view.

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "base/Owner.h"

struct RoutineTask;

/// The result of a coroutine function. Start it with `StartRoutine`, or `co_await` it to run it as part of another.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineTask* task = nullptr;
        Frame caller;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    /// Makes a routine of a lambda, keeping its captures alive for as long as the routine.
    template <std::invocable Function>
    static Routine From(Function function) {
        co_await function();
    }

    bool await_ready() const { return !_frame; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// The points in a frame at which routines resume.
enum class ResumePoint { FixedStep, Update, EndOfFrame };

/// What a routine is waiting for. Made by the functions below.
struct [[nodiscard]] Wait {
    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame frame);
    /// A wait that is kept and awaited again is left as it was.
    bool await_suspend(Routine::Frame frame) const { return Wait(*this).await_suspend(frame); }
    void await_resume() const {}

    ResumePoint point = ResumePoint::Update;
    int frames = 0;
    double seconds = 0;
    double realSeconds = 0;
    std::function<bool()> condition;
    /// For a condition that only an event can make true: not asked at all until `RoutineHandle::Wake`, and then as
    /// the rest of the wait says.
    bool untilWoken = false;
};

Wait NextFrame();
Wait Frames(int count);
Wait EndOfFrame();
Wait FixedStep();
/// Game time, which stands still in the background. Takes at least one frame.
Wait Seconds(double seconds);
/// Real time. Takes at least one frame.
Wait RealSeconds(double seconds);
/// Asks once a frame; goes straight on when the condition already holds.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// A started routine. Dropping the handle leaves it running; `co_await` waits until it has ended in any way.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop();
    /// Ends a wait made `untilWoken`, so that it is asked again from the scheduler's next pass on.
    void Wake();
    Wait operator co_await() const;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

    std::weak_ptr<RoutineTask> _task;
};

/// Starts a routine that ends with `owner`. A component uses its own `StartRoutine`, which also ends on deactivation.
RoutineHandle StartRoutine(OwnedBy owner, Routine routine);
