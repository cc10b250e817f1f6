/*
 * Checks the creature collection popup against a live camp: which cards and tabs it shows, what
 * its merge and buy buttons do, and whether its names and tabs fit. The fixture lays eggs on cells
 * or makes creatures directly, then opens the popup. Merge tests call the popup's handler, wait
 * for the merge to play out, and count what the camp holds. Layout tests change the language or
 * the window size and measure the widgets again. Camp, user data and language are global, so the
 * popup sees whatever a test has set in them.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/language/LocalizationManager.h"
#include "core/language/LocalizationText.h"
#include "core/language/WrittenLanguages.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/RecyclingList.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"
#include "support/MainCampCells.h"
#include "support/PlayTest.h"
#include "support/ShippedObjects.h"
#include "ui/creatures/CreatureCardSlot.h"
#include "ui/creatures/CreatureInfoPurchaseSlot.h"
#include "ui/creatures/PopupCreatureInfo.h"
#include "ui/creatures/PopupCreatureInfoTabView.h"
#include "ui/popups/PopupManager.h"

namespace {

using STATE = RoruzeBase::STATE;

// The next tier's chain is this number plus 1000, which is how the nest test finds its result.
constexpr int EmberkitChain = 5002;
// The top of its tier: three of these merge into a nest of the next chain, not into a higher
// creature.
constexpr int AdultEmberkit = 2500204;
/// Its merges may leave a mysterious seal besides the next level.
constexpr int LittleEmberkit = 2500202;

/// The main camp of a new player in the lobby, with some land healed for the test's eggs.
class CreatureCollectionTest : public PlayTest {
protected:
    void SetUp() override {
        // The lobby has to be up first, since the land opened next belongs to its camp.
        Drive("lobby");
        MainCampCells::OpenDeadLand(14);
    }

    static CampBase& Camp() { return *CampEngine::GetCamp(); }
    static ModuleCreatureManager& Creatures() { return CampEngine::Mod_CreatureMgr(); }

    static void PutEggs(int count) {
        // The empty cells are listed once, before the first egg, so each egg gets a cell of its
        // own. A failed ASSERT leaves only this helper; the test that called it runs on.
        const auto cells = Camp().FindAllEmptyCells();
        ASSERT_GE(static_cast<int>(cells.size()), count);
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(cells[i], EmberkitEgg,
                                                                                      eAttachType::TEST));
        }
    }

    static void Hatch(int creatureID, int count) {
        // Each creature is made without an egg and started in its hatching state. Tests that go on
        // to merge wait half a second first.
        for (int i = 0; i < count; ++i) Creatures().MakeCreatureByID(creatureID)->ActivateFSM(STATE::INIT_HATCH);
    }

    Handle<PopupCreatureInfo> Open() {
        // The egg counts as discovered before the popup opens, so its chain's tab is unlocked even
        // when the camp holds none of that chain. A test about locked tabs must therefore not open
        // the popup this way.
        Global::DataMgr().UserExperienceData()->AddNewDiscovered(EmberkitEgg);
        const auto popup = PopupManager::Instance().Show<PopupCreatureInfo>(E_Resource::PopupCreatureInfo);
        popup->ShowCreatureTab(EmberkitEgg);
        Drive("wait 0.5");
        return popup;
    }

    // Eggs are objects on the board, while creatures are held by the creature manager, so hatching
    // shows as this count falling and the next one rising.
    static int EggsOnBoard() { return static_cast<int>(CampEngine::GetCampObjects(EmberkitChain, 1, true).size()); }
    static int Emberkits() { return static_cast<int>(Creatures().GetRoruzes(EmberkitChain).size()); }
};

TEST_F(CreatureCollectionTest, SevenEggsShowAsFiveOneAndOneAndTheFiveHatchTwo) {
    PutEggs(7);
    const int before = Emberkits();
    const auto popup = Open();
    std::vector<int> eggCards;
    for (const auto& card : popup->Cards()) {
        if (card.type == PopupCreatureInfo::DataType::EGG) eggCards.push_back(card.count);
    }
    // Five of the seven fill one card; the two left over are too few for a merge of three and get
    // a card each.
    EXPECT_EQ(eggCards, (std::vector{5, 1, 1}));
    EXPECT_TRUE(PopupCreatureInfo::GetMergableExist());

    // The second argument is true for eggs and false for creatures; the third is how many to
    // merge. Five leave 7 - 5 = 2 eggs and hatch two, where three would hatch one.
    popup->OnMergeButtonClicked(EmberkitEgg, true, 5);
    Drive("wait 1");
    EXPECT_EQ(EggsOnBoard(), 2);
    EXPECT_EQ(Emberkits(), before + 2);
    EXPECT_TRUE(popup->IsHide());
}

// The first creature hatches at the first mission level, where nothing is discovered: its chain's tab opens all the
// same, while a chain that the player has neither discovered nor holds stays locked.
TEST_F(CreatureCollectionTest, AChainThatThePlayerHoldsOpensItsTabThoughNothingOfItWasDiscovered) {
    ASSERT_EQ(Global::DataMgr().MissionLevel(), 1);
    const auto emberkit = Global::SpecMgr().TryGetObjectSpec(EmberkitEgg);
    const auto truffle = Global::SpecMgr().TryGetObjectSpec(1500101);
    ASSERT_TRUE(emberkit && truffle);
    // Asked before anything hatches, so that the change in the answer below comes from the
    // creature alone.
    EXPECT_FALSE(PopupCreatureInfoTabView::IsTabUnlocked(*emberkit));
    Hatch(AdultEmberkit, 1);
    // Hatching this way records no discovery, which leaves holding the creature as the reason for
    // the unlocked tab.
    EXPECT_FALSE(Global::DataMgr().UserExperienceData()->IsAlreadyDiscoverd(AdultEmberkit));
    EXPECT_TRUE(PopupCreatureInfoTabView::IsTabUnlocked(*emberkit));
    EXPECT_FALSE(PopupCreatureInfoTabView::IsTabUnlocked(*truffle));

    // Shown directly and not through Open(), which would mark the egg as discovered and take away
    // the case under test.
    const auto popup = PopupManager::Instance().Show<PopupCreatureInfo>(E_Resource::PopupCreatureInfo);
    popup->ShowCreatureTab(EmberkitEgg);
    Drive("wait 0.5");
    EXPECT_TRUE(std::ranges::any_of(popup->Cards(), [](const auto& card) {
        return card.type == PopupCreatureInfo::DataType::CREATURE && card.count == 1;
    }));
}

// The greeting of a bought egg counts the egg, so it stands by the egg's picture and never on the coins it cost.
TEST_F(CreatureCollectionTest, TheBoughtEggsPlusOneStandsByTheEggAndClearOfTheCoins) {
    // Level and coins are set before the popup opens, so that the slot offers the egg and the
    // player can pay for it.
    Global::DataMgr().CurUserData()->Missionlevel = 10;
    Global::DataMgr().CurUserData()->Coin = 1000;
    const auto popup = Open();
    auto& slot = *popup->Object().FindDescendant("buySlot")->GetComponent<CreatureInfoPurchaseSlot>();
    ASSERT_TRUE(slot.IsBuyableShown());
    slot.OnBtnBuy();
    // The purchase must have gone through, or there would be no greeting to measure.
    ASSERT_LT(Global::DataMgr().CurUserData()->Coin, 1000);
    Drive("wait 0.5");
    const auto rect = [&](std::initializer_list<std::string_view> path) {
        Handle<SceneObject> part(popup->Object());
        // Each name is looked up inside the part found before it, so textCount is the one under
        // atEffect.
        for (const std::string_view name : path) part = part->FindDescendant(name);
        return Widget::Of(*part).WorldRect();
    };
    for (const char* counter : {"textCoin", "textDiamond"}) {
        EXPECT_FALSE(rect({"atEffect", "textCount"}).Overlaps(rect({counter}))) << counter;
    }
    EXPECT_TRUE(rect({"atEffect", "textCount"}).Overlaps(rect({"atEffect", "effEgg"})));
}

TEST_F(CreatureCollectionTest, FourEggsMergeThreeIntoOne) {
    PutEggs(4);
    const int before = Emberkits();
    // Only three of the four are asked for: 4 - 3 = 1 egg stays and one creature hatches.
    Open()->OnMergeButtonClicked(EmberkitEgg, true, 3);
    Drive("wait 1");
    EXPECT_EQ(EggsOnBoard(), 1);
    EXPECT_EQ(Emberkits(), before + 1);
}

TEST_F(CreatureCollectionTest, TheTopOfATierMergesIntoANestOfTheNextTier) {
    Hatch(AdultEmberkit, 3);
    Drive("wait 0.5");
    const auto popup = Open();
    popup->OnMergeButtonClicked(AdultEmberkit, false, 3);
    Drive("wait 1");
    EXPECT_FALSE(Creatures().TryGetCreatureByCreatureID(AdultEmberkit));
    // The nest is looked for in chain 5002 + 1000 = 6002, at level 2, and there must be exactly
    // one.
    EXPECT_EQ(CampEngine::GetCampObjects(EmberkitChain + 1000, 2, false).size(), 1u);
}

TEST_F(CreatureCollectionTest, WithoutAHouseASealFromAMergeLandsOnTheBoard) {
    // The case holds only while the camp has no house, so a camp that starts with one stops the
    // test here.
    ASSERT_FALSE(Camp().TryGetMostLessSleepHouse());
    const int seal = Utils::GetMyseriousSealID(eSizeType::ONE_ONE);
    const auto sealsOnBoard = [seal] {
        return std::ranges::count_if(Camp().Cells(), [seal](const CampCell* cell) {
            return cell->Campobject() && cell->Campobject()->ObjectID() == seal;
        });
    };
    // Half of the merges leave a seal: a dozen leave one all but surely.
    for (int round = 0; round < 12 && sealsOnBoard() == 0; ++round) {
        // A merge uses up its three creatures and hides the popup, so each round hatches new ones
        // and opens it again.
        Hatch(LittleEmberkit, 3);
        Drive("wait 0.5");
        Open()->OnMergeButtonClicked(LittleEmberkit, false, 3);
        Drive("wait 1");
    }
    // At one chance in two, all twelve rounds miss in about one run of 4096 (0.5 to the twelfth
    // power).
    EXPECT_GT(sealsOnBoard(), 0);
}

}  // namespace

// A chain's name is the only word on its tab: in every language it reads whole, in either look, at near its size.
TEST_F(CreatureCollectionTest, EveryChainsNameFitsItsTabInEveryLanguage) {
    // One egg gives the popup something to show, so that there is a card whose name label can be
    // borrowed below.
    PutEggs(1);
    const auto popup = Open();
    const auto view = popup->Object().GetComponentInChildren<PopupCreatureInfoTabView>();
    ASSERT_TRUE(view);
    for (const auto& egg : view->Tabs()) Global::DataMgr().UserExperienceData()->AddNewDiscovered(egg->ObjectID);
    const auto cards = popup->Object().GetComponentsInChildren<CreatureCardSlot>();
    ASSERT_FALSE(cards.empty());
    LocalizationText& cardName = *cards.front()->Object().FindDescendant("textName")->GetComponent<LocalizationText>();
    const auto tabs = popup->Object().GetComponentsInChildren<CreatureTab>();
    ASSERT_FALSE(tabs.empty());
    // One tab is given every chain's data in turn, so chains scrolled out of the strip are
    // measured too.
    CreatureTab& tab = *tabs.front();
    // Guards against a short or empty list, with which the loops below would pass without
    // measuring much.
    ASSERT_GT(view->Tabs().size(), 10U);
    for (const auto& [language, column, button] : WrittenLanguages) {
        Global::LocalizationMgr().SetCurrentLanuage(language);
        for (const auto& egg : view->Tabs()) {
            tab.SetData(egg, *view);
            // The label needs a moment to lay out its new text before it is measured.
            Drive("wait 0.02");
            for (const char* look : {"containerOn/textName", "containerOff/textName"}) {
                const Label& name = *tab.Object().FindDescendant(look)->GetComponent<Label>();
                EXPECT_FALSE(name.Overflows()) << column << ", " << look << ": " << name.Text();
                // A long name can fit by shrinking, so the size has a floor as well: with a
                // largest size of 30, anything under 21 fails.
                EXPECT_GE(name.ShownFontSize(), 0.7f * name.MaxFontSize()) << column << ": " << name.Text();
            }
        }
        // And on its cards, the name of each of its creatures.
        for (const int chain : Global::SpecMgr().GetCreatureChainIDs()) {
            for (const auto& creature : Global::SpecMgr().TryGetCreatureChainList(chain)) {
                cardName.SetStringID(creature->StrIdName);
                Drive("wait 0.02");
                EXPECT_FALSE(cardName.Overflows()) << column << ", card: " << cardName.Text();
            }
        }
    }
    // The language is global and would outlast this test. The checks in the loops are EXPECTs,
    // which do not leave the test, so this line is reached after a failed one too.
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

// The strip comes to rest with no tab cut at its edges, wherever a drag left it, in a wide window and held upright:
// a tab half out of the strip showed its name cut there.
TEST_F(CreatureCollectionTest, TheTabStripRestsOnWholeTabs) {
    const auto popup = Open();
    for (const Vec2Int size : {Vec2Int(1280, 800), Vec2Int(720, 1280)}) {
        Drive(fmt::format("resize {} {}", size.x, size.y));
        Drive("wait 0.5");
        auto& list = *popup->Object().FindDescendant("tabView")->GetComponentInChildren<RecyclingList>();
        // Measured after the resize, since the popup stays open while the window changes shape
        // under it.
        const Rect window = list.GetWidget().WorldRect();
        for (const float dragged : {100.0f, 290.0f, 9999.0f}) {
            list.SetScrollPosition(dragged);
            // The strip gets a second to settle from where the drag left it; only its place at
            // rest is judged.
            Drive("wait 1");
            int whole = 0;
            for (const Handle<ListCell>& cell : list.ActiveCells()) {
                const Rect tab = Widget::Of(cell->Object()).WorldRect();
                // The width of the tab that lies within the strip, negative when it is wholly
                // outside. A tab from 90 to 190 in a strip that starts at 100 has 90 of its 100
                // inside: neither at most 0.5 nor at least 99.5, so it counts as cut.
                const float inside = std::min(tab.max.x, window.max.x) - std::max(tab.min.x, window.min.x);
                EXPECT_TRUE(inside <= 0.5f || inside >= tab.Size().x - 0.5f)
                    << size.x << "x" << size.y << ", dragged to " << dragged << ": " << inside << " of " << tab.Size().x
                    << " shows";
                whole += inside > 0.5f;
            }
            // Without this, a strip that showed no tabs at all would pass the check above.
            EXPECT_GE(whole, 3) << size.x << "x" << size.y;
        }
    }
}
