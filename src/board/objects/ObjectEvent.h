#pragma once

#include "base/EnumNames.h"

/// What a board object tells its listeners about itself.
NAMED_ENUM(EVT_OBJECT, UNKNOWN, SELECTED, DRAG_BEGIN, MERGED, SOLD, BUBBLED, UNBUBBLED, TERMINATED, MOVED, DISCARD,
           STORED, UNSTORED);

/// The object is no longer where the player picked it: merged away, bubbled or removed. What shows it must close.
constexpr bool EndsSelection(EVT_OBJECT event) {
    return event == EVT_OBJECT::MERGED || event == EVT_OBJECT::BUBBLED || event == EVT_OBJECT::TERMINATED;
}
