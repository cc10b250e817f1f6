#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/World.h"

/// What the functions of `Input` read.
struct InputState {
    Vec2 pointer{0};
    Vec2 pressPosition{0};
    /// Every press so far, mouse or first finger.
    std::uint64_t presses = 0;
    std::optional<std::int64_t> pointerFinger;
    std::vector<Touch> touches;
    float wheel = 0;

    std::set<Key> heldKeys;
    std::set<Key> pressedKeys;
    std::set<Key> releasedKeys;
    std::optional<Key> typedKey;
    std::string typedText;

    const Touch* PointerTouch() const;
};

/// Turns raw events into one state for each frame. An event that would hide an earlier one of the same frame waits for
/// the next, with all those behind it.
class InputSystem final : public WorldSystem {
public:
    static InputSystem& Current() { return World::Current().System<InputSystem>(); }

    InputSystem() : WorldSystem(FramePhase::Input) {}

    void Feed(InputEvent event) { _waiting.push_back(std::move(event)); }
    bool HasWaitingEvents() const { return !_waiting.empty(); }

    const InputState& State() const { return _state; }

    bool IsEditingText() const { return _isEditingText; }
    void SetEditingText(bool editing) { _isEditingText = editing; }

private:
    void Tick() override;
    void ForgetLastFrame();

    // Each gives false when the event has to wait.
    bool Apply(const FingerEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const ReleaseAllEvent& event);

    void BeginTouch(const FingerEvent& event);
    void MoveTouch(Touch& touch, Vec2 position);

    std::deque<InputEvent> _waiting;
    InputState _state;
    bool _isEditingText = false;
};
