#include "rewards/inventory/ModuleInventory.h"

#include "board/engine/CampModuleRegistry.h"

REGISTER_CAMP_MODULE(ModuleInventory, Inventory);
