#include "rewards/mail/ModuleMail.h"

#include "board/engine/CampModuleRegistry.h"

REGISTER_CAMP_MODULE(ModuleMail, Mail);
