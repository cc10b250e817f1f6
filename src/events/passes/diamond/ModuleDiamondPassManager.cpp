#include "events/passes/diamond/ModuleDiamondPassManager.h"

#include "board/engine/CampModuleRegistry.h"

REGISTER_CAMP_MODULE(ModuleDiamondPassManager, DiamondPassManager);
