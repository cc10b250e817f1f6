#include "platform/window/Presence.h"

namespace {

/// How long a loss of focus is held back, in case it is the start of a minimising.
constexpr double GraceSeconds = 0.3;

}  // namespace

void Presence::Observe(bool hasFocus, bool isMinimised, double now) {
    if (_state == State::Paused) {
        if (isMinimised) return;
        _state = State::Present;
        OnPause.Emit(false);
    } else if (_state == State::Unfocused) {
        if (isMinimised || !hasFocus) return;
        _state = State::Present;
        OnFocus.Emit(true);
    } else if (isMinimised) {
        _state = State::Paused;
        OnPause.Emit(true);
    } else if (hasFocus) {
        _state = State::Present;
    } else if (_state == State::Present) {
        _state = State::Leaving;
        _leftAt = now;
    } else if (now - _leftAt >= GraceSeconds) {
        _state = State::Unfocused;
        OnFocus.Emit(false);
    }
}
