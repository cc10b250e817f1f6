#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"

/// A controller or clip is shared by making it a template of its own, whose root is a `SharedController` or a
/// `SharedClip`. It is then read once for all its users.
namespace SharedAnimations {

/// The shared controller that the value `controller` names, or else the one written inside the element.
std::shared_ptr<const AnimatorController> ControllerOf(const Properties& properties);
/// The shared clip that the value `clip` names, or else the one written inside the element.
std::shared_ptr<const AnimationClip> ClipOf(const Properties& properties);

}  // namespace SharedAnimations
