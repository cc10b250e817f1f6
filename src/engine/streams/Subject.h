#pragma once

#include <vector>

#include "engine/streams/Stream.h"

namespace StreamDetail {

/// The subscribers of a subject or a reactive value.
template <typename T>
struct Audience {
    void Add(Sink<T> sink) {
        std::erase_if(sinks, [](const Sink<T>& old) { return !old.IsOpen(); });
        sinks.push_back(std::move(sink));
    }

    /// Works on copies, since a handler may subscribe, change the value or destroy its source.
    void Tell(T value) const {  // NOLINT(performance-unnecessary-value-param): see above
        for (const Sink<T>& sink : std::vector(sinks)) sink.Next(value);
    }

    void Close() {
        sinks.clear();
        isClosed = true;
    }

    std::vector<Sink<T>> sinks;
    /// What a new subscriber is told at once.
    std::optional<T> current;
    bool isClosed = false;
};

/// A stream that is fed by hand. Streams made from it may outlive it, and then stay silent.
template <typename T>
class Source : public Stream<T> {
public:
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() { Dispose(); }

    /// Drops all subscribers. Later ones are told nothing.
    void Dispose() { _audience->Close(); }

protected:
    Source() : Source(std::make_shared<Audience<T>>()) {}

    Audience<T>& Listeners() const { return *_audience; }

private:
    explicit Source(std::shared_ptr<Audience<T>> audience)
        : Stream<T>([audience](const Sink<T>& sink) {
              if (audience->isClosed) return;
              audience->Add(sink);
              if (const std::optional<T> current = audience->current) sink.Next(*current);
          }),
          _audience(std::move(audience)) {}

    std::shared_ptr<Audience<T>> _audience;
};

}  // namespace StreamDetail

/// A stream of the values that it is given from now on.
template <typename T = Unit>
class Subject final : public StreamDetail::Source<T> {
public:
    void OnNext(T value = {}) const { this->Listeners().Tell(std::move(value)); }
};

/// A value that reports itself to each new subscriber, and then whenever it changes.
template <typename T>
class ReactiveValue final : public StreamDetail::Source<T> {
public:
    explicit ReactiveValue(T value = {}) { this->Listeners().current.emplace(std::move(value)); }

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the constructor sets it, and nothing resets it.
    const T& Value() const { return *this->Listeners().current; }

    void SetValue(T value) {
        if (value != Value()) SetValueAndForceNotify(std::move(value));
    }

    void SetValueAndForceNotify(T value) {
        this->Listeners().current.emplace(value);
        this->Listeners().Tell(std::move(value));
    }
};
