#pragma once

#include "engine/scene/Component.h"

/// Marks a part that a notice never lies over while the player sees it: a window's title and close button, which say
/// what is open and how to leave it, and the money bars, which a purchase or a reward is read against.
class KeptInSight final : public Component {};
