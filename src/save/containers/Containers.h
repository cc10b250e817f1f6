#pragma once

// All thirteen containers, for the code that handles the saved state as a whole.

#include "save/camps/MPCampData.h"
#include "save/camps/MPEventCamp.h"
#include "save/camps/MPSubCreatureCamp.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/creatures/MPCreature.h"
#include "save/features/MPSystemContentsData.h"
#include "save/objects/MPCampObject.h"
#include "save/objects/MPFloatingObj.h"
#include "save/player/MPInAppPurchaseData.h"
#include "save/player/MPRewardData.h"
#include "save/player/MPUserBehaviour.h"
#include "save/player/MPUserData.h"
#include "save/player/MPUserExperienceData.h"
