#pragma once

#include <functional>
#include <utility>

/// State that outlives the in-process restart: plain singletons and static values. It ends with the application, so
/// that tests can run one application after another.
namespace ProcessState {

/// Runs `cleanUp` at the next `Reset`, before those that were added earlier.
void AtReset(std::function<void()> cleanUp);
/// Call when the world is gone.
void Reset();

}  // namespace ProcessState

/// A static variable that `ProcessState::Reset` puts back to its first value.
template <typename T>
class ProcessValue {
public:
    explicit ProcessValue(T initial = {}) : _value(std::move(initial)) {}

    const T& Get() const { return _value; }
    operator const T&() const { return _value; }

    ProcessValue& operator=(T value) {
        if (!std::exchange(_hasChanged, true)) {
            ProcessState::AtReset([this, initial = _value] {
                _value = initial;
                _hasChanged = false;
            });
        }
        _value = std::move(value);
        return *this;
    }

private:
    T _value;
    bool _hasChanged = false;
};
