#include "board/engine/CampEngine.h"

#include "core/pools/ModulePrefabFactory.h"

ModulePrefabFactory& CampEngine::Mod_PrefabFct() {
    return *Registered()->_modulePrefabFactory;
}

void CampEngine::Construct() {
    _modulePrefabFactory = Object().CreateChild("ModulePrefabFactory").AddComponent<ModulePrefabFactory>();
    _modulePrefabFactory->Construct();
    // TODO(board/engine)
}
