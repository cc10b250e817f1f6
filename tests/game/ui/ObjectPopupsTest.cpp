/*
 * Fills the popups about board objects, item chains and subscriptions with game data, presses
 * their buttons, and then reads the callback counts, the player's save and the texts and shapes on
 * show. Two tests call static text and counting helpers and need no stage. The others build on a
 * fixture that sets up a camp for a new player, or on one that plays the running game through
 * script commands. Showing a popup again under the same id brings back the same instance, so tests
 * keep their first handle and refill it before the next click.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/containers/DimensionConsume.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/language/LocalizationManager.h"
#include "core/language/WrittenLanguages.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ChestSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/drawing/Camera.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "save/DataManager.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"
#include "support/PopupTest.h"
#include "support/ShippedObjects.h"
#include "ui/popups/boosters/PopupMissionBooster.h"
#include "ui/popups/chain/ChainInfoSlot.h"
#include "ui/popups/chain/PopupChainInfo.h"
#include "ui/popups/notices/NoticePopups.h"
#include "ui/popups/objects/PopupMysteriousSealOpen.h"
#include "ui/popups/objects/PopupObjectSell.h"
#include "ui/popups/objects/PopupObjectUnlock.h"

namespace {

TEST(TextsObjectPopupsTest, DownloadShowsItsShareOfTheSize) {
    // A megabyte is 1048576 bytes here: 3145728 / 1048576 = 3.00, and the share 0.5 of it gives
    // 1.50.
    EXPECT_EQ(Popup_NoticeDownload::SizeText(3145728, 0.5f), "1.50 MB / 3.00 MB");
    EXPECT_EQ(Popup_NoticeDownload::ProgressText(0.5f), "50.00 %");
}

TEST(TextsObjectPopupsTest, PaidChestCountsEachContentOnceUpToItsSlots) {
    ChestSpec chest;
    for (const int value : {11, 11, 12, 11, 13, 14}) chest.DiceResult.AddDiceRate({1, value});
    // The slots limit the distinct contents, not the rolls. The values 11, 11, 12, 11, 13, 14 fold
    // into 11 (three times), 12 and 13 in the order first met, and 14 finds no slot left.
    const auto bonuses = PopupObjectUnlock_Event_PaidChest::CountBonuses(chest, 3);
    ASSERT_EQ(bonuses.size(), 3U);
    EXPECT_EQ(bonuses[0].objectID, 11);
    EXPECT_EQ(bonuses[0].count, 3);
    EXPECT_EQ(bonuses[2].objectID, 13);
}

/// The popups of board objects, over a new player's board.
class ObjectPopupsTest : public PopupTest {
protected:
    // The order matters: the base fixture comes first, the engine must be constructed before Init
    // is called on its instance, and the camp has objects to hand out only after Init. The first
    // object serves as a sample, since the tests need only something that stands on a cell.
    void SetUp() override {
        PopupTest::SetUp();
        SceneObject::Create("WorldCamera").AddComponent<Camera>();
        SceneObject::Create("CampEngine").AddComponent<CampEngine>().Construct();
        CampEngine::Instance().Init(eCampType::MAIN);
        object = CampEngine::GetCamp()->GetAllCampObjects().at(0);
    }

    // Calls the button's own Click, with no pointer, hit test or waiting, so it works even where
    // something lies over the button. The name must belong to a descendant that carries a Button,
    // because neither lookup is checked.
    static void Click(const AbstractPopup& popup, std::string_view name) {
        popup.Object().FindDescendant(name)->GetComponent<Button>()->Click();
    }

    SUserData& User() { return *Global::DataMgr().CurUserData(); }

    Handle<CampObjectBase> object;
    int successes = 0;
    int failures = 0;
    // Must stay above the two callbacks: members are initialised in the order of declaration, and
    // both callbacks take its address.
    Owner owner;
    Callback<> onSuccess{&owner, [this] { ++successes; }};
    Callback<> onFail{&owner, [this] { ++failures; }};
};

TEST_F(ObjectPopupsTest, SellConfirmsOnceAndCancelFails) {
    const auto sell = Popups().Show<PopupObjectSell>(E_Resource::PopupObjectSell);
    sell->SetObject(PopupObjectSell::MODE::DUMP, *object, onSuccess, onFail);
    EXPECT_TRUE(sell->Object().FindDescendant("dumpPanel")->IsActiveSelf());
    EXPECT_FALSE(sell->Object().FindDescendant("sellPanel")->IsActiveSelf());
    Click(*sell, "buttonDump");
    EXPECT_TRUE(sell->IsHide());
    EXPECT_EQ(successes, 1);

    // The second round goes through the popup that the first one hid, so the old handle still
    // reaches it. Closing must add one failure and leave the success count of the first round
    // alone.
    Popups()
        .Show<PopupObjectSell>(E_Resource::PopupObjectSell)
        ->SetObject(PopupObjectSell::MODE::SELL, *object, onSuccess, onFail);
    Click(*sell, "close");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 1);
}

TEST_F(ObjectPopupsTest, ChestPaysBeforeSuccessAndShortageRunsNeither) {
    auto chest = std::make_shared<ChestSpec>();
    chest->UnlockCurrencyType = eCurrencyType::PEARL;
    chest->UnlockPrice = 10;
    // Enough for one purchase but not for two: 12 - 10 leaves 2, which is short of the next 10.
    User().Pearl = 12;
    const auto popup = Popups().Show<PopupObjectUnlock>(E_Resource::PopupObjectUnlock);
    popup->SetObject(*object, chest, onSuccess, onFail);
    EXPECT_EQ(popup->ShownCurrencyIcon(), 2);
    Click(*popup, "buttonBuy");
    EXPECT_EQ(User().Pearl, 2);
    EXPECT_EQ(successes, 1);

    Popups().Show<PopupObjectUnlock>(E_Resource::PopupObjectUnlock)->SetObject(*object, chest, onSuccess, onFail);
    Click(*popup, "buttonBuy");
    EXPECT_EQ(User().Pearl, 2);
    // The sum covers both callbacks at once: the 1 is the success of the first purchase, so the
    // refused one has run neither.
    EXPECT_EQ(successes + failures, 1);
    // The shortage popup that it opened goes first.
    const auto shortage = Popups().GetShowingPopup();
    ASSERT_TRUE(shortage);
    EXPECT_EQ(shortage->Object().Name(), "PopupSoftCurrencyShortage");
    shortage->AndroidBackButton();
    Drive("wait 1");

    // A chest in a currency that the rule does not know is free.
    chest->UnlockCurrencyType = eCurrencyType::UNKNOWN;
    // The price is still 10 and the player still has 2, so a second success can only mean that
    // nothing was charged. The popup shares the spec with the test and is handed it again to take
    // up the changed currency.
    Popups().Show<PopupObjectUnlock>(E_Resource::PopupObjectUnlock)->SetObject(*object, chest, onSuccess, onFail);
    EXPECT_EQ(popup->ShownCurrencyIcon(), 0);
    Click(*popup, "buttonBuy");
    EXPECT_EQ(successes, 2);
}

TEST_F(ObjectPopupsTest, SealFailsOnceHoweverItIsLeft) {
    CampCell* cell = object->Campcell();
    // The seal needs a free cell, so the sample object makes way. Its cell is read beforehand,
    // while the object still stands on it.
    object->Despawn();
    const auto seal = CampEngine::TrySpawnAndForceSetObjectToTargetCellBubblingGuranteed(
        cell, GameConst::MYSTERIOUS_SEAL_LV1_OBJ_ID, eAttachType::TEST);
    ASSERT_TRUE(seal);
    auto& dimension = *seal->GetConsumeBehaviour().As<DimensionConsume>();
    const auto popup = Popups().Show<PopupMysteriousSealOpen>(E_Resource::PopupMysteriousSealOpen);

    popup->SetOjbect(*seal, dimension, onSuccess, onFail, false);
    popup->AndroidBackButton();
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(popup->IsHide());

    // Without the diamonds, offline: the notice waits behind the popup, whose close must not fail a second time.
    Popups().Show<PopupMysteriousSealOpen>(E_Resource::PopupMysteriousSealOpen);
    popup->SetOjbect(*seal, dimension, onSuccess, onFail, false);
    // Below zero, so that the purchase falls short even if the price were zero.
    User().Diamond = -1;
    Click(*popup, "buttonBuy");
    Click(*popup, "close");
    // One failure comes from the back button in the first round and one from the second round,
    // where the buy click and the close together may add only one.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(successes, 0);
}

TEST_F(ObjectPopupsTest, CompensationIsGivenOncePerSave) {
    const int before = User().Diamond;
    // Both passes show and dismiss the notice in the same way, but only the first may pay: the
    // total is one grant above the start, not two.
    for (int i = 0; i < 2; ++i) {
        const auto notice = Popups().Show<Popup_Ads_Notice>(E_Resource::Popup_Ads_Notice);
        notice->AndroidBackButton();
        Popups().Hide(E_Resource::PopupSubscribeNotice_2);
    }
    EXPECT_EQ(User().Diamond, before + Popup_Ads_Notice::Diamonds);
}

TEST_F(ObjectPopupsTest, AChainHintsTheNeighboursOfWhatWasFoundAndUnlocksAFoundLevelOnce) {
    const int Chain = Utils::ParseObjectID(LifeSprout).chainID;
    auto& experience = *Global::DataMgr().UserExperienceData();
    User().SetMissionlevel(3);
    // Only level 3 is found. It should be ready to unlock, levels 2 and 4 beside it should be
    // hints, and levels 1 and 5, two steps away, should stay blank.
    experience.AddNewDiscovered(Utils::MakeObjectID(Chain, 3));
    int unlocks = 0;
    EventManager::AddSimpleEventListner(SimpleEventType::CHAINBOOK_UNLOCKED, &owner, [&] { ++unlocks; });

    const auto popup = Popups().Show<PopupChainInfo>(E_Resource::PopupChainInfo);
    popup->SetChain(Utils::MakeObjectID(Chain, 1));
    const auto& slots = popup->Slots();
    // Stops the test here if the row is short, because the checks below index slots up to 4. Slot
    // i holds level i + 1.
    ASSERT_GE(slots.size(), 5U);
    EXPECT_FALSE(popup->Object().FindDescendant("buttonRelic")->IsActiveSelf());
    const std::vector<std::string> looks{"LockEmpty", "LockShadow", "ReadyToUnLock", "LockShadow", "LockEmpty"};
    for (size_t i = 0; i < looks.size(); ++i) EXPECT_EQ(slots[i]->Look(), looks[i]) << "level " << i + 1;
    EXPECT_EQ(slots[1]->NameText(), "???");
    // A hint shows the description as a clue, so that it does not read as the words of an unknown name.
    EXPECT_TRUE(slots[1]->DescriptionText().starts_with("Clue: ")) << slots[1]->DescriptionText();
    // Longer than the prefix with the unknown mark after it, so real words must follow the prefix.
    EXPECT_GT(slots[1]->DescriptionText().size(), std::string_view("Clue: ???").size());
    EXPECT_EQ(slots[4]->DescriptionText(), "???");
    // The lock line says why a hint shows what it shows, and its words keep clear of the description below.
    const auto part = [&](size_t i, const char* name) {
        return slots[i]->Object().FindDescendant(name)->GetComponent<Label>();
    };
    EXPECT_EQ(part(1, "lockText")->Text(), Utils::GetLocalString(511440));
    EXPECT_EQ(part(4, "lockText")->Text(), Utils::GetLocalString(612001));
    // World y grows upwards, so the lower edge of the lock line has to lie at least 4 units above
    // the upper edge of the description.
    EXPECT_GE(part(1, "lockText")->GetWidget().WorldRect().min.y,
              part(1, "textDescription")->GetWidget().WorldRect().max.y + 4);
    // A hint keeps the level's face as unknown as its name: the picture is a dark shape.
    const auto picture = [&](size_t i) {
        return slots[i]->Object().FindDescendant("imgIcon")->GetComponent<Image>()->GetColor();
    };
    // The brightest channel is tested, so a strong tint in a single colour would fail as well. The
    // found level next to it keeps plain white, which leaves its picture unchanged.
    EXPECT_LT(std::max({picture(1).r, picture(1).g, picture(1).b}), 0.15f);
    EXPECT_EQ(picture(2), Color(1, 1, 1, 1));

    // Slot 0 holds a level not yet found, so its call must do nothing. Of the two calls on slot 2
    // only the first unlocks, which gives one event from three calls.
    slots[0]->OnUnlock();
    slots[2]->OnUnlock();
    slots[2]->OnUnlock();
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(slots[2]->Look(), "Unlock");
    EXPECT_TRUE(experience.IsChainInfoUnlocked(Utils::MakeObjectID(Chain, 3)));
    EXPECT_FALSE(experience.IsChainInfoUnlocked(Utils::MakeObjectID(Chain, 1)));
}

// A level's name may take two lines of its slot, so the long names of some languages ("Spross des Baums des Lebens",
// "Плодоносящее Древо жизни") read near their size and keep to the slot, for every level of every chain shown.
TEST_F(ObjectPopupsTest, EveryLevelsNameReadsNearItsSizeInItsSlotInEveryLanguage) {
    auto& experience = *Global::DataMgr().UserExperienceData();
    User().SetMissionlevel(3);
    std::vector<int> chains;
    for (const int chain : Global::SpecMgr().GetChainIDs()) {
        const auto spec = Global::SpecMgr().TryGetChainSpec(chain);
        if (!spec || !spec->ShowChainList) continue;
        chains.push_back(chain);
        for (const auto& level : Global::SpecMgr().TryGetObjectChainList(chain)) {
            // Each level is both found and unlocked, so that its slot shows the real name; an
            // unknown level would show a short mark that fits anywhere and proves nothing.
            experience.AddNewDiscovered(level->ObjectID);
            experience.UnlockChainInfo(level->ObjectID);
        }
    }
    // Guards against an empty sweep: with no chains gathered, the loops below would pass without
    // checking a single name.
    ASSERT_GT(chains.size(), 30U);
    const auto popup = Popups().Show<PopupChainInfo>(E_Resource::PopupChainInfo);
    for (const auto& [language, column, button] : WrittenLanguages) {
        Global::LocalizationMgr().SetCurrentLanuage(language);
        for (const int chain : chains) {
            popup->SetChain(Utils::MakeObjectID(chain, 1));
            Drive("wait 0.02");
            for (const Handle<ChainInfoSlot>& slot : popup->Slots()) {
                const Label& name = *slot->Object().FindDescendant("textName")->GetComponent<Label>();
                // Shrinking is allowed down to four fifths: a label whose largest size is 20 may
                // show at 16 but not at 15. These checks do not stop the test, so one bad name
                // does not hide the others and the language is still set back at the end.
                EXPECT_GE(name.ShownFontSize(), 0.8f * name.MaxFontSize())
                    << column << ", " << chain << ": " << name.Text();
                EXPECT_FALSE(name.Overflows()) << column << ", " << chain << ": " << name.Text();
            }
        }
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

// Descriptions of different lengths shrink to fit their slots; a row whose third level reads smaller than the rest
// looks like a fault, so the whole row takes the size of its longest text.
TEST_F(ObjectPopupsTest, EveryDescriptionOfARowReadsAtOneSize) {
    const int Chain = Utils::ParseObjectID(LifeSprout).chainID;
    auto& experience = *Global::DataMgr().UserExperienceData();
    User().SetMissionlevel(3);
    // Finds levels 1 to 4, which makes level 5 a hint with a description of its own. That gives
    // the five sizes asked for below.
    for (int level = 1; level <= 4; ++level) experience.AddNewDiscovered(Utils::MakeObjectID(Chain, level));
    const auto popup = Popups().Show<PopupChainInfo>(E_Resource::PopupChainInfo);
    popup->SetChain(Utils::MakeObjectID(Chain, 1));
    Drive("wait 0.02");
    std::vector<float> sizes;
    for (const Handle<ChainInfoSlot>& slot : popup->Slots()) {
        const Label& text = *slot->Object().FindDescendant("textDescription")->GetComponent<Label>();
        // The unknown mark is left out of the comparison, as it is no description and says nothing
        // about how long texts fit.
        if (text.Text() != "???") sizes.push_back(text.ShownFontSize());
        EXPECT_FALSE(text.Overflows()) << text.Text();
    }
    ASSERT_GE(sizes.size(), 5U);
    // Equal extremes mean that every gathered size is the same, with no tolerance.
    EXPECT_EQ(std::ranges::min(sizes), std::ranges::max(sizes));
}

/// The chain popup in the window that the layout is drawn for and in windows of other shapes: larger, or held upright,
/// where the row is narrower and shows fewer levels.
class WindowShapeChainPopupTest : public ObjectPopupsTest, public testing::WithParamInterface<Vec2Int> {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which builds the stage: a size set later would come too
        // late for it.
        options.size = GetParam();
        ObjectPopupsTest::SetUp();
    }
};

TEST_P(WindowShapeChainPopupTest, TheRowCentresOnceOnTheLevelThatWaitsToBeUnlocked) {
    const int Chain = Utils::ParseObjectID(LifeSprout).chainID;
    auto& experience = *Global::DataMgr().UserExperienceData();
    User().SetMissionlevel(3);
    experience.AddNewDiscovered(Utils::MakeObjectID(Chain, 5));
    experience.AddNewDiscovered(Utils::MakeObjectID(Chain, 6));
    // Level 5 is found and unlocked while level 6 is only found, so level 6 is the one left
    // waiting, and the row has to centre on it rather than on the level asked for or the first one
    // found.
    experience.UnlockChainInfo(Utils::MakeObjectID(Chain, 5));

    const auto popup = Popups().Show<PopupChainInfo>(E_Resource::PopupChainInfo);
    // A second filling before the first has scrolled.
    popup->SetChain(Utils::MakeObjectID(Chain, 1));
    // Both ids belong to the same chain, at levels 1 and 2, so the second call refills the same
    // row while the scroll of the first is still pending.
    popup->SetChain(Utils::MakeObjectID(Chain, 2));
    Drive("wait 0.2");
    const auto& slots = popup->Slots();
    ASSERT_GE(slots.size(), 8U);
    const Rect view = popup->Object().FindDescendant("slots")->GetComponent<Widget>()->WorldRect();
    const Rect waiting = slots[5]->Object().GetComponent<Widget>()->WorldRect();
    EXPECT_NEAR(waiting.Centre().x, view.Centre().x, 1.0f) << "level 6 stands in the middle";
    for (const Handle<ChainInfoSlot>& slot : {slots[4], slots[6]}) {
        const Rect beside = slot->Object().GetComponent<Widget>()->WorldRect();
        // The far corner is drawn in by half a unit, so a neighbour that ends flush with the edge
        // of the view still counts as whole.
        EXPECT_TRUE(view.Contains(beside.min) && view.Contains(beside.max - Vec2(0.5f))) << "its neighbours show whole";
    }
}

// Two wide windows and two upright ones. The name generator yields names such as 1280x720, which
// keep to the letters and digits that a test name may hold.
INSTANTIATE_TEST_SUITE_P(Shape, WindowShapeChainPopupTest,
                         testing::Values(Vec2Int{1280, 720}, Vec2Int{1600, 900}, Vec2Int{720, 1280},
                                         Vec2Int{960, 1280}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

/// The same popups over the board of a new player who has had the lessons.
class BoardObjectPopupsTest : public PlayTest {
protected:
    // Runs in the constructor, so the lobby has been passed and the lessons skipped before the
    // body of a test begins.
    BoardObjectPopupsTest() { Drive("lobby\nskip-lessons\nwait 3"); }
};

TEST_F(BoardObjectPopupsTest, AVideoThatEndsAfterTheIslandRoseSummonsNothing) {
    ASSERT_TRUE(CampEngine::IsInitMission());
    int summons = 0;
    Owner owner;
    // Cleared first, so that the 1 read at the end can only come from this run. Without that check
    // the test would also pass if the click had never started a video, since nothing would be
    // summoned then either.
    PlayerPrefsManager::SetInt(PlayerPrefsManager::IS_SHOW_REWARD_AD, 0);
    Global::DataMgr().CurUserData()->HasUsedFreeIslandUnlock = true;
    const auto booster = PopupManager::Instance().Show<PopupMissionBooster>(E_Resource::Popup_Ads_IslandUnlock);
    booster->SetInfo({&owner, [&] { ++summons; }}, {&owner, [](bool) {}}, 5);
    Drive("wait 1\nclick btnAdsMissionBooster\nwait 10");
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::IS_SHOW_REWARD_AD), 1) << "the video was watched";
    EXPECT_EQ(summons, 0);
}

TEST_F(BoardObjectPopupsTest, OnlyComingBackFromTheSubscriptionPageStartsAgainAndTheCreaturesStay) {
    Drive("give-creature 2500201\ngive-creature 2500201");
    const int creatures = CampEngine::Mod_CreatureMgr().CountRoruze();
    ASSERT_GT(creatures, 0);
    // The handle turns false once its creature is destroyed, which makes it the sign of a restart:
    // it must hold after the first pause and be empty after the second.
    const Handle<RoruzeBase> before = CampEngine::Mod_CreatureMgr().GetFirstCreature();
    const auto notice = PopupManager::Instance().Show<PopupSubscribeNotice>(E_Resource::PopupSubscribeNotice);
    Drive("wait 1\nskip 1\nwait 1");
    EXPECT_TRUE(before) << "a pause without the store page goes on with the same board";

    Drive("click buttonCancelSubscription");
    // Confirms that the click was recorded before the pause, as that is what sets this return
    // apart from the earlier one.
    ASSERT_TRUE(notice->IsButtonClicked());
    Drive("skip 1\nlobby\nwait 7");
    EXPECT_FALSE(before) << "the game started again";
    // The old creature objects are gone, yet the count matches, so the new board has brought both
    // creatures back.
    EXPECT_EQ(CampEngine::Mod_CreatureMgr().CountRoruze(), creatures);
    Drive("expect errors == 0");
}

}  // namespace
