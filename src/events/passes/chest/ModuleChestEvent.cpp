#include "events/passes/chest/ModuleChestEvent.h"

#include "board/engine/CampModuleRegistry.h"

REGISTER_CAMP_MODULE(ModuleChestEvent, ChestEvent);
