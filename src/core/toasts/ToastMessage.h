#pragma once

#include "base/EnumNames.h"
#include "base/Geometry.h"

// TODO(core)
NAMED_ENUM(ToastMessageType, TwoBubbleObject = 4, NotSupportedBubbleType = 6);

/// Shows a short text for a moment, at the centre of the screen or over a point of the board.
class ToastMessage {
public:
    static void Show(ToastMessageType /*type*/, Vec3 /*targetPos*/ = Vec3(0)) {}  // TODO(core)
};
