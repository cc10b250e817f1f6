#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/text/Text.h"
#include "base/time/DateTime.h"
#include "core/language/SystemLanguage.h"
#include "core/language/WrittenLanguages.h"
#include "data/specs/objects/Classification.h"
#include "driver/Gallery.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/controls/Button.h"
#include "support/PlayTest.h"
#include "ui/hud/UIRightSideButtons.h"
#include "ui/popups/PopupFit.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/chain/ChainInfoSlot.h"

namespace {

/// Every text on the screen fits its box at more than its smallest size.
void ExpectTextsFit() {
    for (const Handle<Label>& label : WidgetSearch::OverflowingLabels()) {
        ADD_FAILURE() << label->Object().Path() << " is too small for: " << label->Text();
    }
    for (const Handle<Label>& label : WidgetSearch::LabelsAtTheirSmallest()) {
        ADD_FAILURE() << label->Object().Path() << " shrinks to its smallest size for: " << label->Text();
    }
}

/// Each gift's name in a pass that shows over its claim button keeps a little room above it; gives how many there are.
int ExpectGiftNamesClearOfTheirClaimButtons() {
    // The least room between the letters and the button, in the slot's own units.
    constexpr float Room = 2;
    int names = 0;
    for (const Handle<Label>& label : World::Current().Scenes().FindAll<Label>()) {
        if (label->Object().Name() != "rewardTitle" || label->Text().empty() ||
            !WidgetSearch::IsVisible(label->GetWidget())) {
            continue;
        }
        const Handle<SceneObject> claim = label->Object().Parent()->FindDescendant("claim");
        if (!claim || !claim->IsActive()) continue;
        ++names;
        const Widget& button = Widget::Of(*claim);
        const float unit = button.WorldRect().Size().y / button.Size().y;
        const Rect words = label->Object().LocalToWorld().Bounds(label->ShownRect());
        EXPECT_GE(words.min.y, button.WorldRect().max.y + Room * unit) << label->Text();
    }
    return names;
}

/// The pages are dealt out to a few tests, which run side by side: one test for them all took minutes.
constexpr int Hands = 8;

class GalleryTest : public PlayTest, public testing::WithParamInterface<int> {
protected:
    /// Opens each page of these families that falls to this test's hand, in a game launched at `size`, and checks it.
    void CheckPagesOf(std::span<const std::string_view> families, Vec2Int size, const std::function<void()>& check) {
        options.size = size;
        CheckPagesWith(Game(), families, check);
    }
    /// The same in each language, which a game takes from its device as it launches.
    void CheckPagesInEveryLanguage(std::span<const std::string_view> families, Vec2Int size,
                                   const std::function<void()>& check) {
        // Ten launches are not worth making for a hand that holds none of the pages; the pages are known once one is.
        Game().LaunchBlank();
        if (HandsPages(families).empty()) return;
        for (const WrittenLanguage& language : WrittenLanguages) {
            SCOPED_TRACE(language.column);
            Options launch = options;
            launch.size = size;
            launch.desktop.language = LanguageTag(language.language);
            Driver driver(launch, output);
            CheckPagesWith(driver, families, check);
            driver.Quit();
        }
    }

private:
    /// The names of the pages of these families that fall to this test's hand.
    std::vector<std::string> HandsPages(std::span<const std::string_view> families) const {
        std::vector<std::string> names;
        int index = 0;
        for (const auto& [name, page] : Gallery::AllPages()) {
            if (std::ranges::none_of(families, [&](std::string_view family) { return name.starts_with(family); }))
                continue;
            if (index++ % Hands == GetParam()) names.push_back(name);
        }
        return names;
    }
    void CheckPagesWith(Driver& driver, std::span<const std::string_view> families,
                        const std::function<void()>& check) const {
        driver.LaunchBlank();
        for (const std::string& name : HandsPages(families)) {
            SCOPED_TRACE(name);
            Gallery::Open(driver, Gallery::AllPages().at(name));
            check();
        }
    }
};

TEST_P(GalleryTest, EveryPageBuildsAndItsTextsFit) {
    Game().LaunchBlank();
    int index = 0;
    for (const auto& [name, page] : Gallery::AllPages()) {
        if (index++ % Hands != GetParam()) continue;
        SCOPED_TRACE(name);
        Gallery::Open(Game(), page);
        ExpectTextsFit();
        for (const Handle<Label>& label : World::Current().Scenes().FindAll<Label>()) {
            EXPECT_FALSE(label->Text().starts_with("UNKNOWN - ")) << label->Object().Path();
            EXPECT_FALSE(Text::Contains(label->Text(), "UNDEFINED")) << label->Object().Path() << " has no text";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hand, GalleryTest, testing::Range(0, Hands));

/// The shop, the store's offers, mail, the storage island and the passes are laid out for the narrower 4:3 window too.
class SquareGalleryTest : public GalleryTest {};

TEST_P(SquareGalleryTest, ThePagesOfTheShopMailAndPassesFitAtFourToThree) {
    constexpr std::string_view Families[] = {"PopupMainShop",
                                             "PopupPremiumLand",
                                             "PopupItemDescription",
                                             "Popup_Ads_RefreshTodayShop",
                                             "PopupPurchaseEggPieceBox",
                                             "Itempayment",
                                             "Subscription",
                                             "Shortage",
                                             "StarterPack",
                                             "Popup_MailBox",
                                             "PopupUserissue",
                                             "Popup_Inventory",
                                             "PopupOption-coupon",
                                             "DiamondPass",
                                             "WeeklyPass",
                                             "Chest",
                                             "Easter",
                                             "Attendance"};
    CheckPagesOf(Families, {1024, 768}, ExpectTextsFit);
}

/// The visible buttons of this object and its children.
std::vector<Handle<Button>> VisibleButtons(const SceneObject& object) {
    std::vector<Handle<Button>> buttons = object.GetComponentsInChildren<Button>();
    std::erase_if(buttons, [](const Handle<Button>& button) { return !WidgetSearch::IsVisible(button->GetWidget()); });
    return buttons;
}

/// No button of an open window lies on a button of the lobby's right-hand column, even under the window's dim: a
/// player would see two controls in one place.
void ExpectWindowsClearOfTheSideColumn(std::string_view name = "rightSideButtons") {
    std::vector<Handle<Button>> column;
    for (const Handle<Widget>& side : World::Current().Scenes().FindAll<Widget>()) {
        if (side->Object().Name() != name) continue;
        std::ranges::move(VisibleButtons(side->Object()), std::back_inserter(column));
    }
    for (const Handle<AbstractPopup>& popup : PopupManager::Instance().GetShowingPopupList()) {
        for (const Handle<Button>& control : VisibleButtons(popup->Object())) {
            for (const Handle<Button>& button : column) {
                const Rect mine = control->GetWidget().WorldRect();
                const Rect theirs = button->GetWidget().WorldRect();
                // A window's backdrop, which takes the taps beside it, covers the column whole: that is its dim.
                if (mine.Intersection(theirs) == theirs) continue;
                EXPECT_FALSE(mine.Overlaps(theirs))
                    << control->Object().Path() << " lies on " << button->Object().Path();
            }
        }
    }
}

TEST_P(SquareGalleryTest, NoWindowsControlLiesOnTheSideColumnAtFourToThree) {
    constexpr std::string_view Families[] = {""};
    CheckPagesOf(Families, {1024, 768}, [] { ExpectWindowsClearOfTheSideColumn(); });
}

INSTANTIATE_TEST_SUITE_P(Hand, SquareGalleryTest, testing::Range(0, Hands));

/// A window is fitted by where the column on screen stands, not by where it stood when the fit was written.
class SideColumnFitTest : public PlayTest {
protected:
    /// The creature window at 4:3, fitted again once `change` has moved the HUD about.
    void RefitCreatureWindow(const std::function<void(SceneObject& hud)>& change) {
        options.size = {1024, 768};
        Game().LaunchBlank();
        Gallery::Open(Game(), Gallery::AllPages().at("PopupCreatureInfo"));
        for (const Handle<UIRightSideButtons>& column : World::Current().Scenes().FindAll<UIRightSideButtons>()) {
            change(*column->Object().Parent()->Parent());
        }
        Drive("wait 0.1");
        for (const Handle<AbstractPopup>& popup : PopupManager::Instance().GetShowingPopupList()) {
            FitPopupToScreen(popup->Object());
        }
        Drive("wait 0.1");
    }
};

TEST_F(SideColumnFitTest, AWideWindowKeepsClearOfTheColumnMovedFurtherIn) {
    RefitCreatureWindow([](SceneObject& hud) {
        Widget& column = Widget::Of(*hud.FindDescendant("rightSideButtons"));
        column.SetAnchoredPosition(column.AnchoredPosition() - Vec2(60, 0));
    });
    ExpectWindowsClearOfTheSideColumn();
}

TEST_F(SideColumnFitTest, AWideWindowKeepsClearOfTheCreatureCampsColumn) {
    RefitCreatureWindow([](SceneObject& hud) {
        hud.FindDescendant("mainPanel")->SetActive(false);
        hud.FindDescendant("creatureCampPanel")->SetActive(true);
        hud.FindDescendant("ccRightSideButtons/eventShop")->SetActive(true);
    });
    ExpectWindowsClearOfTheSideColumn("ccRightSideButtons");
}

/// The windows that have a layout of their own for a screen held upright read there at a legible size: a window that
/// only shrinks to fit a phone's width brings its words down to a few pixels. The longer words of some languages
/// shrank a pass's help and its gifts' names below it where the English ones kept their size.
class PortraitGalleryTest : public GalleryTest {
protected:
    static constexpr Vec2Int Upright{720, 1280};

    static void ExpectLegible() {
        constexpr float LegiblePixels = 12;
        ExpectTextsFit();
        ExpectGiftNamesClearOfTheirClaimButtons();
        for (const Handle<Label>& label : WidgetSearch::LabelsSmallerThan(LegiblePixels)) {
            ADD_FAILURE() << label->Object().Path() << " shows at " << WidgetSearch::ShownPixelSize(*label)
                          << " px: " << label->Text();
        }
    }
};

TEST_P(PortraitGalleryTest, TheWindowsLaidOutUprightReadAtALegibleSizeInEveryLanguage) {
    constexpr std::string_view Families[] = {
        "WeeklyPass_",      "DiamondPass_",   "Event_PopupProgress",
        "LumoraCollection", "PopupChainInfo", "PopupCreatureInfo",
        "AncientTemple",    "PopupGacha",     "MiniEvent",
        "Attendance",       "Chest",          "Easter",
        "PopupUpgrade",     "PopupMainShop",
    };
    CheckPagesInEveryLanguage(Families, Upright, ExpectLegible);
}

// The gacha's pages show the event that runs as the game starts: Halloween's, unless it starts in the New Year's
// week, whose window has words, lanterns and a ring of its own.
TEST_P(PortraitGalleryTest, TheNewYearGachaReadsAtALegibleSizeUprightInEveryLanguage) {
    constexpr std::string_view Families[] = {"PopupGacha"};
    options.desktop.startUtc = DateTime(2026, 1, 26, 15);
    CheckPagesInEveryLanguage(Families, Upright, ExpectLegible);
}

// The times and counts that the event menu and the pass's strip write in small letters are drawn larger there, and
// the gacha's names break between their words and take two lines' height. The side buttons' names keep clear of their
// rims, so the right-hand column's buttons are wider there: the Spanish camp and the Japanese creatures, the glossary's
// names, shrank to 9.6 and 10.4 px on its narrower buttons.
TEST_P(PortraitGalleryTest, TheHudsWordsReadAtALegibleSizeInEveryLanguage) {
    constexpr std::string_view Families[] = {"Hud-", "DiamondPassHudPanel"};
    const auto check = [&] {
        for (const Handle<Label>& label : WidgetSearch::LabelsSmallerThan(12)) {
            ADD_FAILURE() << label->Object().Path() << " shows at " << WidgetSearch::ShownPixelSize(*label)
                          << " px: " << label->Text();
        }
    };
    CheckPagesInEveryLanguage(Families, Upright, check);
}

INSTANTIATE_TEST_SUITE_P(Hand, PortraitGalleryTest, testing::Range(0, Hands));

class PageGalleryTest : public PlayTest {
protected:
    struct Shaped {
        std::string screen;
        std::string page;
    };

    void Open(const std::string& name) { Gallery::Open(Game(), Gallery::AllPages().at(name)); }
    /// In a window of this shape, such as "720 1280".
    void OpenAt(const std::string& screen, const std::string& name) {
        // A page opens in a launch of its own, in a window of the launch's size.
        std::istringstream numbers(screen);
        Vec2Int size;
        numbers >> size.x >> size.y;
        Game().SetLaunchSize(size);
        Open(name);
    }
    /// Each page in a wide window, then each held upright.
    static std::vector<Shaped> EachShape(std::initializer_list<const char*> pages) {
        std::vector<Shaped> all;
        for (const char* screen : {"1280 720", "720 1280"}) {
            for (const char* page : pages) all.push_back({screen, page});
        }
        return all;
    }
};

// In a very wide window the words are drawn at a size of their own, which rounds differently: the chosen tab's
// "Decorations" ran past its tab there alone.
TEST_F(PageGalleryTest, TheShopsPagesFitInAVeryWideWindow) {
    options.size = {2400, 1080};
    Game().LaunchBlank();
    for (const auto& [name, page] : Gallery::AllPages()) {
        if (!name.starts_with("PopupMainShop")) continue;
        SCOPED_TRACE(name);
        Gallery::Open(Game(), page);
        ExpectTextsFit();
    }
}

TEST_F(PageGalleryTest, StagedPagesShowTheProgressOfARealPlayer) {
    Game().LaunchBlank();
    // The creatures came out of an egg, so the egg has been found as well.
    Open("PopupChainInfo_Creature");
    const auto slots = World::Current().Scenes().FindAll<ChainInfoSlot>();
    const auto egg =
        std::ranges::find_if(slots, [](const auto& slot) { return Utils::IsEggByObjectID(slot->ObjectID()); });
    ASSERT_NE(egg, slots.end());
    EXPECT_TRUE((*egg)->IsDiscovered());
    EXPECT_NE((*egg)->NameText(), "???");

    // The quest button counts the statue on the board behind the HUD, as in the lobby.
    Open("Hud-Main");
    Drive("expect-text questButton/text_questCount 1");
}

// The quest of the present milestone is pinned over the row's last column, beside the row's gifts, and leaves them
// to be read; held upright, where the list of milestones takes the window's width under a band, as well.
void ExpectQuestPanelOnItsCellBesideTheGifts() {
    const auto widgets = World::Current().Scenes().FindAll<Widget>();
    const auto panel = std::ranges::find_if(widgets, [](const auto& widget) {
        return widget->Object().Name() == "questPanel" && WidgetSearch::IsVisible(*widget);
    });
    ASSERT_NE(panel, widgets.end());
    const std::vector<SceneObject*> parts = (*panel)->Object().Children();
    ASSERT_FALSE(parts.empty());
    const Rect quest = parts.front()->GetComponent<Widget>()->WorldRect();
    // Over the backdrop that the present milestone's cell keeps for it.
    const auto backdrop = std::ranges::find_if(widgets, [](const auto& widget) {
        return widget->Object().Name() == "questPanelBG" && WidgetSearch::IsVisible(*widget);
    });
    ASSERT_NE(backdrop, widgets.end());
    EXPECT_TRUE((*backdrop)->WorldRect().Contains(quest.Centre()));
    int gifts = 0;
    for (const Handle<Label>& label : World::Current().Scenes().FindAll<Label>()) {
        const std::string path = label->Object().Path();
        const Handle<Widget> box = label->Object().GetComponent<Widget>();
        if (!Text::Contains(path, "RewardSlot") || !box || !WidgetSearch::IsVisible(*box)) continue;
        ++gifts;
        EXPECT_FALSE(box->WorldRect().Overlaps(quest)) << path << ": " << label->Text();
    }
    EXPECT_GT(gifts, 0);
}

TEST_F(PageGalleryTest, APassesQuestPanelLeavesTheGiftsBesideItUncovered) {
    Game().LaunchBlank();
    for (const auto& [screen, page] : EachShape({"WeeklyPass_Main", "DiamondPass_Main_Season12"})) {
        SCOPED_TRACE(fmt::format("{} at {}", page, screen));
        OpenAt(screen, page);
        ExpectQuestPanelOnItsCellBesideTheGifts();
    }
}

// A window turned while a pass is open lays the milestones out anew; the quest panel moves with its cell, though the
// list has not scrolled: it stayed a quarter of a cell below it.
TEST_F(PageGalleryTest, APassesQuestPanelFollowsItsCellWhenTheWindowTurns) {
    struct Turn {
        const char* from;
        const char* to;
    };
    Game().LaunchBlank();
    for (const char* page : {"WeeklyPass_Main", "DiamondPass_Main_Season12"}) {
        for (const Turn& turn : {Turn{"1280 720", "720 1280"}, Turn{"720 1280", "1280 720"}}) {
            SCOPED_TRACE(fmt::format("{} turned from {} to {}", page, turn.from, turn.to));
            OpenAt(turn.from, page);
            Drive(fmt::format("resize {}", turn.to));
            Drive("wait 0.5");
            ExpectQuestPanelOnItsCellBesideTheGifts();
        }
    }
}

// A gift's name in a pass, on two lines when long ("Meadow Mystery Egg-Level 1"), keeps a little room above the
// gift's claim button: its second line sat on the button's top.
TEST_F(PageGalleryTest, APassGiftsNameKeepsClearOfItsClaimButton) {
    Game().LaunchBlank();
    for (const auto& [screen, page] : EachShape({"WeeklyPass_Main", "DiamondPass_Main_Season01"})) {
        SCOPED_TRACE(fmt::format("{} at {}", page, screen));
        OpenAt(screen, page);
        EXPECT_GT(ExpectGiftNamesClearOfTheirClaimButtons(), 0);
    }
}

// Each window laid out afresh for a screen held upright has room for all its parts there, as it has wide: as many
// prizes as an event may have (ten on the event camp's gauge, twenty with names in its second look, the mini event's
// ten tiers, the shop's four boxes, the days of the attendance, the chest events' trail) and the texts and buttons
// around them, all apart and within the window.
TEST_F(PageGalleryTest, TheWindowsHeldUprightKeepTheirPartsApartAtEitherShape) {
    struct Case {
        std::string page;
        std::string popup;
        std::vector<std::string> parts;
        // Numbered parts, from 0 to one under the count.
        std::vector<std::pair<std::string, int>> rows;
    };
    const Case cases[] = {
        {"Event_PopupProgress",
         "Event_PopupProgress",
         {"textScript", "timer", "eventPrefPanel", "current", "gauge", "last", "btnOk"},
         {{"slot", 10}}},
        // Wide, its second row of names lay under the last prize and the Play button.
        {"Event_PopupProgress2",
         "Event_PopupProgress2",
         {"textScript", "timer", "eventPrefPanel", "last", "btnOk"},
         {{"slot", 20}, {"name", 20}}},
        {"MiniEvent",
         "Popup_5MergeEvent",
         {"tabMain", "tabShop", "btnHelp", "timer", "progressGauge", "nextRewardSlot", "nextRewardProgressGauge",
          "btnRewardClaim"},
         {{"slot", 10}}},
        {"MiniEvent-shop", "Popup_5MergeEvent", {"tabMain", "tabShop"}, {{"shopSlot", 4}}},
        {"Attendance",
         "Popup_Attendance",
         {"day1", "day2", "day3", "day4", "day5", "day6", "day7", "ready", "timer", "buttonClaim"},
         {}},
        {"ChestEvent",
         "Popup_ChestEvent_Christmas",
         {"tabMain", "tabPackage1", "buttonExplanation", "gauge", "track", "buttonClaim"},
         {}},
        {"Easter", "Popup_Easter", {"buttonExplanation", "gauge", "track", "buttonClaim"}, {}},
        {"PopupUpgrade", "PopupUpgrade", {"before", "after", "buttonBuy"}, {{"bonus", 4}}},
    };
    Game().LaunchBlank();
    for (const Case& shape : cases) {
        for (const std::string screen : {"720 1280", "1280 720"}) {
            SCOPED_TRACE(shape.page + " at " + screen);
            OpenAt(screen, shape.page);
            const auto widgets = World::Current().Scenes().FindAll<Widget>();
            const auto window = std::ranges::find_if(widgets, [&](const auto& widget) {
                return widget->Object().Path().ends_with(shape.popup + "/window");
            });
            ASSERT_NE(window, widgets.end());
            // Shown, whatever the staged event has.
            const auto shown = [&](const std::string& name) -> Widget& {
                const Handle<SceneObject> found = (*window)->Object().FindDescendant(name);
                if (!found) throw std::runtime_error("no " + name);
                found->SetActive(true);
                return Widget::Of(*found);
            };
            std::vector<std::string> names = shape.parts;
            for (const auto& [row, count] : shape.rows) {
                for (int i = 0; i < count; ++i) names.push_back(fmt::format("{}{}", row, i));
            }
            for (const std::string& name : names) shown(name);
            Drive("wait 0.1");
            // Upright as wide, the window stands at the size it was made, not shrunk to the screen's width.
            const auto popup = PopupManager::Registered()->CurrentPopup();
            ASSERT_TRUE(popup);
            EXPECT_FLOAT_EQ(popup->Object().LocalScale().x, 1);
            const Rect room = (*window)->WorldRect();
            for (size_t i = 0; i < names.size(); ++i) {
                const Rect rect = shown(names[i]).WorldRect();
                EXPECT_EQ(room.Intersection(rect), rect) << names[i] << " leaves the window";
                for (size_t j = i + 1; j < names.size(); ++j) {
                    EXPECT_FALSE(rect.Overlaps(shown(names[j]).WorldRect())) << names[i] << " lies over " << names[j];
                }
            }
        }
    }
}

// The event's picture stands beside the texts of an event area given by support, not under them.
TEST_F(PageGalleryTest, TheEventAreaGiftsTextsClearTheEventsPicture) {
    Game().LaunchBlank();
    Open("PopupUserissue-EVENT_UNLOCK_AREA");
    std::vector<Rect> texts;
    std::vector<Rect> picture;
    for (const Handle<Widget>& widget : World::Current().Scenes().FindAll<Widget>()) {
        if (!WidgetSearch::IsVisible(*widget)) continue;
        const std::string path = widget->Object().Path();
        if (path.ends_with("textEventName") || path.ends_with("textEventAreaUnlock"))
            texts.push_back(widget->WorldRect());
        if (Text::Contains(path, "eventPrefParent_unlock/")) picture.push_back(widget->WorldRect());
    }
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_FALSE(picture.empty());
    for (const Rect& text : texts) {
        for (const Rect& part : picture) EXPECT_FALSE(text.Overlaps(part));
    }
}

// The mini event's pages are drawn inside one of its windows, so that their timer shows the time left, even on a
// date between two windows.
TEST_F(PageGalleryTest, TheMiniEventsPagesShowTheTimeLeftOnAnyDate) {
    Game().LaunchBlank();
    Game().GetClock().SetUtcNow(DateTime(2027, 1, 1, 17));
    for (const char* page : {"MiniEvent", "MiniEvent-complete"}) {
        SCOPED_TRACE(page);
        Open(page);
        const auto labels = World::Current().Scenes().FindAll<Label>();
        const auto timer = std::ranges::find_if(labels, [](const Handle<Label>& label) {
            const Handle<Widget> box = label->Object().GetComponent<Widget>();
            return label->Object().Path().ends_with("timer/time") && box && WidgetSearch::IsVisible(*box);
        });
        ASSERT_NE(timer, labels.end());
        EXPECT_FALSE((*timer)->Text().empty());
    }
}

TEST_F(PageGalleryTest, OfflineTheIntroIsPassedOverAndTheOtherPagesStillDraw) {
    options.desktop.isOffline = true;
    Game().LaunchBlank();
    EXPECT_THROW(Open("Intro-1"), Gallery::Unavailable);
    Open("Title");
}

}  // namespace
