#pragma once

#include "base/EnumNames.h"

/// What a board object tells its listeners about itself.
NAMED_ENUM(EVT_OBJECT, UNKNOWN, SELECTED, DRAG_BEGIN, MERGED, SOLD, BUBBLED, UNBUBBLED, TERMINATED, MOVED, DISCARD,
           STORED, UNSTORED);
