#pragma once

#include "base/EnumNames.h"

/// Where temple keys came from.
NAMED_ENUM(AncientTempleAcquisitionSource, mission_island, mail_box, user_issue, free_reward, package_reward, cheat);
