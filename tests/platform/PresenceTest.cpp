/*
 * Feeds window states to Presence at steps of simulated time and compares the notices it gives, in
 * order, with those expected.
 */
#include <gtest/gtest.h>

#include "platform/window/Presence.h"

namespace {

TEST(PresenceTest, OneSwitchOfWindowGivesOneNoticeEachWay) {
    // A letter is a tenth of a second: in front, unfocused, or minimised.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"FuuuuuuF", "blur focus "},
        {"FuummmuF", "pause resume "},
        {"FuuuuuummmuF", "blur focus "},
        {"FuF", ""},
    };
    for (const auto& [steps, expected] : cases) {
        Presence presence;
        std::string notices;
        presence.OnFocus.Add(Lifetime::Forever(), [&](bool focused) { notices += focused ? "focus " : "blur "; });
        presence.OnPause.Add(Lifetime::Forever(), [&](bool paused) { notices += paused ? "pause " : "resume "; });
        double now = 0;
        // A lone unfocused step gives nothing. Minimising soon after losing focus gives only a
        // pause; minimising once the blur is out adds no pause.
        for (const char step : steps) presence.Observe(step == 'F', step == 'm', now += 0.1);
        EXPECT_EQ(notices, expected) << steps;
    }
}

}  // namespace
