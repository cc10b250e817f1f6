#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "core/language/LocalizationText.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "events/temple_gacha/gacha/popups/ButtonGacha.h"
#include "events/temple_gacha/gacha/popups/GachaBasePage.h"
#include "events/temple_gacha/gacha/popups/GachaRewardViews.h"
#include "events/temple_gacha/gacha/popups/halloween/GachaHalloweenPages.h"
#include "events/temple_gacha/temple/popups/PopupAncientTempleNotice.h"
#include "scenes/Lobby.h"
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
    static bool ResultShown(const Component& page) {
        return page.Object().FindDescendant("result")->GetComponent<GachaResultUI>()->IsShown();
    }
    static void CloseResult(const Component& page) {
        page.Object().FindDescendant("resultClose")->GetComponent<Button>()->OnClick.Emit();
    }
    /// Draws by the module until one limited prize of the step is left.
    static void DrawToTheStepsLastLimitedPrize() {
        for (int i = 0; i < 200 && Gacha().GetEarnLimitRewardCount() < 5; ++i) {
            if (!Gacha().CheckGachaCurrency()) Gacha().AddCurrency(100, "quest");
            bool cleared = false;
            ASSERT_TRUE(Gacha().Draw(cleared, nullptr));
            ASSERT_FALSE(cleared);
        }
    }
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

// The quest page and the temple's notice listen to the gacha's count and to the clock while they are up; once their
// popups are gone, a change of the count, a passing second and a restart reach neither.
TEST_F(GachaPagesTest, TheQuestPageAndTheTemplesNoticeHearNothingOnceTheirPopupsAreGone) {
    OpenDrawTab<GachaHalloweenPage>(*DateTime::TryCreate(2025, 10, 30, 15));
    Drive("click tabs/tabQuest\nwait 1");
    const Handle<AbstractPopup> gacha = PopupManager::Instance().GetShowingPopup();
    ASSERT_TRUE(gacha);
    const auto notice =
        PopupManager::Instance().ForceShow<PopupAncientTempleNotice>(E_Resource::PopupAncientTempleNotice);
    ASSERT_TRUE(notice);
    notice->SetStartTime(DateTime::UtcNow() + TimeSpan::FromHours(30));
    Drive("wait 2");
    notice->Object().DestroyImmediate();
    gacha->Object().DestroyImmediate();
    Gacha().EarnQuestCount.SetValueAndForceNotify(Gacha().EarnQuestCount.Value() + 1);
    Drive("wait 2");
    EXPECT_EQ(State("errors"), Json(0));

    // A new lobby's popups, shown and left up over a restart.
    Drive("gacha open\nwait 2\nclick tabs/tabQuest\nwait 1");
    PopupManager::Instance()
        .ForceShow<PopupAncientTempleNotice>(E_Resource::PopupAncientTempleNotice)
        ->SetStartTime(DateTime::UtcNow() + TimeSpan::FromHours(30));
    Drive("wait 1\nrestart\nlobby\nwait 3");
    Gacha().EarnQuestCount.SetValueAndForceNotify(Gacha().EarnQuestCount.Value() + 1);
    Drive("wait 2");
    EXPECT_EQ(State("errors"), Json(0));
}

