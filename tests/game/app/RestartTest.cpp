#include <fmt/format.h>

#include "core/Global.h"
#include "core/events/EventManager.h"
#include "core/toasts/ToastMessage.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Widget.h"
#include "scenes/Container.h"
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

TEST_F(RestartTest, TheLetterBoxFollowsTheShapeOfTheWindow) {
    Drive("until scene == Loader");
    const Handle<SceneObject> letterBox = Container::Registered()->Object().Find("letterBox");
    for (const auto& [size, isShown] : {std::pair{"1920 1080", false}, {"1600 909", true}, {"2340 1080", false}}) {
        Drive(std::string("resize ") + size);
        EXPECT_EQ(letterBox->IsActive(), isShown) << size;
    }
}

TEST_F(RestartTest, TheLetterBoxCoversOnlyWhatLiesBeyondTheWideView) {
    Drive("until scene == Loader");
    const Handle<SceneObject> letterBox = Container::Registered()->Object().Find("letterBox");
    struct Case {
        Vec2Int screen;
        /// In pixels, at each of the top and the bottom.
        float covered;
    };
    // 16:10 has 40 pixels beyond the wide view at each edge; a tall screen shows each bank's whole 120 units.
    for (const Case& c : {Case{{1280, 800}, 40}, Case{{720, 1280}, 120 * 720 / 1280.0f}}) {
        Drive(fmt::format("resize {} {}\nwait 0.1", c.screen.x, c.screen.y));
        const Rect screen{Vec2(0), Vec2(c.screen)};
        for (const char* bank : {"bankTop", "bankBottom"}) {
            const Handle<SceneObject> picture = letterBox->FindDescendant(bank)->FindDescendant("picture");
            const Rect shown = Widget::Of(*picture).WorldRect().Intersection(screen);
            EXPECT_NEAR(shown.Size().y, c.covered, 1.0f) << bank << " at " << c.screen.x << " x " << c.screen.y;
        }
    }
}

}  // namespace
