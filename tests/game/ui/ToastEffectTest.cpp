#include <gtest/gtest.h>

#include "core/toasts/ToastEffect.h"
#include "engine/templates/Template.h"
#include "support/GameTest.h"

namespace {

using ToastEffectTest = GameTest;

TEST_F(ToastEffectTest, ItHidesOnTheUpdateThatSpendsItsTwoSecondsAndANewTextDoesNotRestartIt) {
    ToastEffect& toast = Template::Get("ToastEffect").Instantiate<ToastEffect>();
    toast.Ignite();
    toast.SetText("No room");
    for (int update = 1; update <= 3; ++update) {
        toast.UpdateMe(0.5f);
        EXPECT_FALSE(toast.IsDone()) << update;
    }
    toast.UpdateMe(0.5f);
    EXPECT_TRUE(toast.IsDone());
    EXPECT_FALSE(toast.Object().IsActiveSelf());

    toast.SetText("Again");
    EXPECT_FALSE(toast.IsDone());
    EXPECT_TRUE(toast.Object().IsActiveSelf());
    toast.UpdateMe(0.1f);
    EXPECT_TRUE(toast.IsDone()) << "the old timer has run out";

    toast.Ignite();
    toast.SetText("Once more");
    toast.UpdateMe(0.1f);
    EXPECT_FALSE(toast.IsDone());
}

}  // namespace
