#pragma once

#include "board/engine/ModuleObjectFactory.h"
#include "core/SingletonForGameObject.h"

class ModulePrefabFactory;

/// Runs the board of the current camp, and gives access to its modules.
class CampEngine : public SingletonForGameObject<CampEngine> {
public:
    // TODO(board/engine)
    static ModuleObjectFactory& Mod_ObjectFct() {
        static ModuleObjectFactory idle;
        return idle;
    }
    static ModulePrefabFactory& Mod_PrefabFct();

private:
    Handle<ModulePrefabFactory> _modulePrefabFactory;
};