TEST_F(GachaPagesTest, TheHalloweenPriceDropsWithTheResultAndWaitsForALimitedPrizesBanner) {
    const auto page = OpenDrawTab<GachaHalloweenPage>(*DateTime::TryCreate(2025, 10, 30, 15));
    const auto price = page->Object().Find("draw/row/price")->GetComponent<Label>();
    const auto shown = [] {
        return fmt::format("{}/{}", Gacha().Currency.Value(), Gacha().GetCurrentData()->RequiredGachaPrice());
    };
    ASSERT_EQ(price->Text(), shown());
    bool sawPlain = false;
    bool sawLimited = false;
    for (int i = 0; i < 80 && !(sawPlain && sawLimited) && Gacha().CurrentStep.Value() == 1; ++i) {
        if (!Gacha().CheckGachaCurrency()) Gacha().AddCurrency(100, "quest");
        const std::string before = price->Text();
        page->OnClickGacha();
        if (page->Object().FindDescendant("limitEffect")->IsActive()) {
            sawLimited = true;
            EXPECT_EQ(price->Text(), before) << "during the banner";
            Drive("wait 3");
        } else {
            sawPlain = true;
        }
        EXPECT_EQ(price->Text(), shown()) << "with the result";
        if (ResultShown(*page)) CloseResult(*page);
        Drive("wait 3");
    }
    EXPECT_TRUE(sawPlain);
    EXPECT_TRUE(sawLimited);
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

// The row under the prizes holds a dim place for each star that the step's limited prizes give, so that the player
// sees how many are still to come; a star lights in its place as it is earned.
TEST_F(GachaPagesTest, TheNewYearStarRowShowsEveryStarOfTheStepLitOrNot) {
    const auto page = OpenDrawTab<GachaNewYearPage>(*DateTime::TryCreate(2026, 1, 26, 15));
    int limited = 0;
    for (const GachaRewardData& reward : Gacha().GetCurrentData()->RewardData().at(Gacha().CurrentStep.Value())) {
        if (reward.RewardType == GachaRewardType::Limit) limited += reward.Max;
    }
    ASSERT_GE(limited, 2);
    const auto shown = [&](const char* prefix) {
        int count = 0;
        for (int i = 0; i < 6; ++i) {
            const auto part = page->Object().FindDescendant(prefix + std::to_string(i));
            count += part && part->IsActive() ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(shown("place"), std::min(limited, 6));
    EXPECT_EQ(shown("star"), 0);
    // The New Year's first draw is the step's first prize, a limited one.
    page->OnClickGacha();
    Drive("wait 3.5");
    CloseResult(*page);
    Drive("wait 1.5");
    EXPECT_EQ(shown("star"), 1);
    EXPECT_EQ(shown("place"), std::min(limited, 6));
}

TEST_F(GachaPagesTest, AHalloweenStepEndedJustBeforeTheTabIsLeftShowsItsChangeOnReturn) {
    // The tab is left during the last prize's banner, or with its result up.
    for (const double left : {0.5, 2.5}) {
        SCOPED_TRACE(left);
        const auto page = OpenDrawTab<GachaHalloweenPage>(*DateTime::TryCreate(2025, 10, 30, 15));
        DrawToTheStepsLastLimitedPrize();
        while (Gacha().CurrentStep.Value() == 1 && Draws() < 200) {
            if (!Gacha().CheckGachaCurrency()) Gacha().AddCurrency(100, "quest");
            page->OnClickGacha();
            Drive(fmt::format("wait {}", left));
            if (Gacha().CurrentStep.Value() == 1) {
                Drive("wait 2");
                CloseResult(*page);
                Drive("wait 0.2");
            }
        }
        ASSERT_EQ(Gacha().CurrentStep.Value(), 2);
        Drive("click tabs/tabQuest\nwait 1\nclick tabs/tabGacha\nwait 0.5");
        // The held result is shown again for the player to close; then the next step's banner plays.
        if (ResultShown(*page)) CloseResult(*page);
        Drive("wait 3");
        EXPECT_EQ(State("errors"), Json(0));
        const auto& step2 = Gacha().GetCurrentData()->RewardData().at(2);
        const auto slots = page->Object().GetComponentsInChildren<GachaRewardUI>();
        ASSERT_FALSE(slots.empty());
        EXPECT_EQ(slots[0]->RewardData()->RewardId, step2[0].RewardId);
        EXPECT_FALSE(page->Object().FindDescendant("stepEffect")->IsActive());
        const auto popup = PopupManager::Instance().GetShowingPopup();
        EXPECT_NE(popup->Object().FindDescendant("currentStep")->GetComponent<Label>()->Text().find('2'),
                  std::string::npos);
        TearDown();
    }
}

// Past the last step the arrow bounces beside the final prize's button, level with it and inside its well: never on
// the button nor on the heading above it, however the popup grows as it opens.
TEST_F(GachaPagesTest, TheHalloweenFinalPrizesArrowBouncesBesideItsButton) {
    OpenDrawTab<GachaHalloweenPage>(*DateTime::TryCreate(2025, 10, 30, 15));
    Drive("key Escape\nwait 1");
    Gacha().GetUserData()->GachaCurrentStep = Gacha().GetCurrentData()->MaxStep() + 1;
    Gacha().CurrentStep.SetValue(Gacha().GetUserData()->GachaCurrentStep);
    Drive("gacha open\nwait 2");
    SceneObject& well = *PopupManager::Instance().GetShowingPopup()->Object().FindDescendant("finalWell");
    const auto rect = [](SceneObject& object) { return Widget::Of(object).WorldRect(); };
    SceneObject& arrow = *well.FindDescendant("finalArrow");
    ASSERT_TRUE(arrow.IsActive());
    const Rect button = rect(*well.FindDescendant("final"));
    const auto texts = well.GetComponentsInChildren<LocalizationText>();
    const auto heading = std::ranges::find(texts, 640005, &LocalizationText::StringID);
    ASSERT_NE(heading, texts.end());
    for (int frame = 0; frame < 10; ++frame) {
        const Rect at = rect(arrow);
        SCOPED_TRACE(fmt::format("arrow from {} to {}, {} to {}", at.min.x, at.max.x, at.min.y, at.max.y));
        EXPECT_GT(at.min.x, button.max.x);
        // Its bounce first swings back a little past its place.
        EXPECT_LE(at.max.x, rect(well).max.x + 4);
        EXPECT_GT(at.Centre().y, button.min.y);
        EXPECT_LT(at.Centre().y, button.max.y);
        EXPECT_FALSE(at.Overlaps(rect((*heading)->Object())));
        Drive("wait 0.1");
    }
}

TEST_F(GachaPagesTest, NoNewYearDrawStartsWhileACarriedOverStarFlies) {
    const auto page = OpenDrawTab<GachaNewYearPage>(*DateTime::TryCreate(2026, 1, 26, 15));
    // The first draw is the step's first prize, a limited one: its result waits, and the tab is left.
    page->OnClickGacha();
    Drive("wait 3.5");
    ASSERT_TRUE(ResultShown(*page));
    Drive("click tabs/tabQuest\nwait 1\nclick tabs/tabGacha\nwait 0.1");
    // The result closed on return, and its star is flying.
    EXPECT_FALSE(ResultShown(*page));
    page->OnClickGacha();
    EXPECT_EQ(Draws(), 1);
    Drive("wait 1.5");
    EXPECT_TRUE(page->Object().FindDescendant("star0")->IsActive());
    page->OnClickGacha();
    EXPECT_EQ(Draws(), 2);
    page->OnClickGacha();
    EXPECT_EQ(Draws(), 2);
}

// A step's door opens on the next with no prize of its own: the player is told that the step is done.
TEST_F(GachaPagesTest, ANewYearStepDoneSaysSoAsItsDoorOpens) {
    const auto page = OpenDrawTab<GachaNewYearPage>(*DateTime::TryCreate(2026, 1, 26, 15));
    DrawToTheStepsLastLimitedPrize();
    const int step = Gacha().CurrentStep.Value();
    const auto toast = ToastMessage::Instance()->Object().GetComponentInChildren<LocalizationText>(Search::All);
    for (int i = 0; i < 100 && Gacha().CurrentStep.Value() == step; ++i) {
        if (!Gacha().CheckGachaCurrency()) Gacha().AddCurrency(100, "quest");
        page->OnClickGacha();
        Drive("wait 3.5");
        if (ResultShown(*page)) CloseResult(*page);
        Drive("wait 1.2");
    }
    ASSERT_EQ(Gacha().CurrentStep.Value(), step + 1);
    EXPECT_EQ(toast->Text(), fmt::format(fmt::runtime(Utils::GetLocalString(511442)), step));
}

/// The gacha's button in the lobby's event menu, as a player of level 20 finds it.
class GachaButtonTest : public PlayTest {
protected:
    void StartAt(DateTime at, bool strong) {
        options.desktop.startUtc = at;
        Drive("lobby\nmission 20");
        if (strong) {
            for (int i = 0; i < 5; ++i) Drive("give-creature 2503601");
        }
        Drive("wait 3");
    }
    static SceneObject& Part(std::string_view path) {
        Handle<SceneObject> part(Lobby::Registered()->Object().FindDescendant("btnGacha"));
        return path.empty() ? *part : *part->FindDescendant(path);
    }
    static std::string Text(std::string_view path) { return Part(path).GetComponent<Label>()->Text(); }
};

TEST_F(GachaButtonTest, ItShowsTheEventsPictureAndTimeAndATapOpensItsPopupOnceItRuns) {
    struct Case {
        const char* name;
        DateTime at;
        bool strong;
        GachaEventType shown;
        const char* title;
        const char* popup;
    };
    const Case cases[] = {
        {"Halloween's icon days", *DateTime::TryCreate(2025, 10, 26, 15), true, GachaEventType::Halloween, "Starts in",
         nullptr},
        {"Halloween runs", *DateTime::TryCreate(2025, 10, 30, 15), true, GachaEventType::Halloween, "Time left",
         "PopupHalloween"},
        {"Halloween runs, too weak", *DateTime::TryCreate(2025, 10, 30, 15), false, GachaEventType::None, "", nullptr},
        {"New Year runs", *DateTime::TryCreate(2026, 1, 26, 15), true, GachaEventType::NewYear, "Time left",
         "PopupGachaNewYear"},
        {"every event is over", *DateTime::TryCreate(2026, 3, 1, 15), true, GachaEventType::None, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAt(c.at, c.strong);
        const auto button = Part("").GetComponent<ButtonGacha>();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->ShownType(), c.shown);
        EXPECT_EQ(Part("").IsActiveSelf(), c.shown != GachaEventType::None);
        if (c.shown != GachaEventType::None) {
            EXPECT_EQ(Part("halloween").IsActiveSelf(), c.shown == GachaEventType::Halloween);
            EXPECT_EQ(Part("newYear").IsActiveSelf(), c.shown == GachaEventType::NewYear);
            EXPECT_EQ(Text("title"), c.title);
            // The countdown reads the server's clock: days and hours to the start or the end.
            EXPECT_NE(Text("time/time").find('d'), std::string::npos) << Text("time/time");
            if (CampEngine::Mod_Gacha().GetUserData()) CampEngine::Mod_Gacha().GetUserData()->IsShownTutorial = true;
            Drive("click eventToggle/toggle\nwait 0.5\nclick btnGacha/btnSelf\nwait 1");
            EXPECT_EQ(State("popup"), Json(c.popup ? c.popup : ""));
            // Before the start a tap says so, and opens nothing.
            if (!c.popup) Drive("expect-text screenToastMessage The event starts soon!");
        }
        EXPECT_EQ(State("errors"), Json(0));
        TearDown();
    }
}

TEST_F(GachaButtonTest, TheMenuIsToldOnlyWhenTheButtonComesOrGoes) {
    StartAt(*DateTime::TryCreate(2025, 11, 10, 11, 59, 30), true);
    const auto button = Part("").GetComponent<ButtonGacha>();
    ASSERT_TRUE(button);
    ASSERT_TRUE(Part("").IsActiveSelf());
    int told = 0;
    Owner listener;
    button->OnRedDotChanged.Add(listener, [&told] { ++told; });
    // Refreshes that change nothing the menu shows.
    for (int i = 0; i < 3; ++i) CampEngine::Mod_Gacha().Refresh.Emit();
    Drive("wait 1");
    EXPECT_EQ(told, 0);
    // The event ends in play: the button goes, and the menu hears of it once.
    Drive("until gacha.type == \"None\" within 40\nwait 2");
    EXPECT_FALSE(Part("").IsActiveSelf());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(State("errors"), Json(0));
}

}  // namespace
