#pragma once

#include "base/EnumNames.h"

/// The kinds of reward that a mail item or a customer-service entry gives; its index means something of the kind.
NAMED_ENUM(E_CsInfoType, DIAMONDPACK = 0, PREMIUMLAND, FIREFLYBOX, OBJECT, PREMIUMDIAMONDPASS, DIAMONDPASS_PROGRESS,
           EVENT_OBJECT, EVENT_UNLOCK_AREA, CREATURE_PREMIUMLAND, CREATURE_OBJECT, CREATURE, GACHACURRENCY,
           ANCIENT_TEMPLE, PREMIUMWEEKLYPASS, LUMORACOLLECTION);
