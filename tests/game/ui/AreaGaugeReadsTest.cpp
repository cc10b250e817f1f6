#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/language/LocalizationManager.h"
#include "core/language/WrittenLanguages.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "support/PlayTest.h"
#include "ui/world/UIAreaUnlock.h"

namespace {

using AreaGaugeReadsTest = PlayTest;

/// How tall a label's letters stand on the screen, in pixels.
float ShownPixels(const Label& label) {
    const Rect world = label.GetWidget().WorldRect();
    const Rect screen = CampEngine::WorldCamera().WorldToScreenMapping().Bounds(world);
    return label.ShownFontSize() * label.Object().Scale().y * screen.Size().y / world.Size().y;
}

// A locked area's gauge says what its count is for in words a new player can read from the view they play at, in
// every language, without its plate growing over more of the board than the count alone needs.
TEST_F(AreaGaugeReadsTest, TheGaugesWordsReadFromTheViewANewPlayerPlaysAt) {
    // Letters this tall read at a glance; the plate covers little more of the land than one with a line of small
    // words did (7700 pixels at the nearer view).
    constexpr float LeastWordPixels = 11.5f;
    constexpr float MostPlatePixels = 8800;
    Drive("resize 1280 720\nlobby\nskip-lessons");
    // The view of the first lessons, and the wider one that shows a new island rising.
    for (const auto& [language, lang, button] : WrittenLanguages) {
        for (const char* view : {"750", "1000"}) {
            Global::LocalizationMgr().SetCurrentLanuage(language);
            Drive(fmt::format("look-at-cell 17 16 {}\nwait 0.5", view));
            int shown = 0;
            for (const Handle<UIAreaUnlock>& gauge : World::Current().Scenes().FindAll<UIAreaUnlock>()) {
                if (!gauge->Object().IsActive()) continue;
                ++shown;
                const Label& caption = *gauge->Object().FindDescendant("caption")->GetComponent<Label>();
                const Label& count = *gauge->Object().FindDescendant("text")->GetComponent<Label>();
                EXPECT_GE(ShownPixels(caption), LeastWordPixels) << lang << " at " << view << ": " << caption.Text();
                EXPECT_FALSE(caption.Overflows()) << lang << " at " << view << ": " << caption.Text();
                EXPECT_GE(ShownPixels(count), LeastWordPixels) << lang << " at " << view;
                const Rect plate = gauge->Object().FindDescendant("tap")->GetComponent<Widget>()->WorldRect();
                const Rect screen = CampEngine::WorldCamera().WorldToScreenMapping().Bounds(plate);
                EXPECT_LE(screen.Size().x * screen.Size().y, MostPlatePixels) << lang << " at " << view;
            }
            EXPECT_GT(shown, 0);
        }
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

}  // namespace
