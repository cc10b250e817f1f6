#include "events/passes/attendance/ModuleAttendance.h"

#include "board/engine/CampModuleRegistry.h"

REGISTER_CAMP_MODULE(ModuleAttendance, Attendance);
