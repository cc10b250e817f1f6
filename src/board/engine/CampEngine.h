#pragma once

#include "board/engine/ModuleObjectFactory.h"

/// Runs the board of the current camp, and gives access to its modules.
class CampEngine {
public:
    // TODO(board/engine)
    static ModuleObjectFactory& Mod_ObjectFct() {
        static ModuleObjectFactory idle;
        return idle;
    }
};
