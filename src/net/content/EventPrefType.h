#pragma once

#include "base/EnumNames.h"

/// The pieces of art that each event has its own of.
NAMED_ENUM(eEventPrefType, NONE, MapSwitcher, EventIcon, ProgressImg, BG, OneTimeOfferBtn, PopupOneTimeOffer,
           PopupClose, NoticeImg, JoinBtn, QuestBtn, EffForgottenStatueDestroy);
