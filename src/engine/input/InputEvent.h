#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "base/EnumNames.h"
#include "base/Geometry.h"

NAMED_ENUM(Key, Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, Shift, Control, Alt, A,
           B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0, Digit1, Digit2, Digit3,
           Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12);

/// A finger, or the mouse with its left button, at a screen point: pixels from the bottom left.
struct FingerEvent {
    enum class Action { Press, Move, Release };
    static constexpr std::int64_t Mouse = -1;

    Action action;
    Vec2 position;
    std::int64_t finger = Mouse;
};

struct WheelEvent {
    /// Positive away from the player.
    float notches;
};

/// A press of a key that is already held is the keyboard's repeat.
struct KeyEvent {
    Key key;
    bool isPress;
};

struct TextEvent {
    std::string text;
};

/// Lets go of every finger and key, as when the window loses the focus.
struct ReleaseAllEvent {};

/// What a window or the play driver reports.
using InputEvent = std::variant<FingerEvent, WheelEvent, KeyEvent, TextEvent, ReleaseAllEvent>;
