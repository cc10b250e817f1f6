#pragma once

#include "engine/scene/Component.h"

/// The floating island that holds the chest of the day.
class ChestIslandManager final : public Component {
public:
    /// The player taps the island.
    void OnClick() {}  // TODO(board/objects)
};
