#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/input/InputEvent.h"

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen. It is still listed in the frame in which it lifts.
struct Touch {
    std::int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// Since the frame before.
    Vec2 delta{0};
};

/// Two fingers held on the screen.
struct Pinch {
    Vec2 centre;
    /// How far the centre has moved since the frame before.
    Vec2 delta;
    float distance;
    float previousDistance;
};

/// What the player does in the current frame. Positions are screen points: pixels from the bottom left.
///
/// The pointer is the mouse with its left button, or the first finger on an untouched screen. However quick a tap is,
/// its press, its last move and its release each get a frame of their own.
namespace Input {

/// Follows the mouse even while no button is held.
Vec2 PointerPosition();
/// Where the latest press began.
Vec2 PressPosition();
/// How many presses have begun: a count that has moved on says the player has pressed again since.
std::uint64_t PressCount();
bool PointerDown();
/// From the frame of the press up to, but not in, that of the release.
bool PointerHeld();
bool PointerUp();

/// Oldest first. A held mouse button counts as one.
std::span<const Touch> Touches();
/// While there are exactly two touches and neither has ended.
std::optional<Pinch> CurrentPinch();
/// Notches turned in this frame; positive is away from the player.
float Wheel();

bool KeyDown(Key key);
/// As `KeyDown`, and again whenever a held key repeats.
bool KeyTyped(Key key);
bool KeyHeld(Key key);

/// In UTF-8. It was typed before any key that went down in the same frame.
const std::string& TypedText();
/// Tells the device whether a text field is being edited, so that it can offer a keyboard or an input method.
void SetEditingText(bool editing);

}  // namespace Input
