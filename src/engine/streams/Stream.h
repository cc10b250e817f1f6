#pragma once

// A stream is a recipe for values that arrive over time. Nothing happens until it is subscribed to, and each
// subscription runs the recipe anew:
//
//     Streams::Interval(1, FirstTick::AtOnce).TakeWhile([this] { return IsOpen(); }).Subscribe(this, &Shop::ShowTime);
//
// Values arrive synchronously. A subscription ends with its owner, by `Dispose`, or when the stream completes.
// Handlers and conditions may leave out the value.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "base/Callback.h"
#include "engine/streams/Subscription.h"

/// The value of a stream that only says "now".
struct Unit {
    friend bool operator==(Unit, Unit) = default;
};

enum class TimeBase { Game, Real };

namespace StreamDetail {

/// Calls `step` once a frame until it gives false or throws.
void Poll(std::function<bool()> step);
double Now(TimeBase base);
bool HasCome(double time, TimeBase base);

template <typename Function, typename T>
decltype(auto) Call(Function& function, const T& value) {
    if constexpr (std::invocable<Function&, const T&>) {
        return function(value);
    } else {
        return function();
    }
}

}  // namespace StreamDetail

/// Where a stream sends its values. Once it is closed it takes no more, and its source may forget it.
template <typename T>
class Sink {
public:
    Sink(std::function<bool()> isWanted, std::function<void(const T&)> next, std::function<void()> complete)
        : _state(std::make_shared<State>(State{std::move(isWanted), std::move(next), std::move(complete)})) {}

    bool IsOpen() const { return !_state->isComplete && _state->isWanted(); }

    void Next(const T& value) const {
        if (IsOpen()) _state->next(value);
    }

    void Complete() const {
        if (!IsOpen()) return;
        _state->isComplete = true;
        _state->complete();
    }

    /// A sink for an earlier stage: it closes with this one, and passes its completion on.
    template <typename Earlier>
    Sink<Earlier> Feeder(std::function<void(const Earlier&)> next) const {
        return {[*this] { return IsOpen(); }, std::move(next), [*this] { Complete(); }};
    }

private:
    struct State {
        std::function<bool()> isWanted;
        std::function<void(const T&)> next;
        std::function<void()> complete;
        bool isComplete = false;
    };

    std::shared_ptr<State> _state;
};

/// Values over time, and the operators that make other streams of them.
template <typename T = Unit>
class Stream {
public:
    explicit Stream(std::function<void(Sink<T>)> connect) : _connect(std::move(connect)) {}

    /// The handler takes nothing, the value, or the value and its own `Subscription`, which it can thus dispose even
    /// before this call has returned.
    template <typename Handler>
        requires(!std::is_member_function_pointer_v<Handler>)
    Subscription Subscribe(OwnedBy owner, Handler handler, Callback<> onComplete = nullptr) const {
        const Subscription subscription(std::move(owner));
        const auto next = [=](const T& value) mutable {
            if constexpr (std::invocable<Handler&, const T&, Subscription>) {
                handler(value, subscription);
            } else {
                StreamDetail::Call(handler, value);
            }
        };
        const auto complete = [subscription, onComplete = std::move(onComplete)] {
            subscription.Dispose();
            onComplete();
        };
        Connect({[=] { return subscription.IsActive(); }, next, complete});
        return subscription;
    }

    template <std::derived_from<Owner> Listener, typename Method>
        requires std::is_member_function_pointer_v<Method>
    Subscription Subscribe(Listener* listener, Method method, Callback<> onComplete = nullptr) const {
        return Subscribe(OwnedBy(listener), std::bind_front(method, listener), std::move(onComplete));
    }

    void Connect(Sink<T> sink) const { _connect(std::move(sink)); }

    template <typename Condition>
    Stream Where(Condition condition) const {
        return Through<T>([=](const T& value, const Sink<T>& out) mutable {
            if (StreamDetail::Call(condition, value)) out.Next(value);
        });
    }

    template <typename Function>
    auto Select(Function function) const {
        using Result = std::decay_t<decltype(StreamDetail::Call(function, std::declval<T>()))>;
        return Through<Result>(
            [=](const T& value, const Sink<Result>& out) mutable { out.Next(StreamDetail::Call(function, value)); });
    }

    /// Completes at the first value that fails the condition, without passing it on.
    template <typename Condition>
    Stream TakeWhile(Condition condition) const {
        return Through<T>([=](const T& value, const Sink<T>& out) mutable {
            StreamDetail::Call(condition, value) ? out.Next(value) : out.Complete();
        });
    }

    Stream Skip(int count) const {
        return Where([count, seen = std::int64_t{0}]() mutable { return ++seen > count; });
    }

    /// Leaves out a value that equals the one before.
    Stream Distinct() const {
        return Where(
            [last = std::optional<T>()](const T& value) mutable { return std::exchange(last, value) != value; });
    }

    /// Each value but the first, after the one before it.
    Stream<std::pair<T, T>> Pairwise() const {
        using Pair = std::pair<T, T>;
        return Through<Pair>([last = std::optional<T>()](const T& value, const Sink<Pair>& out) mutable {
            if (const auto previous = std::exchange(last, value)) out.Next({*previous, value});
        });
    }

    /// Passes a value on once no other has followed it for this long. One that still waits at completion is dropped.
    Stream Debounce(double seconds, TimeBase base = TimeBase::Game) const {
        return Through<T>([=, newest = std::shared_ptr<T>()](const T& value, const Sink<T>& out) mutable {
            newest = std::make_shared<T>(value);
            StreamDetail::Poll([=, waiting = std::weak_ptr(newest), due = StreamDetail::Now(base) + seconds] {
                if (waiting.expired() || !out.IsOpen()) return false;
                if (!StreamDetail::HasCome(due, base)) return true;
                out.Next(*waiting.lock());
                return false;
            });
        });
    }

    /// The latest of both, whenever either has a new value and both have had one. Completes with either.
    template <typename Other>
    Stream<std::pair<T, Other>> CombineLatest(const Stream<Other>& other) const {
        using Pair = std::pair<T, Other>;
        return Stream<Pair>([first = *this, other](const Sink<Pair>& out) {
            const auto latest = std::make_shared<std::pair<std::optional<T>, std::optional<Other>>>();
            const auto report = [=] {
                if (latest->first && latest->second) out.Next({*latest->first, *latest->second});
            };
            first.Connect(out.template Feeder<T>([=](const T& value) {
                latest->first.emplace(value);
                report();
            }));
            other.Connect(out.template Feeder<Other>([=](const Other& value) {
                latest->second.emplace(value);
                report();
            }));
        });
    }

private:
    /// Each subscription gets its own copy of `stage`, and so of what that remembers.
    template <typename Result, typename Stage>
    Stream<Result> Through(Stage stage) const {
        return Stream<Result>([source = *this, stage = std::move(stage)](const Sink<Result>& out) {
            source.Connect(out.template Feeder<T>([out, stage = stage](const T& value) mutable { stage(value, out); }));
        });
    }

    std::function<void(Sink<T>)> _connect;
};
