#include "events/passes/weekly/ModuleWeeklyPassManager.h"

#include "board/engine/CampModuleRegistry.h"

REGISTER_CAMP_MODULE(ModuleWeeklyPassManager, WeeklyPassManager);
