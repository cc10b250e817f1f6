/*
 * Drives areas through showing, resetting and releasing their unlock widgets, with the board
 * object built in the fixture as the parent that `Shown` searches. Widget counts after one area
 * gives way to another reveal whether the first area's widget was taken over.
 */
#include "board/engine/CampEngine.h"
#include "data/raw/LandRows.h"
#include "data/specs/camps/PremiumAreaData.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/widgets/controls/Button.h"
#include "support/NewPlayerTest.h"
#include "ui/world/UIAreaUnlock.h"

namespace {

class AreaWidgetsTest : public NewPlayerTest {
protected:
    AreaWidgetsTest() {
        templates.Add(R"(<Template name="UIAreaUnlock"><UIAreaUnlock/></Template>
                         <Template name="TabToUnlcokArea"><Button/></Template>)");
        CampEngine::Instance().Construct();
        first.AddCell(Raw_LandData{});
        second.AddCell(Raw_LandData{});
        premium.AddCell(Raw_LandData{});
    }

    template <typename T>
    static std::vector<Handle<T>> Shown() {
        return CampEngine::Instance().Object().GetComponentsInChildren<T>();
    }

    Installed<TemplateLibrary> templates;
    AreaData first{1};
    AreaData second{2};
    PremiumAreaData premium{10001};
};

TEST_F(AreaWidgetsTest, AReusedButtonAnswersOnlyItsNewArea) {
    // Becoming ready replaces the condition display, so the status flag must drop without a
    // separate `Clear`.
    first.ShowCondition(5);
    first.ShowReady();
    EXPECT_FALSE(first.IsShowStatus());
    first.ResetReady();
    second.ShowReady();
    second.ShowReady();

    ASSERT_EQ(Shown<Button>().size(), 1u);
    // A count of 1 rules out both a listener left over from `first` and a second one from the
    // repeated `ShowReady`.
    EXPECT_EQ(Shown<Button>()[0]->OnClick.Count(), 1);
    Shown<Button>()[0]->OnClick.Emit();
    EXPECT_FALSE(second.IsShowReady());
}

TEST_F(AreaWidgetsTest, AReusedGaugeCarriesThePremiumAreasOwnId) {
    first.ShowCondition(5);
    first.Clear();
    premium.ShowCondition(5);
    premium.ShowCondition(7);

    ASSERT_EQ(Shown<UIAreaUnlock>().size(), 1u);
    EXPECT_EQ(Shown<UIAreaUnlock>()[0]->AreaId(), 10001);
}

TEST_F(AreaWidgetsTest, AnAreaOutlivesTheBoard) {
    first.ShowReady();
    CampEngine::Instance().Object().DestroyImmediate();
    EXPECT_FALSE(first.IsShowReady());
    // The board has already destroyed the widget here, so `Release` must cope with it being gone.
    first.Release();
}

}  // namespace
