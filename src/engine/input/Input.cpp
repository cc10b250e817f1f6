/*
 * Answers questions about the player's input in the current frame from the state that the current
 * world's input system holds. The queries keep nothing of their own, so their answers change when
 * that system ticks. The touches and the typed text are handed out as views into that state, not
 * copies; only the editing flag goes the other way.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace {

const InputState& State() {
    return InputSystem::Current().State();
}

bool IsPointerIn(TouchPhase phase) {
    const Touch* touch = State().PointerTouch();
    return touch && touch->phase == phase;
}

}  // namespace

Vec2 Input::PointerPosition() {
    return State().pointer;
}

Vec2 Input::PressPosition() {
    return State().pressPosition;
}

std::uint64_t Input::PressCount() {
    return State().presses;
}

bool Input::PointerDown() {
    return IsPointerIn(TouchPhase::Began);
}

bool Input::PointerHeld() {
    return State().PointerTouch() && !PointerUp();
}

bool Input::PointerUp() {
    return IsPointerIn(TouchPhase::Ended);
}

std::span<const Touch> Input::Touches() {
    return State().touches;
}

std::optional<Pinch> Input::CurrentPinch() {
    const std::span<const Touch> touches = Touches();
    if (touches.size() != 2) return std::nullopt;
    const Touch& a = touches[0];
    const Touch& b = touches[1];
    if (a.phase == TouchPhase::Ended || b.phase == TouchPhase::Ended) return std::nullopt;
    // A position less its delta is where that finger was a frame ago. Fingers now at x 0 and 100
    // with deltas -10 and 10 were at 10 and 90, which gives a distance of 100 and a
    // previousDistance of 80.
    return Pinch{.centre = (a.position + b.position) / 2.0f,
                 .delta = (a.delta + b.delta) / 2.0f,
                 .distance = glm::distance(a.position, b.position),
                 .previousDistance = glm::distance(a.position - a.delta, b.position - b.delta)};
}

float Input::Wheel() {
    return State().wheel;
}

bool Input::KeyDown(Key key) {
    return State().pressedKeys.contains(key);
}

bool Input::KeyTyped(Key key) {
    return State().typedKey == key;
}

bool Input::KeyHeld(Key key) {
    return State().heldKeys.contains(key);
}

const std::string& Input::TypedText() {
    return State().typedText;
}

void Input::SetEditingText(bool editing) {
    InputSystem::Current().SetEditingText(editing);
}
