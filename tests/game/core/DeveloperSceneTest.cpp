// The developer scene is in development builds only.
#if QUILLMARA_DEVELOPER

#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "base/Log.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "scenes/devtools/Tester.h"
#include "support/PlayTest.h"

namespace {

using testing::HasSubstr;

/// The developer scene, on its own, with the desktop's services behind its buttons.
class DeveloperSceneTest : public PlayTest {
protected:
    // The wait gives the scene time to start, so its first lines are on the screen before a test
    // reads them.
    void SetUp() override {
        Game().LaunchBlank();
        Drive("scene Tester\nwait 0.2");
    }

    // Looked up anew on each call. The handle is empty when the scene is not loaded, which is why
    // the first test asserts it before reading lines.
    static Handle<Tester> Scene() {
        const auto all = World::Current().Scenes().FindAll<Tester>();
        return all.empty() ? nullptr : all.front();
    }
    static std::deque<std::string> Lines() { return Scene()->Lines(); }
    // Counts lines that contain the text, not occurrences within a line, on a copy that later
    // messages cannot change.
    static int Count(std::string_view part) {
        const std::deque<std::string> lines = Lines();
        return static_cast<int>(std::ranges::count_if(
            lines, [part](const std::string& line) { return line.find(part) != std::string::npos; }));
    }
};

TEST_F(DeveloperSceneTest, EachButtonShowsWhatItsServiceAnswers) {
    ASSERT_TRUE(Scene());
    EXPECT_EQ(Count("[<color=white>Log</color>] Analytics: ready"), 1) << "the check runs at start";

    // Clicked before anything is loaded, so the newest line, which stands at the front, has to be
    // the error.
    Drive("click btnShowRewarded\nwait 0.1");
    EXPECT_EQ(Lines().front(), "[<color=red>Error</color>] <color=red>[SR_Error] =></color> 광고 로드 안됨");

    // Started twice, the service still tells each event once.
    Drive("click btnAdsStart\nwait 0.1\nclick btnAdsStart\nwait 0.1\nclick btnLoadRewarded\nwait 0.3");
    EXPECT_EQ(Count("Advertisements: initialised"), 2);
    EXPECT_EQ(Count("Rewarded: loaded"), 1);

    // Relies on the advertisement loaded by the clicks above.
    Drive("click btnMediationDebugger\nwait 0.1");
    EXPECT_THAT(Lines().front(), HasSubstr("a rewarded advertisement is loaded"));

    Drive("click btnSocialStart\nwait 0.1");
    EXPECT_EQ(Count("Social: initialised"), 1);
}

TEST_F(DeveloperSceneTest, TheScreenKeepsTheNewestThirtyLinesFromAnyThread) {
    for (int i = 0; i < 40; ++i) Log::Warning("line {}", i);
    // Joined at once, so the worker's line is certain to be the newest when the checks run.
    std::thread([] { Log::Info("from a worker"); }).join();
    EXPECT_EQ(Lines().size(), Tester::MaxLines);
    EXPECT_EQ(Lines().front(), "[<color=white>Log</color>] from a worker");
    // 41 lines were written and 30 stay: the worker's and the 29 warnings from 39 down to 11.
    EXPECT_EQ(Lines().back(), "[<color=yellow>Warning</color>] line 11");

    // A line from another thread reaches the label with the next frame.
    Drive("wait 0.1");
    const auto label = Scene()->Object().FindDescendant("text_log")->GetComponent<Label>();
    EXPECT_TRUE(label->Text().starts_with("[<color=white>Log</color>] from a worker\n[<color=yellow>Warning"));
}

}  // namespace

#endif
