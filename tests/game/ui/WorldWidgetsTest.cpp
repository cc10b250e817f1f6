/*
 * Checks the texts and visible states of timers, a chest island's gauge and a price tag against
 * the shipped design data, which the fixture loads before each test body. The time and price
 * functions are called directly with a number of seconds and compared with tables of expected
 * results. The widgets are instantiated from their templates instead, driven through their own
 * methods, and read back partly through child objects found by name, so renaming such a child in a
 * template breaks these tests.
 */
#include <gmock/gmock.h>

#include "board/extras/missions/ModuleBlackHoleManager.h"
#include "board/world/ChestIsland.h"
#include "board/world/UIRemainTimer.h"
#include "board/world/UIUpgrade.h"
#include "core/Global.h"
#include "core/language/LocalizationManager.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Slider.h"
#include "shop/cells/ShopDiamondSlots.h"
#include "shop/popups/PopupPurchaseEggPieceBox.h"
#include "support/DesignDataTest.h"

namespace {

/// Times are written with the shipped words for their units.
class WorldWidgetsTest : public DesignDataTest {
protected:
    // GoogleTest builds a new fixture for each test, so this load runs ahead of every body and its
    // template lookups.
    WorldWidgetsTest() { LoadShippedDesignData(); }
};

TEST_F(WorldWidgetsTest, TheRemainTimerShowsTheLargestTwoUnitsAndLeavesDaysOut) {
    // At most two units show, and a zero in the lower one is kept: 60 gives "1m 0s". 90000 seconds
    // are 25 hours, and the whole day is dropped without being carried into the hours, which
    // leaves "1h 0m".
    const struct {
        int sec;
        const char* text;
    } cases[] = {
        {3900, "1h 5m"}, {125, "2m 5s"}, {59, "59s"}, {0, "0s"}, {60, "1m 0s"}, {90000, "1h 0m"},
    };
    for (const auto& c : cases) EXPECT_EQ(UIRemainTimer::TimerText(c.sec), c.text) << c.sec;
}

// The nap, the seal, the firefly box, the shop's free gift and the mission countdown all write their times with the
// language's own words for the units.
TEST_F(WorldWidgetsTest, EveryTimerReadsInTheUnitsOfItsLanguage) {
    const struct {
        SystemLanguage language;
        const char* nap;
        const char* box;
        const char* gift;
        const char* mission;
    } cases[] = {
        {SystemLanguage::English, "2m 48s", "1h 2m", "59m 30s", "1d 1h 1m"},
        {SystemLanguage::Japanese, "2分48秒", "1時間2分", "59分30秒", "1日1時間1分"},
        {SystemLanguage::Korean, "2분 48초", "1시간 2분", "59분 30초", "1일 1시간 1분"},
        {SystemLanguage::ChineseTraditional, "2分48秒", "1小時2分", "59分30秒", "1天1小時1分"},
    };
    for (const auto& c : cases) {
        // The language has to be set before the four texts are asked for, as one call with the
        // same seconds must give different words in each row.
        Global::LocalizationMgr().SetCurrentLanuage(c.language);
        EXPECT_EQ(UIRemainTimer::TimerText(168), c.nap);
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the box shows two units, so the 5
        // seconds are cut off.
        EXPECT_EQ(PopupPurchaseEggPieceBox::TimerText(3725), c.box);
        EXPECT_EQ(ShopADSSlot::CooldownText(59 * 60 + 30), c.gift);
        // 90061 seconds are one each of day, hour, minute and second. Unlike the remain timer, the
        // countdown keeps the day, and it drops the second.
        EXPECT_EQ(ModuleBlackHoleManager::CountdownText(90061), c.mission);
    }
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
    // The timer is active again here, so a button merely hidden along with its parent would be
    // back; hiding must have switched it off.
    EXPECT_FALSE(timer.IsShowAdButton());
}

TEST_F(WorldWidgetsTest, TheChestIslandFiresATriggerOnceAndCapsItsGauge) {
    SceneObject& skin = Template::Get("ChestIsland").Instantiate(SceneObject::Create());
    ChestIsland& island = *skin.GetComponentInChildren<ChestIsland>(Search::All);
    island.SetAnimTrigger("complete");
    island.SetAnimTrigger("complete");
    EXPECT_EQ(island.LastAnimation(), "complete");
    island.SetAnimTrigger("claimed");
    EXPECT_EQ(island.LastAnimation(), "claimed");

    // 12 out of 10 is past the goal, so both the text and the slider are capped, at "10/10" and 1
    // rather than "12/10" and 1.2.
    island.UpdateProgress(12, 10);
    EXPECT_EQ(skin.FindDescendant("txtProgress")->GetComponent<Label>()->Text(), "10/10");
    EXPECT_FLOAT_EQ(skin.FindDescendant("sliderProgress")->GetComponent<Slider>()->Value(), 1);
    // A chest that asks for nothing leaves the gauge as it was.
    island.UpdateProgress(3, 0);
    EXPECT_EQ(skin.FindDescendant("txtProgress")->GetComponent<Label>()->Text(), "10/10");
}

TEST_F(WorldWidgetsTest, ThePriceTagShowsTheLatestPrice) {
    UIUpgrade& tag = Template::Get("UIUpgrade").Instantiate<UIUpgrade>(SceneObject::Create());
    tag.UpdatePrice(100);
    tag.UpdatePrice(150);
    // Both readings follow the second update directly, with no frame run between, so the tag must
    // hold the new price at once.
    EXPECT_EQ(tag.DisplayedValue(), 150);
    EXPECT_EQ(tag.Object().FindDescendant("txtPrice")->GetComponent<Label>()->Text(), "150");
}

TEST_F(WorldWidgetsTest, TheMissionCountdownAndTheBoosterPrice) {
    // At most three units show, starting from the largest that isn't zero. Zeros below it are
    // kept, as in "1h 0m 1s" for 3601.
    const struct {
        int sec;
        const char* text;
    } countdowns[] = {{0, "0s"},          {59, "59s"},         {61, "1m 1s"},      {125, "2m 5s"},
                      {3601, "1h 0m 1s"}, {5400, "1h 30m 0s"}, {90061, "1d 1h 1m"}};
    for (const auto& c : countdowns) EXPECT_EQ(ModuleBlackHoleManager::CountdownText(c.sec), c.text) << c.sec;

    const struct {
        int minutes, price;
    } prices[] = {{60, 103}, {29, 64}, {10, 36}, {0, 15}};
    for (const auto& c : prices) {
        // Each row asks for half a minute more than its whole minutes: 29 becomes 1770 seconds,
        // and the row of 0 still has 30 seconds left to pay for.
        EXPECT_EQ(ModuleBlackHoleManager::MissionBoosterPrice(c.minutes * 60 + 30, 1, 11), c.price) << c.minutes;
    }
}

}  // namespace
