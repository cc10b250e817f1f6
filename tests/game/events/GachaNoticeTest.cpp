/*
 * Checks the countdown of the New Year notice popup in a camp set up with a camera and a server
 * clock matching the present. Show opens the popup, gives it a start time relative to now and
 * plays two seconds, so a text is read with about two seconds already gone. The tests then read
 * the label, or pass the start or close the popup and look at what remains.
 */
#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "engine/drawing/Camera.h"
#include "engine/widgets/Label.h"
#include "events/temple_gacha/gacha/popups/PopupGachaBaseNotice.h"
#include "save/DataManager.h"
#include "support/PopupTest.h"

namespace {

class GachaNoticeTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        SceneObject::Create("WorldCamera").AddComponent<Camera>();
        SceneObject::Create("CampEngine").AddComponent<CampEngine>().Construct();
        // The board's first lessons would cover the notice.
        Drive("skip-lessons");
        CampEngine::Instance().Init(eCampType::MAIN);
        Global::DataMgr().SetServerTime(DateTime::UtcNow().ToUnixSeconds());
    }

    Handle<PopupGachaNewYearNotice> Show(TimeSpan startsIn) {
        auto popup = Popups().Show<PopupGachaNewYearNotice>(E_Resource::PopupGachaNewYearNotice);
        popup->SetStartTime(DateTime::UtcNow() + startsIn);
        Game().Step(2 * Driver::FramesPerSecond);
        return popup;
    }
    static std::string TimeLeft(const PopupGachaNewYearNotice& popup) {
        return popup.Object().FindDescendant("timeLeft/time")->GetComponent<Label>()->Text();
    }
};

TEST_F(GachaNoticeTest, CountsDownInDaysThenHoursAndClosesAtTheStart) {
    auto popup = Show(TimeSpan::FromHours(51));
    EXPECT_EQ(TimeLeft(*popup), "2 d");
    popup->Hide();
    Game().Step(Driver::FramesPerSecond);

    // The half minute is slack: after Show about 4h 10m 28s is left, which still reads 4h 10m.
    // Without it the label would already have dropped to 4h 9m.
    popup = Show(TimeSpan::FromMinutes(4 * 60 + 10) + TimeSpan::FromSeconds(30));
    EXPECT_EQ(TimeLeft(*popup), "4h 10m");
    popup->Hide();
    Game().Step(Driver::FramesPerSecond);

    popup = Show(TimeSpan::FromSeconds(4));
    EXPECT_FALSE(popup->IsHide());
    // Show used up two of the four seconds, so these carry the clock past the start.
    Game().Step(4 * Driver::FramesPerSecond);
    EXPECT_TRUE(popup->IsHide());
    EXPECT_EQ(State("errors"), 0);
}

TEST_F(GachaNoticeTest, ItsCountdownEndsWhenItIsClosed) {
    auto popup = Show(TimeSpan::FromHours(30));
    popup->Hide();
    Game().Step(Driver::FramesPerSecond);
    const std::string shown = TimeLeft(*popup);
    // Closed, it no longer writes its label; a later start time leaves the old text.
    popup->SetStartTime(DateTime::UtcNow() + TimeSpan::FromHours(3));
    Game().Step(3 * Driver::FramesPerSecond);
    EXPECT_EQ(TimeLeft(*popup), shown);
}

}  // namespace
