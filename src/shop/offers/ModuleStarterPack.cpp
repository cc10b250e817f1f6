#include "shop/offers/ModuleStarterPack.h"

#include "board/engine/CampModuleRegistry.h"

REGISTER_CAMP_MODULE(ModuleStarterPack, StarterPack);
