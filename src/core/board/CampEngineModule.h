#pragma once

#include "engine/scene/Component.h"

/// One feature of the board. `CampEngine` makes each module once, and takes them all, in a fixed order, through every
/// camp session: a change of camp is `Release` and then `Init` on the same modules.
class CampEngineModule : public Component {
public:
    /// Once, when the module has been made or found.
    virtual void Construct() = 0;
    virtual void Init() = 0;
    /// After every module's `Init`.
    virtual void PostInit() {}
    virtual void OnModuleUpdate(float /*dt*/) {}
    virtual void OnModuleFixedUpdateMe(float /*fdt*/) {}
    /// Before any module's `Release`.
    virtual void PrepareRelease() {}
    virtual void Release() = 0;
    /// Once, when the engine is destroyed.
    virtual void Destroy() = 0;

protected:
    /// Set by `Init`, which does nothing while it is, and cleared by `Release`.
    bool _bInited = false;
};
