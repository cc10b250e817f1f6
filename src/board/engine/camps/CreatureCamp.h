#pragma once

/// The grid of the creature camp.
class CreatureCamp {
public:
    // TODO(board/engine)
    void SendAccumulatedAppEvent() {}
};
