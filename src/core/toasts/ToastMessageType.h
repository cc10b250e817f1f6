#pragma once

#include <optional>

#include "base/EnumNames.h"

NAMED_ENUM(ToastMessageType, NotEnoughCell, NotEnoughCell_UI, Save, DisConnectionInternet, TwoBubbleObject, InReady,
           NotSupportedBubbleType, NotEnoughCreaturePower, NotOpenedCreatureCamp, NoEventInProgress, RewardUnavailable,
           EventStartingSoon, NotEnoughEventCurrency, ShowMailBox, OwnedRelics, AreaUnlockRequired, NoDeadLand,
           ChestIslandFilling, DeadLandTakesNothing, CardAlbumClosed);

/// How one kind of toast is shown.
struct ToastMessageConfigAttribute {
    /// The string id of its text.
    int KeyId = 0;
    bool PlayNegativeSound = false;
    /// Its position is always a screen point.
    bool ForceUI = false;
    float Scale = 1;
};

/// Nothing for a value that is no kind.
std::optional<ToastMessageConfigAttribute> GetConfig(ToastMessageType type);
