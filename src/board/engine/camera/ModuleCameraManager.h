#pragma once

#include "board/engine/CampEngineModule.h"

/// The world camera.
class ModuleCameraManager final : public CampEngineModule {
public:
    // TODO(board/engine)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    /// The nearest point inside the camp's bounds.
    Vec3 GetClampToCampBoundary(Vec3 world) const { return world; }
    bool IsPinching() const { return false; }
    /// Scrolls while the pointer stays near an edge of the screen during a drag.
    void CheckAndMoveEdge() {}
};
