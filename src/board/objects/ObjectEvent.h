#pragma once

#include "base/EnumNames.h"

/// What a board object tells its listeners about itself.
NAMED_ENUM(EVT_OBJECT, UNKNOWN, SELECTED, DRAG_BEGIN, MERGED, SOLD, BUBBLED, UNBUBBLED, TERMINATED, MOVED, DISCARD,
           STORED, UNSTORED);

/// The events on which the selection panels close: the object merged away, bubbled or removed.
constexpr bool EndsSelection(EVT_OBJECT event) {
    return event == EVT_OBJECT::MERGED || event == EVT_OBJECT::BUBBLED || event == EVT_OBJECT::TERMINATED;
}
