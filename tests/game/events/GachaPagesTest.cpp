#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "events/temple_gacha/gacha/popups/GachaBasePage.h"
#include "events/temple_gacha/gacha/popups/halloween/GachaHalloweenPages.h"
#include "support/PlayTest.h"
#include "ui/popups/PopupManager.h"

namespace {

/// A player of level 20 with the creature power to take part, in a running gacha event, online, with the event's
/// popup open on its draw tab.
class GachaPagesTest : public PlayTest {
protected:
    template <typename Page>
    Handle<Page> OpenDrawTab(DateTime at) {
        options.desktop.startUtc = at;
        Drive(
            "lobby\nmission 20\n"
            "give-creature 2503601\ngive-creature 2503601\ngive-creature 2503601\n"
            "give-creature 2503601\ngive-creature 2503601\n"
            "wait 3\nuntil gacha.active == true within 10");
        Gacha().GetUserData()->IsShownTutorial = true;
        Gacha().AddCurrency(100, "quest");
        Drive("gacha open\nwait 2\nclick tabs/tabGacha\nwait 1");
        return PopupManager::Instance().GetShowingPopup()->Object().FindDescendant("drawPage")->GetComponent<Page>();
    }
    static ModuleGacha& Gacha() { return CampEngine::Mod_Gacha(); }
    static int Draws() { return Gacha().GetUserData()->GetGachaCount(); }
};

TEST_F(GachaPagesTest, AHalloweenDrawWaitsUntilTheLastHasBeenShown) {
    const auto page = OpenDrawTab<GachaHalloweenPage>(*DateTime::TryCreate(2025, 10, 30, 15));
    page->OnClickGacha();
    page->OnClickGacha();
    EXPECT_EQ(Draws(), 1);
    Drive("wait 3");
    page->OnClickGacha();
    EXPECT_EQ(Draws(), 1);
    page->Object().FindDescendant("resultClose")->GetComponent<Button>()->OnClick.Emit();
    Drive("wait 3");
    page->OnClickGacha();
    EXPECT_EQ(Draws(), 2);
}

TEST_F(GachaPagesTest, TheNewYearRingComesToRestOnTheDrawnPrize) {
    const auto page = OpenDrawTab<GachaNewYearPage>(*DateTime::TryCreate(2026, 1, 26, 15));
    // The New Year fixes its first draw to the step's first prize, the ring's first place.
    page->OnClickGacha();
    EXPECT_TRUE(page->IsPlayingDraw());
    page->OnClickGacha();
    EXPECT_EQ(Draws(), 1);
    Drive("wait 2");
    for (int place = 0; place < 8; ++place) {
        const auto light = page->Object().FindDescendant("light" + std::to_string(place))->GetComponent<Image>();
        EXPECT_EQ(light->GetColor().a, place == 0 ? 1.0f : 0.0f) << place;
    }
    // The result, then the star's throw into its slot when it is closed.
    Drive("wait 1.5");
    page->Object().FindDescendant("resultClose")->GetComponent<Button>()->OnClick.Emit();
    Drive("wait 1.5");
    EXPECT_FALSE(page->IsPlayingDraw());
    EXPECT_TRUE(page->Object().FindDescendant("star0")->IsActive());
}

}  // namespace
