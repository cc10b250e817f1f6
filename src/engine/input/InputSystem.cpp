/*
 * Turns queued input events into a state that holds still for a frame. Each tick first clears what
 * belonged to the last frame, then applies events from the front of the queue until one gives
 * false. That one stays in front and is tried again in the next tick, so the order of events is
 * kept.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

const Touch* InputState::PointerTouch() const {
    const auto touch = std::ranges::find(touches, pointerFinger, &Touch::finger);
    return touch == touches.end() ? nullptr : &*touch;
}

void InputSystem::Tick() {
    ForgetLastFrame();
    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!_waiting.empty() && std::visit(apply, _waiting.front())) _waiting.pop_front();
}

void InputSystem::ForgetLastFrame() {
    // Ended touches must go before the loop, which would turn them back into Stationary ones.
    std::erase_if(_state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : _state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    // Fingers still down do not inherit the pointer: BeginTouch gives it out only when no touch is
    // listed.
    if (!_state.PointerTouch()) _state.pointerFinger.reset();
    _state.wheel = 0;
    _state.pressedKeys.clear();
    _state.releasedKeys.clear();
    _state.typedKey.reset();
    _state.typedText.clear();
}

bool InputSystem::Apply(const FingerEvent& event) {
    using enum FingerEvent::Action;
    const auto touch = std::ranges::find(_state.touches, event.finger, &Touch::finger);
    if (touch == _state.touches.end()) {
        // It may become the pointer once the fingers that have just lifted are gone.
        if (std::ranges::count(_state.touches, TouchPhase::Ended, &Touch::phase) > 0) return false;
        if (event.action == Press) {
            BeginTouch(event);
        } else if (event.action == Move && _state.touches.empty()) {
            _state.pointer = event.position;
        }
        return true;
    }

    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    MoveTouch(*touch, event.position);
    if (event.action != Release) return true;
    // The release brought a move or follows one in this frame, so it waits. If a touch at x 10 is
    // released at x 15, this tick shows it Moved with a delta of 5; the next finds the position
    // unchanged and ends it.
    if (touch->phase == TouchPhase::Moved) return false;
    touch->phase = TouchPhase::Ended;
    return true;
}

void InputSystem::BeginTouch(const FingerEvent& event) {
    if (_state.touches.empty()) {
        _state.pointerFinger = event.finger;
        _state.pointer = _state.pressPosition = event.position;
        ++_state.presses;
    }
    _state.touches.push_back({.finger = event.finger, .position = event.position});
}

void InputSystem::MoveTouch(Touch& touch, Vec2 position) {
    if (position == touch.position) return;
    touch.phase = TouchPhase::Moved;
    touch.delta += position - touch.position;
    touch.position = position;
    if (touch.finger == _state.pointerFinger) _state.pointer = position;
}

bool InputSystem::Apply(const WheelEvent& event) {
    _state.wheel += event.notches;
    return true;
}

bool InputSystem::Apply(const KeyEvent& event) {
    if (!event.isPress) {
        // A key pressed and let go within one frame stays held for that frame, and its release
        // waits for the next.
        if (_state.pressedKeys.contains(event.key)) return false;
        if (_state.heldKeys.erase(event.key) > 0) _state.releasedKeys.insert(event.key);
        return true;
    }
    if (_state.typedKey || _state.releasedKeys.contains(event.key)) return false;
    _state.typedKey = event.key;
    // A repeat finds the key already held, so it counts as typed but not as pressed anew.
    if (_state.heldKeys.insert(event.key).second) _state.pressedKeys.insert(event.key);
    return true;
}

bool InputSystem::Apply(const TextEvent& event) {
    if (_state.typedKey) return false;
    _state.typedText += event.text;
    return true;
}

bool InputSystem::Apply(const ReleaseAllEvent&) {
    // Each key press sets typedKey, so this one check covers the keys that went down in this
    // frame.
    if (_state.typedKey || std::ranges::count(_state.touches, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : _state.touches) touch.phase = TouchPhase::Ended;
    _state.releasedKeys.merge(_state.heldKeys);
    _state.heldKeys.clear();
    return true;
}
