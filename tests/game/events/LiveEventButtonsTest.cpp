#include <gtest/gtest.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/modules/ModuleWeather.h"
#include "core/Global.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/hud/LiveEventButtons.h"
#include "events/passes/chest/ModuleChestEvent.h"
#include "game/events/passes/LiveEventTest.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "support/MainCampTest.h"
#include "ui/hud/UIRightSideButtons.h"
#include "ui/popups/PopupManager.h"

namespace {

ChestEventData Running(TimeSpan left) {
    return ChestEventData{
        .version = 3,
        .event_type = 1,
        .notice_time = {},
        .start_time = (DateTime::UtcNow() - TimeSpan::FromDays(1)).ToIso(TimeSpan()),
        .end_time = (DateTime::UtcNow() + left).ToIso(TimeSpan()),
        .reward_need_power_list = {5, 5, 5},
        .reward_object_id_list = {1210103, 1210103, 1210103},
        .purchase_list = {1101, 1102},
        .purchase_reward = {{.list = {1352101}}, {.list = {1502901}}},
        .purchase_reward_count = {{.list = {1}}, {.list = {3}}},
        .package_trigger_list = {{.list = {0}}, {.list = {2}}},
        .merge_effect_list = {1100103, 1100104},
    };
}

class ChestEventButtonTest : public LiveEventTest {
protected:
    UIChestEventButton& MakeButton() {
        UIChestEventButton& button =
            Template::Get("ChestEventSideButton").Instantiate<UIChestEventButton>(SceneObject::Create("column"));
        button.Init();
        return button;
    }
};

TEST_F(ChestEventButtonTest, ItCountsDownAndShowsTheRewardsWaiting) {
    Start({.chest = Running(TimeSpan::FromHours(5))});
    UIChestEventButton& button = MakeButton();
    ASSERT_TRUE(button.Object().IsActiveSelf());
    Step(50);
    EXPECT_FALSE(button.Object().FindDescendant("time/time")->GetComponent<Label>()->Text().empty());
    int changes = 0;
    Owner ear;
    button.OnRedDotChanged.Add(&ear, [&] { ++changes; });
    CampEngine::ModChestEvent().IncreaseScore(11, 3);
    Step();
    EXPECT_EQ(button.RedDotCount(), 2);
    EXPECT_GE(changes, 1);
}

// Its end reached with the package unbought, the button goes rather than stay with a frozen time.
TEST_F(ChestEventButtonTest, ItGoesAtTheEndWhetherOrNotThePackageWasBought) {
    Start({.chest = Running(TimeSpan::FromSeconds(20))});
    UIChestEventButton& button = MakeButton();
    ASSERT_TRUE(button.Object().IsActiveSelf());
    ASSERT_FALSE(CampEngine::ModChestEvent().CheckBmPurchase(0));
    services.clock.AdvanceSeconds(25);
    Step(200);
    EXPECT_FALSE(button.Object().IsActiveSelf());
    // Set up again after the end, it goes again at once.
    button.Release();
    button.Init();
    Step(3);
    EXPECT_FALSE(button.Object().IsActiveSelf());
}

// Every reward claimed early, the button stays for the package; it goes when the period ends, also after a hiding.
TEST_F(ChestEventButtonTest, AfterTheLastRewardItWaitsForThePackageUntilTheEnd) {
    Start({.chest = Running(TimeSpan::FromSeconds(30))});
    UIChestEventButton& button = MakeButton();
    ModuleChestEvent& chest = CampEngine::ModChestEvent();
    chest.IncreaseScore(100, 3);
    while (chest.CanReceiveReward() && chest.ReceiveReward()) {
    }
    ASSERT_TRUE(chest.EnablePurchaseIcon());
    Step(100);
    EXPECT_TRUE(button.Object().IsActiveSelf()) << "the package is still for sale";
    button.Object().SetActive(false);
    Step(3);
    button.Object().SetActive(true);
    services.clock.AdvanceSeconds(35);
    Step(200);
    EXPECT_FALSE(button.Object().IsActiveSelf());
}

// In the lobby's column the button sits in the folded event menu, which the column shows only in its own set-up: the
// countdown still runs from a start with the event under way.
TEST_F(ChestEventButtonTest, InTheColumnItCountsDownFromTheStart) {
    Start({.chest = Running(TimeSpan::FromHours(5))});
    Global::DataMgr().CurUserData()->Missionlevel = 14;
    for (int i = 0; i < 20 && CampEngine::Mod_CreatureMgr().Totalpower() < UIRightSideButtons::EVENT_TOGGLE_MIN_POWER;
         ++i) {
        CampEngine::Mod_CreatureMgr().MakeCreatureByID(2500201)->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
        Step();
    }
    UIRightSideButtons& column =
        Template::Get("MainSideColumn").Instantiate<UIRightSideButtons>(SceneObject::Create("hud"));
    column.Init();
    Step(50);
    const Handle<SceneObject> button = column.Object().FindDescendant("btnChestEvent");
    ASSERT_TRUE(button && button->IsActive());
    EXPECT_FALSE(button->FindDescendant("time/time")->GetComponent<Label>()->Text().empty());
    column.Release();
}

}  // namespace

namespace {

using WeatherButtonTest = MainCampTest;

// It follows the weather's icon from its set-up on, and a second set-up does not follow twice.
TEST_F(WeatherButtonTest, ItShowsWhileTheWeathersIconDoes) {
    SceneObject& object = SceneObject::Create("weather");
    object.CreateChild("btnSelf").AddComponent<Button>();
    UIWeatherButton& button = object.AddComponent<UIWeatherButton>();
    auto& weather = CampEngine::Mod_Weather();
    weather.IsIconEnable.SetValue(false);
    button.Init();
    button.Init();
    EXPECT_FALSE(object.IsActiveSelf());
    weather.IsIconEnable.SetValue(true);
    EXPECT_TRUE(object.IsActiveSelf());
    button.Release();
    weather.IsIconEnable.SetValue(false);
    EXPECT_TRUE(object.IsActiveSelf());
}

}  // namespace
