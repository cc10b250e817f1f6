#pragma once

#include "base/EnumNames.h"

/// What the player's touch is doing on the board.
NAMED_ENUM(eEngineState, SUSPEND, IDLE, NAVIGATE, HOVERINGOBJECT, HOVERINGCREATURE, HOVERING_FLOATING_OBJ, PINCHING);
