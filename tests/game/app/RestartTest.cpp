#include <tuple>

#include <fmt/format.h>

#include "core/Global.h"
#include "core/events/EventManager.h"
#include "core/toasts/ToastMessage.h"
#include "data/specs/passes/DiamondPassSpec.h"
#include "data/specs/passes/WeeklyPassSpec.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "events/passes/diamond/PopupDiamondPassPurchase.h"
#include "events/passes/weekly/PopupWeeklyPassProgress.h"
#include "scenes/Container.h"
#include "shop/InAppPurchaser.h"
#include "support/PlayTest.h"
#include "ui/popups/CoverManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"

namespace {

Routine RunForever() {
    while (true) co_await NextFrame();
}

/// What would grow if a run left something behind.
std::array<size_t, 3> Census() {
    World& world = World::Current();
    return {world.Scenes().FindAll<Component>(Search::All).size(), static_cast<size_t>(world.Routines().RunningCount()),
            static_cast<size_t>(world.OnScreenResized.Count())};
}

using RestartTest = PlayTest;

TEST_F(RestartTest, FiftyRestartsLeaveNothingOfTheOldRuns) {
    // Like a plain singleton it outlives every run, so only the restart itself can end what it owns.
    const Owner survivor;
    int heard = 0;
    std::optional<std::array<size_t, 3>> firstCensus;
    Drive("until scene == Loader");
    const Handle<ToastMessage> toasts = ToastMessage::Instance();

    for (int run = 0; run < 50; ++run) {
        EventManager::AddSimpleEventListner(SimpleEventType::COINCHANGED, &survivor, [&] { ++heard; });
        const Tween tween = Tweens::Pause(survivor, 1000);
        const RoutineHandle routine = Global::StartCoroutine(RunForever());
        const Handle<AbstractPopup> popup = PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::EXIT);
        CoverManager::Instance().ShowDelay(CoverManager::E_Type::ADS_INIT, true, 1000);

        Drive("restart\nuntil scene == Loader\nexpect popup == \"\"\nexpect covered == false");

        EventManager::TriggerSimpleEvent(SimpleEventType::COINCHANGED);
        ASSERT_EQ(heard, 0);
        ASSERT_FALSE(tween.IsPlaying() || routine.IsRunning() || popup);
        ASSERT_EQ(ToastMessage::Instance(), toasts);
        if (!firstCensus) firstCensus = Census();
        ASSERT_EQ(Census(), *firstCensus) << "run " << run;
    }
}

// The pass purchase popups wait for a store that is slow to set up, and still wait once closed. The restart ends them
// with their run: the next run's set-up, and the bus's events, reach nothing of the old one.
TEST_F(RestartTest, ClosedPopupsOfAnEarlierRunHearNothingAfterARestart) {
    Drive("store silent-setup\nlobby\nskip-lessons\nwait 1");
    ASSERT_FALSE(Global::IAPMgr().IsInitialized());
    const int ready = Global::IAPMgr().NotificationInitialize.Count();

    auto diamondSpec = std::make_shared<DiamondPassSpec>();
    diamondSpec->pid = "quillmara_diamondpass_usd_10";
    diamondSpec->price = "$9.99";
    auto weeklySpec = std::make_shared<WeeklyPassSpec>();
    weeklySpec->pid = "quillmara_weekly_pass";
    weeklySpec->price = "$7.99";
    PopupManager& popups = PopupManager::Instance();
    const Handle<PopupDiamondPassPurchase> diamond =
        popups.ForceShow<PopupDiamondPassPurchase>(E_Resource::DiamondPass_PopupNotice);
    ASSERT_TRUE(diamond);
    diamond->SetData(diamondSpec, false);
    diamond->Hide();
    const Handle<PopupWeeklyPassPurchase> weekly =
        popups.ForceShow<PopupWeeklyPassPurchase>(E_Resource::WeeklyPass_PopupNotice);
    ASSERT_TRUE(weekly);
    weekly->SetData(weeklySpec, false, "test");
    weekly->Hide();
    Drive("wait 1");
    ASSERT_EQ(Global::IAPMgr().NotificationInitialize.Count(), ready + 2) << "closed, both still wait for the store";

    Drive("restart\nlobby\nwait 8");
    EXPECT_FALSE(diamond || weekly);
    EXPECT_TRUE(Global::IAPMgr().IsInitialized());
    Global::IAPMgr().NotificationInitialize.Emit();
    for (const SimpleEventType type : {SimpleEventType::CREATUREPOWER_CHANGED, SimpleEventType::MISSIONCLEARD,
                                       SimpleEventType::COINCHANGED, SimpleEventType::AREA_UNLOCKED}) {
        EventManager::TriggerSimpleEvent(type);
    }
    Drive("wait 1\nexpect errors == 0");
    EXPECT_LE(Global::IAPMgr().NotificationInitialize.Count(), ready) << "no listener of the old run is left";
}

TEST_F(RestartTest, TheLetterBoxFollowsTheShapeOfTheWindow) {
    Drive("until scene == Loader");
    const Handle<SceneObject> letterBox = Container::Registered()->Object().Find("letterBox");
    for (const auto& [size, isShown] : {std::pair{"1920 1080", false}, {"1600 909", true}, {"2340 1080", false}}) {
        Drive(std::string("resize ") + size);
        EXPECT_EQ(letterBox->IsActive(), isShown) << size;
    }
    // The banks frame what lies beyond the wide view: on a window a little taller than it, they hide no more of the
    // board than their rim; on a tall one they keep to their drawn height at the edges.
    for (const auto& [width, height, shown] : {std::tuple{1280, 800, 72.0f}, {720, 1280, 120.0f}}) {
        Drive(fmt::format("resize {} {}\nwait 0.1", width, height));
        const Rect screen{Vec2(0), Vec2(width, height)};
        for (const char* bank : {"topBank/bank", "bottomBank/bank"}) {
            const Rect onScreen = Widget::Of(*letterBox->FindDescendant(bank)).WorldRect().Intersection(screen);
            EXPECT_NEAR(onScreen.Size().y / Canvas::ScreenScale(), shown, 1)
                << width << " x " << height << ": " << bank;
        }
    }
}

}  // namespace
