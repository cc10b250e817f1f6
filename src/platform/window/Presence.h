#pragma once

#include "base/Signal.h"

/// Decides what the game is told when the player leaves the window and comes back. A desktop reports one switch of
/// window in several steps (minimising also takes the focus away); the game hears one notice on leaving, and its
/// counterpart on return.
class Presence {
public:
    /// `now` is in seconds, from any start.
    void Observe(bool hasFocus, bool isMinimised, double now);
    bool IsPaused() const { return _state == State::Paused; }

    Signal<bool> OnFocus;
    Signal<bool> OnPause;

private:
    enum class State { Present, Leaving, Unfocused, Paused };

    State _state = State::Present;
    double _leftAt = 0;
};
