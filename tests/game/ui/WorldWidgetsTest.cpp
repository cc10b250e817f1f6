#include <gmock/gmock.h>

#include "engine/templates/Template.h"
#include "engine/widgets/Label.h"
#include "support/GameTest.h"
#include "ui/world/UIRemainTimer.h"

namespace {

using WorldWidgetsTest = GameTest;

TEST_F(WorldWidgetsTest, TheRemainTimerShowsTheLargestTwoUnitsAndLeavesDaysOut) {
    const struct {
        int sec;
        const char* text;
    } cases[] = {
        {3900, "1h 5m"}, {125, "2m 5s"}, {59, "59s"}, {0, "0s"}, {60, "1m 0s"}, {90000, "1h 0m"},
    };
    for (const auto& c : cases) EXPECT_EQ(UIRemainTimer::TimerText(c.sec), c.text) << c.sec;
}

TEST_F(WorldWidgetsTest, TheRemainTimerStartsHiddenAndOffersTheAdOnlyWhenToldTo) {
    UIRemainTimer& timer = Template::Get("UIRemainTimer").Instantiate<UIRemainTimer>(SceneObject::Create());
    EXPECT_FALSE(timer.Object().IsActiveSelf());
    const Handle<SceneObject> button = timer.Object().FindDescendant("btnAd");
    EXPECT_FALSE(button->IsActiveSelf());

    timer.Object().SetActive(true);
    timer.UpdateTimer(125);
    EXPECT_EQ(timer.Object().FindDescendant("txtTimer")->GetComponent<Label>()->Text(), "2m 5s");
    EXPECT_FALSE(timer.IsShowAdButton());
    timer.SetCreatureAwakeAdButton(true, 7);
    EXPECT_TRUE(timer.IsShowAdButton());

    // Hiding the timer takes its button with it.
    timer.Object().SetActive(false);
    timer.Object().SetActive(true);
    EXPECT_FALSE(timer.IsShowAdButton());
}

}  // namespace
