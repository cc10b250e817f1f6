#pragma once

#include "engine/scene/Component.h"

/// Marks a part that a notice never lies over while the player sees it: a window's title and close button, which say
/// what is open and how to leave it, and the money bars, which a purchase or a reward is read against.
class KeptInSight final : public Component {};

/// Marks the face of a window: words about the board, which lies behind it, stand clear of it while the player sees it.
class WindowFace final : public Component {};
