#pragma once

#include "board/engine/ModuleCampManager.h"
#include "board/engine/ModuleObjectFactory.h"
#include "core/SingletonForGameObject.h"

class CampCell;
class ModulePrefabFactory;

/// Runs the board of the current camp, and gives access to its modules.
class CampEngine : public SingletonForGameObject<CampEngine> {
public:
    // TODO(board/engine)
    static ModuleObjectFactory& Mod_ObjectFct() {
        static ModuleObjectFactory idle;
        return idle;
    }
    static ModuleCampManager& Mod_CampMgr() {
        static ModuleCampManager idle;
        return idle;
    }
    static ModulePrefabFactory& Mod_PrefabFct();

    /// Each showing popup holds one suspension of the board's touch handling. Popups also show while there is no board.
    static void SetStateSuspend() {}      // TODO(board/engine)
    static void SetStateUnsuspended() {}  // TODO(board/engine)
    static bool IsShowAngel() {
        return false;  // TODO(board/engine)
    }

    /// A cell of the current camp; null outside its grid.
    static CampCell* GetCampCell(int /*x*/, int /*y*/) { return nullptr; }  // TODO(board/engine)

    /// Makes the modules.
    void Construct();

private:
    Handle<ModulePrefabFactory> _modulePrefabFactory;
};
