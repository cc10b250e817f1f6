/*
 * Checks the two timed offer buttons of the lobby: how the starter pack words its time left, and
 * how each button appears, counts down and goes with its offer. The modules hold the state and
 * announce its changes; the buttons listen, and the starter pack's button also ends its offer when
 * the time is up. The wording needs only a new player's data, while the buttons need the lobby
 * running.
 */
#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "engine/widgets/Label.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "save/features/OfferRecords.h"
#include "scenes/Lobby.h"
#include "shop/offers/ModuleBlackFriday.h"
#include "shop/offers/ModuleStarterPack.h"
#include "shop/offers/TimedOfferButtons.h"
#include "support/NewPlayerTest.h"
#include "support/PlayTest.h"

namespace {

using TimedOfferLabelTest = NewPlayerTest;

TEST_F(TimedOfferLabelTest, TheStarterPackCountsInDaysFromADayAndInHoursFromAnHour) {
    // Builds the expected text from the same localized words the button uses, so the cases test
    // the choice of units and not the wording. 30 hours become 1 day and 6 hours; 59 * 60 + 30
    // seconds are still short of an hour and become 59 minutes and 30 seconds.
    const auto words = [](int first, int firstWord, int second, int secondWord) {
        return std::to_string(first) + Utils::GetLocalString(firstWord) + " " + std::to_string(second) +
               Utils::GetLocalString(secondWord);
    };
    using B = UIStarterPackButton;
    const struct {
        TimeSpan left;
        std::string text;
    } cases[] = {
        {TimeSpan::FromHours(30), words(1, B::DayId, 6, B::HourId)},
        {TimeSpan::FromHours(24), words(1, B::DayId, 0, B::HourId)},
        {TimeSpan::FromMinutes(90), words(1, B::HourId, 30, B::MinuteId)},
        // Exactly an hour reads as one hour, not as nothing left.
        {TimeSpan::FromHours(1), words(1, B::HourId, 0, B::MinuteId)},
        {TimeSpan::FromSeconds(59 * 60 + 30), words(59, B::MinuteId, 30, B::SecondId)},
    };
    for (const auto& c : cases) EXPECT_EQ(B::FormatTimeLeft(c.left), c.text) << c.left.TotalSeconds();
}

class TimedOfferButtonsTest : public PlayTest {
protected:
    // Looks the part up in the lobby registered at this moment, so the lobby must be up already.
    // After a restart the part has to be looked up again.
    static SceneObject& Part(std::string_view name) {
        return *Lobby::Registered()->Object().FindDescendant("mainTopBars")->FindDescendant(name);
    }
    static ModuleStarterPack& Pack() { return CampEngine::Mod_StarterPack(); }
    static ModuleBlackFriday& Sale() { return CampEngine::Mod_BlackFriday(); }
};

TEST_F(TimedOfferButtonsTest, TheStarterPackButtonCountsDownAndEndsThePackOnceAtItsEnd) {
    Drive("lobby");
    auto& record = *Global::DataMgr().SystemContentsUserData()->starterPack;
    // The end is set before the pack is enabled, so the button starts with 3 seconds to count. The
    // wait of 5 runs past the end by 2, time in which a second ending would show.
    record.clearTime = DateTime::Now().AddSeconds(3).Ticks();
    Pack().SetEnable(true);
    SceneObject& button = Part("starterPackButton");
    EXPECT_TRUE(button.IsActiveSelf());
    int ends = 0;
    Owner listener;
    // Only changes to disabled are counted.
    Pack().IsEnableChanged.Add({listener, [&](bool enabled) { ends += enabled ? 0 : 1; }});
    Drive("wait 5");
    EXPECT_FALSE(Pack().IsEnable());
    EXPECT_FALSE(button.IsActiveSelf());
    EXPECT_EQ(ends, 1);
}

TEST_F(TimedOfferButtonsTest, TheBlackFridayButtonFollowsTheSaleAndAfterARestartOnlyTheNewOneListens) {
    // Set before the first Drive, so that the game starts with this clock.
    options.desktop.startUtc = DateTime(2025, 11, 28, 15);
    Drive("lobby");
    Sale().SetEnable(true);
    SceneObject& button = Part("blackFridayButton");
    EXPECT_TRUE(button.IsActiveSelf());
    Drive("wait 1.2");
    const std::string shown(button.FindDescendant("time")->FindDescendant("time")->GetComponent<Label>()->Text());
    EXPECT_EQ(shown, Utils::GetStringTimeLeft(Sale().GetBlackFridayEndTime() - DateTime::UtcNow()));
    Sale().SetEnable(false);
    EXPECT_FALSE(button.IsActiveSelf());

    // Taken with one lobby up, to compare with the count after the restart. A button that stayed
    // subscribed when its lobby went would make the count grow, and the next change of the sale
    // would call into an object that is gone.
    const int listeners = Sale().OnEnableChanged.Count();
    Drive("restart\nlobby");
    EXPECT_EQ(Sale().OnEnableChanged.Count(), listeners);
    Sale().SetEnable(true);
    Drive("wait 1");
    EXPECT_EQ(State("errors"), Json(0));
}

}  // namespace
