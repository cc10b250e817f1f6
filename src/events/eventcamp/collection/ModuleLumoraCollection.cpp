#include "events/eventcamp/collection/ModuleLumoraCollection.h"

#include "board/engine/CampModuleRegistry.h"

REGISTER_CAMP_MODULE(ModuleLumoraCollection, LumoraCollection);
