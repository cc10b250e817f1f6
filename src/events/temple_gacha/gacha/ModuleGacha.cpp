#include "events/temple_gacha/gacha/ModuleGacha.h"

#include "board/engine/CampModuleRegistry.h"

REGISTER_CAMP_MODULE(ModuleGacha, Gacha);
