#include "events/eventcamp/minievent/ModuleMiniEventManager.h"

#include "board/engine/CampModuleRegistry.h"

REGISTER_CAMP_MODULE(ModuleMiniEventManager, MiniEventManager);
