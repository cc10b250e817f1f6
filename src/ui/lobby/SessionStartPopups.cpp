/*
 * Keeps one function pointer per place, where the first offer wins and an unfilled place reads as
 * null.
 */
#include "ui/lobby/SessionStartPopups.h"

#include <array>
#include <cstddef>

namespace {

// Offers arrive from static initialisers in other source files, so the table must be ready before
// any of them runs.
constinit std::array<SessionStartPopups::Open, static_cast<std::size_t>(SessionStartPlace::Count)> offered{};

}  // namespace

namespace SessionStartPopups {

bool Offer(SessionStartPlace place, Open open) {
    Open& slot = offered.at(static_cast<std::size_t>(place));
    if (slot) return false;
    slot = open;
    return true;
}

Open Offered(SessionStartPlace place) {
    return offered.at(static_cast<std::size_t>(place));
}

}  // namespace SessionStartPopups
