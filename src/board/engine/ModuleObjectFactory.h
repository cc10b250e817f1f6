#pragma once

/// Makes and keeps the board's objects.
class ModuleObjectFactory {
public:
    /// The highest level of a chain among the objects on the board; 0 when there is none.
    int GetMaxPossessLevelByChain(int /*chainID*/) const {
        return 0;  // TODO(board/engine)
    }
};
