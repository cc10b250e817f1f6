#include "events/temple_gacha/temple/ModuleAncientTemple.h"

#include "board/engine/CampModuleRegistry.h"

REGISTER_CAMP_MODULE(ModuleAncientTemple, AncientTemple);
