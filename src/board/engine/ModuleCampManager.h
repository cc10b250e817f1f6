#pragma once

/// Builds the current camp and opens its areas.
class ModuleCampManager {
public:
    // TODO(board/engine)
    /// False when the area was open already.
    bool OpenCampArea(int /*areaID*/, int /*snowflakeCount*/) { return false; }
};
