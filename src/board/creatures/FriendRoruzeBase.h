#pragma once

#include "board/creatures/RoruzeBase.h"

/// The friend who visits the board for a while.
class FriendRoruzeBase final : public RoruzeBase {
public:
    // TODO(board/creatures)
    void InitFirstTarget() {}
};
