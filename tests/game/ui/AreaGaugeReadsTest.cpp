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
// every language, without its plate growing over much more of the board.
TEST_F(AreaGaugeReadsTest, TheGaugesWordsReadFromTheViewANewPlayerPlaysAt) {
    // Letters this tall read at a glance; the plate covers little more of the land than one with a line of small
    // words did (7700 pixels here).
    constexpr float LeastWordPixels = 11.5f;
    constexpr float MostPlatePixels = 8800;
    Drive("resize 1280 720\nlobby\nskip-lessons\nlook-at-cell 17 16 750\nwait 0.5");
    for (const auto& [language, lang, button] : WrittenLanguages) {
        Global::LocalizationMgr().SetCurrentLanuage(language);
        Drive("wait 0.3");
        int shown = 0;
        for (const Handle<UIAreaUnlock>& gauge : World::Current().Scenes().FindAll<UIAreaUnlock>()) {
            if (!gauge->Object().IsActive()) continue;
            ++shown;
            const Label& caption = *gauge->Object().FindDescendant("caption")->GetComponent<Label>();
            const Label& count = *gauge->Object().FindDescendant("text")->GetComponent<Label>();
            EXPECT_GE(ShownPixels(caption), LeastWordPixels) << lang << ": " << caption.Text();
            EXPECT_FALSE(caption.Overflows()) << lang << ": " << caption.Text();
            EXPECT_GE(ShownPixels(count), LeastWordPixels) << lang;
            const Rect plate = gauge->Object().FindDescendant("tap")->GetComponent<Widget>()->WorldRect();
            const Rect screen = CampEngine::WorldCamera().WorldToScreenMapping().Bounds(plate);
            EXPECT_LE(screen.Size().x * screen.Size().y, MostPlatePixels) << lang;
        }
        EXPECT_GT(shown, 0);
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

}  // namespace
