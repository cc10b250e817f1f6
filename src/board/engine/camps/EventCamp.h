#pragma once

#include "board/engine/camps/CampBase.h"

/// The grid of the running event's camp. Without an event it has no cells.
class EventCamp final : public CampBase {
public:
    EventCamp();
};
