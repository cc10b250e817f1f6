#pragma once

#include "base/Callback.h"

/// The places of the popups that greet a session in the lobby, in the order in which the player meets them. The lobby
/// runs the places in this order; a feature offers its popups into its own place from its own folder, so the order of
/// the offers never matters.
enum class SessionStartPlace {
    DiamondPass,
    WeeklyPass,
    EventAnnouncement,
    EventProgress,
    Count,
};

namespace SessionStartPopups {

/// Opens a place's popups. The lobby hands the last place `then`, what follows the list, to run once that place's
/// popup is done; every other place gets an empty one.
using Open = void (*)(Callback<> then);

/// Fills a place; a second offer for the same place is refused.
bool Offer(SessionStartPlace place, Open open);
/// What fills the place, or null.
Open Offered(SessionStartPlace place);

}  // namespace SessionStartPopups

/// Offers `Function` into the place `Place`, from the feature's own source file.
#define OFFER_SESSION_START_POPUP(Function, Place)                     \
    [[maybe_unused]] static const bool Function##IsSessionStartPopup = \
        SessionStartPopups::Offer(SessionStartPlace::Place, &(Function))
