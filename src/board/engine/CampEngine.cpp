#include "board/engine/CampEngine.h"

#include "core/pools/ModulePrefabFactory.h"

ModulePrefabFactory& CampEngine::Mod_PrefabFct() {
    return *Registered()->_modulePrefabFactory;
}
