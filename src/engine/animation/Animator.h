#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "engine/animation/AnimatedPart.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

/// Plays a controller's clips on the parts of its object, seen or not. Names that the controller lacks are ignored.
///
/// Leaving a state puts back what its clip changed. Disabling the animator freezes the pose. Deactivating its object
/// returns it to the start of the default state and drops the triggers; the bools stay until the object is pooled.
///
/// Properties: `controller`, the name of a shared one; or states and transitions written inside.
class Animator final : public Component {
public:
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const { return _trueFlags.contains(name); }

    /// From the start, also when it is the current state.
    void Play(std::string_view state);
    bool HasState(std::string_view state) const { return _controller && _controller->FindState(state); }
    std::string_view StateName() const;

    /// How many lengths of the current clip have gone by; 0 while a trigger is about to change the state. It reads at
    /// least 1 for a frame before a transition at the clip's end is taken.
    float NormalizedTime() const;

    /// To be called by what changes one of the animated parts on its own, as a layout fitting a resized screen does:
    /// the clip that is showing takes the change up, rather than undoing it with its next pose, and leaving its state
    /// keeps it too.
    void TakeUpChangeTo(const SceneObject& part);

    /// Each event once and in order, however long the frame. A listener that changes the state ends the old one's.
    Signal<const AnimationEvent&> OnEvent;

private:
    friend class AnimationSystem;
    using Transition = AnimatorController::Transition;

    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRecycle() override;

    const AnimationClip& Clip() const { return *_controller->states[_state].clip; }
    double Passes() const;
    bool Holds(const Transition& transition) const;
    const Transition* NextTransition() const;

    void Tick(double seconds);
    void TakeTransitions();
    void Enter(size_t state);
    void Reset();
    void Pose();
    void SendEvents();

    std::shared_ptr<const AnimatorController> _controller;
    /// For each state, one for each track of its clip.
    std::vector<std::vector<AnimatedPart>> _parts;
    std::set<std::string, std::less<>> _triggers;
    std::set<std::string, std::less<>> _trueFlags;

    size_t _state = 0;
    double _time = 0;
    bool _isAtEnd = false;
    /// Counts through the passes of a looping clip.
    size_t _eventsSent = 0;
    /// Lasts while the animator is on the world's list.
    std::optional<Owner> _ticking;
};
