#include <tuple>

#include <fmt/format.h>

#include "core/Global.h"
#include "core/events/EventManager.h"
#include "core/toasts/ToastMessage.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Canvas.h"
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
