#pragma once

#include "engine/scene/Component.h"

/// Marks a part that a notice never lies over while the player sees it: a window's title and close button, which say
/// what is open and how to leave it, the money bars, which a purchase or a reward is read against, and a lesson page's
/// picture, which is what the page explains with.
class KeptInSight final : public Component {};

/// Marks small print that is read before a press, as what a button does besides the plain: a notice that answers a
/// press may lie over it, for by then it has been read, and would otherwise be pushed over the words of the rest.
class ReadBeforeThePress final : public Component {};
