#include "shop/offers/ModuleBlackFriday.h"

#include "board/engine/CampModuleRegistry.h"

REGISTER_CAMP_MODULE(ModuleBlackFriday, BlackFriday);
