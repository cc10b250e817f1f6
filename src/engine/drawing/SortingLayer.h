#pragma once

#include "base/EnumNames.h"

/// Back to front.
NAMED_ENUM(SortingLayer, BACKGROUND, GROUND, GRID, DEFAULT, EFFECT, OVERLAY);
