#pragma once

#include "base/EnumNames.h"

/// The player's last answer to the request for a review, and to the invitation to the fan page. The numbers are stored.
NAMED_ENUM(REVIEW_STATE, NONE, HATE, LATER, REVIEWED);
NAMED_ENUM(LIKE_STATE, NONE, LATER, LIKED);
/// How far each of the two has come.
NAMED_ENUM(REVIEW_STEP, NONE, WOODSIGN, HATE, LATER, EVALUATE);
NAMED_ENUM(LIKE_STEP, NONE, WOODSIGN, LATER, EVALUATE);
NAMED_ENUM(PRICING_POLICY_NOTI_STEP, NONE, WOODSIGN_1, WOODSIGN_2);

// How a prompt came up and how it ended, for analytics.
NAMED_ENUM(eRatingObjectCreatedPlacement, CREATE_OBJECT_5_LEVEL, EGG_NEST_TAPPED, SPRING_GODDES_TAPPED, ETC);
NAMED_ENUM(ePlayerInteraction, RATED_HIGH, RATED_LOW, LATER, CLOSED);
NAMED_ENUM(eFanPagePlayerInteraction, LATER, VISITED, CLOSED);
NAMED_ENUM(eStarRatingCloseBuy, NONE, X_BUTTON, TAP_BACKGROUND, BACK_KEY);
