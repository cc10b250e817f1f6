#pragma once

#include <string_view>

#include "engine/animation/Animator.h"

namespace AnimationPlayer {

/// Enables the animator and plays a state from its start; nothing while its object is inactive.
inline void PlayMecanim(Animator& animator, std::string_view state) {
    if (!animator.Object().IsActive()) return;
    animator.SetEnabled(true);
    animator.Play(state);
}

}  // namespace AnimationPlayer
