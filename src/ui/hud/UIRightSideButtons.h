#pragma once

#include "engine/scene/Component.h"

/// The main camp's column of side buttons, with the folding menu of live events.
class UIRightSideButtons : public Component {
public:
    /// Live events need a mission level above this one.
    static constexpr int EVENT_MIN_LEVEL = 13;

    // TODO(ui)
};
