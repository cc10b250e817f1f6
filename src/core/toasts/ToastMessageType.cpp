/*
 * Answers how each kind of toast is shown, from one switch with no state behind it. A row names
 * only the fields that differ from the struct's defaults, so a field left out means no negative
 * sound, no forced screen position and a scale of 1.
 */
#include "core/toasts/ToastMessageType.h"

std::optional<ToastMessageConfigAttribute> GetConfig(ToastMessageType type) {
    using enum ToastMessageType;
    using Config = ToastMessageConfigAttribute;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a new kind that has no row.
    switch (type) {
        case NotEnoughCell: return Config{.KeyId = 500014, .PlayNegativeSound = true};
        case NotEnoughCell_UI: return Config{.KeyId = 500014, .ForceUI = true};
        case Save: return Config{.KeyId = 500277};
        case DisConnectionInternet: return Config{.KeyId = 500276, .PlayNegativeSound = true};
        case TwoBubbleObject: return Config{.KeyId = 500279, .PlayNegativeSound = true};
        case InReady: return Config{.KeyId = 500281, .ForceUI = true};
        case NotSupportedBubbleType: return Config{.KeyId = 500282, .PlayNegativeSound = true};
        case NotEnoughCreaturePower: return Config{.KeyId = 500278, .PlayNegativeSound = true};
        case NotOpenedCreatureCamp: return Config{.KeyId = 510636, .PlayNegativeSound = true};
        case NoEventInProgress: return Config{.KeyId = 510637, .PlayNegativeSound = true};
        case RewardUnavailable: return Config{.KeyId = 510639};
        case EventStartingSoon: return Config{.KeyId = 510674};
        case NotEnoughEventCurrency: return Config{.KeyId = 510679};
        case ShowMailBox: return Config{.KeyId = 510688};
        case OwnedRelics: return Config{.KeyId = 510745};
        // The same text as `NotEnoughCreaturePower`, 500278, at half the scale.
        case AreaUnlockRequired: return Config{.KeyId = 500278, .PlayNegativeSound = true, .Scale = 0.5f};
        case NoDeadLand: return Config{.KeyId = 510871, .PlayNegativeSound = true};
        case ChestIslandFilling: return Config{.KeyId = 511314};
        case DeadLandTakesNothing: return Config{.KeyId = 511317, .PlayNegativeSound = true};
        case CardAlbumClosed: return Config{.KeyId = 512094};
    }
    // Reached by a number cast to the type that matches no enumerator.
    return std::nullopt;
}
