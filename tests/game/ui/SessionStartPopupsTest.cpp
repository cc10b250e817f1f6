/*
 * Looks up the popup opener held for each listed session start place, none registered by the test
 * itself, then checks that a rival offer is refused.
 */
#include <gtest/gtest.h>

#include "base/Callback.h"
#include "ui/lobby/SessionStartPopups.h"

namespace {

void OpenNothing(Callback<> /*then*/) {}

TEST(SessionStartPopupsTest, EveryPlaceIsFilledOnceByItsFeature) {
    // A place missing from this list goes unchecked.
    for (const SessionStartPlace place : {SessionStartPlace::DiamondPass, SessionStartPlace::WeeklyPass,
                                          SessionStartPlace::EventAnnouncement, SessionStartPlace::EventProgress}) {
        const SessionStartPopups::Open offered = SessionStartPopups::Offered(place);
        EXPECT_NE(offered, nullptr) << static_cast<int>(place);
        // A second offer for a filled place must not take the place over.
        EXPECT_FALSE(SessionStartPopups::Offer(place, &OpenNothing)) << static_cast<int>(place);
        // Catches an offer that returns false yet still replaces the opener.
        EXPECT_EQ(SessionStartPopups::Offered(place), offered) << static_cast<int>(place);
    }
}

}  // namespace
