/*
 * Checks the chest event from its data to its payouts: points fill a track of steps, each filled
 * step owes a reward, and rewards leave as bubbles on the board. Running builds valid event data,
 * which some tests then damage or adjust before Start hands it to ModuleChestEvent. The camp being
 * played decides whether the board takes a reward, so tests switch PlayedCamp::Type and leave it
 * on the main camp. The popup tests act on the same module through button clicks and need frames
 * from Step for the animations to move on. Packages and their store price are covered alongside
 * the track.
 */
#include <gtest/gtest.h>

#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/passes/chest/ModuleChestEvent.h"
#include "events/passes/chest/popups/PopupChestEvent.h"
#include "game/events/passes/LiveEventTest.h"
#include "platform/store/DesktopStore.h"
#include "save/DataManager.h"
#include "save/containers/StorageKeys.h"
#include "save/features/MPSystemContentsData.h"
#include "shop/InAppPurchaser.h"
#include "support/LastSave.h"
#include "support/SavedCopies.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr int Reward = 1210103;

// Each threshold is the size of its own step, not a running total: {10, 20, 30} fills at 10, 30
// and 60 points. The package lists are matched by index, so package 0 holds one 1352101 and two
// 1103101, and package 1 holds three 1502901. A test that shortens one of these lists breaks the
// pairing.
ChestEventData Running(const std::vector<int>& thresholds) {
    ChestEventData chest{
        .version = 3,
        .event_type = 1,
        .notice_time = {},
        .start_time = (DateTime::UtcNow() - TimeSpan::FromDays(1)).ToIso(TimeSpan()),
        .end_time = (DateTime::UtcNow() + TimeSpan::FromDays(5)).ToIso(TimeSpan()),
        .reward_need_power_list = thresholds,
        .reward_object_id_list = std::vector<int>(thresholds.size(), Reward),
        .purchase_list = {1101, 1102},
        .purchase_reward = {{.list = {1352101, 1103101}}, {.list = {1502901}}},
        .purchase_reward_count = {{.list = {1, 2}}, {.list = {3}}},
        .package_trigger_list = {{.list = {0}}, {.list = {2}}},
        .merge_effect_list = {1100103, 1100104},
    };
    return chest;
}

class ChestEventTest : public LiveEventTest {
protected:
    void Start(const ChestEventData& chest) { LiveEventTest::Start({.chest = chest}); }
    static ModuleChestEvent& Chest() { return CampEngine::ModChestEvent(); }
    // Takes the module through the same two calls as a camp change, so that Init looks again at
    // the clock and the camp being played.
    static void Reinit() {
        Chest().Release();
        Chest().Init();
    }
    // Counts whatever floats on the board, not only this event's rewards, so tests compare it with
    // a count taken earlier.
    static int Bubbles() { return static_cast<int>(CampEngine::Mod_FloatingObjectMgr().FloatingObjs().size()); }
    static int Pref(std::string_view key) { return PlayerPrefsManager::GetInt(PlayerPrefsManager::GetKeyByUID(key)); }
};

TEST_F(ChestEventTest, PointsFillTheStepsInOrder) {
    Start(Running({10, 20, 30}));
    ASSERT_TRUE(Chest().IsActive());
    int changes = 0;
    Owner listener;
    EventManager::AddSimpleEventListner(SimpleEventType::EVENT_ESTER_LEVEL_CHANGED, &listener, [&] { ++changes; });
    struct Row {
        int add, level, inStep;
    };
    // The running totals 9, 10, 35, 60 and 75; 35 crosses two thresholds in one go.
    for (const Row row : {Row{9, 1, 9}, Row{1, 2, 0}, Row{25, 3, 5}, Row{25, 4, 30}, Row{15, 4, 45}}) {
        Chest().IncreaseScore(row.add, 3);
        EXPECT_EQ(Chest().Level(), row.level) << Chest().Score();
        EXPECT_EQ(Chest().CurrentScore(), row.inStep) << Chest().Score();
    }
    // Five additions but three level changes, at 10, 35 and 60 points; adding points within a
    // level raises no event.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Chest().GetRewardCount(), 3);
    EXPECT_TRUE(Chest().IsMaxLevel());
    EXPECT_EQ(Chest().UserData()->Score, 75);
    EXPECT_EQ(Chest().UserData()->PurchaseTime, std::optional<std::string>(""))
        << "a text, empty while nothing is bought";
}

TEST_F(ChestEventTest, ClaimsGoOutAsBubblesOneStepAtATime) {
    Start(Running({5, 5, 5}));
    // Eleven points fill two steps of 5 and leave 1 in the third, so exactly two claims are due.
    Chest().IncreaseScore(11, 3);
    const int before = Bubbles();
    while (Chest().CanReceiveReward()) ASSERT_TRUE(Chest().ReceiveReward());
    // The index counts from 0, so 2 is the third step, which is not yet full.
    EXPECT_EQ(Chest().GetTargetRewardIndex(), 2);
    EXPECT_EQ(Bubbles(), before + 2);
    EXPECT_EQ(Chest().UserData()->ClaimedRewards, (std::vector{Reward, Reward}));
}

// The popup marks the step claimed as the claim returns: by then the step and its bubble are on disk together.
TEST_F(ChestEventTest, AClaimIsSavedWithItsBubbleBeforeItReturns) {
    Start(Running({5, 5, 5}));
    Chest().IncreaseScore(11, 3);
    // Saved first so that the copies counted afterwards differ by the claimed bubble alone.
    Global::DataMgr().SaveAll(eSaveOrigin::CHEAT);
    const int before = SavedCopies(Reward);
    ASSERT_TRUE(Chest().ReceiveReward());
    // Read without running a frame, so the claim itself must have written both the step and the
    // bubble.
    const auto contents = LastSaved<MPSystemContentsData>(StorageKeys::SYSTEMCONTENTS_DATA_FILENAME);
    ASSERT_NE(contents, nullptr);
    const auto saved = contents->chestEventData->GetChestEventUserData(Chest().GetCurrentType(), 3, false);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->ClaimedRewards, std::vector{Reward});
    EXPECT_EQ(SavedCopies(Reward) - before, 1);
}

// A list that is short, empty or negative gives a log line and no such step or package; nothing of it is sold or
// paid in part.
TEST_F(ChestEventTest, BrokenListsOfferNoSuchStepOrPackage) {
    // The third threshold is negative, so the track ends after two steps. The good fourth step is
    // not reached either, as a track cannot skip one.
    ChestEventData chest = Running({5, 5, -3, 5});
    chest.reward_object_id_list = {Reward, Reward, Reward};
    chest.purchase_reward_count = {{.list = {1}}, {.list = {3}}};
    chest.package_trigger_list = {{.list = {0}}, {.list = {}}};
    Start(chest);
    EXPECT_EQ(Chest().StepCount(), 2);
    EXPECT_EQ(Chest().RewardObjectIdList().size(), 2U);
    Chest().IncreaseScore(100, 3);
    // Level is one more than the number of filled steps, so 100 points on a track of two steps
    // stop at 3.
    EXPECT_EQ(Chest().Level(), 3);
    EXPECT_TRUE(Chest().ReceiveReward());
    EXPECT_TRUE(Chest().ReceiveReward());
    EXPECT_FALSE(Chest().CanReceiveReward());
    EXPECT_FALSE(Chest().ReceiveReward());

    // Package 0 lists two goods and one amount; package 1 has no trigger; -1 and 2 are no packages.
    for (const int index : {0, 1, -1, 2}) {
        // True here means that the package cannot be bought, which covers a broken package or an
        // index out of range as well as one already bought.
        EXPECT_TRUE(Chest().CheckBmPurchase(index)) << index;
        EXPECT_TRUE(Chest().GetPackageInfo(index).empty()) << index;
    }
    // Paid at the store and delivered at a later start, neither is taken, so neither is confirmed without its goods.
    EXPECT_FALSE(Chest().CanDeliverPackage(1101));
    EXPECT_FALSE(Chest().CanDeliverPackage(1102));
    const int before = Bubbles();
    Chest().PurchaseChestEventShop(0);
    // The frames give a late delivery the chance to show up before the bubbles are counted.
    Step(3);
    EXPECT_EQ(Bubbles(), before);
    EXPECT_TRUE(Chest().GetPurchaseList(-1).empty());
    EXPECT_GE(services.log.Count("GetPurchaseList Invalid Index : -1"), 1);
    // The log counts steps from 1, so step 3 is index 2. The track is read many times above, but
    // the line may be logged only once.
    EXPECT_EQ(services.log.Count("Step 3 has threshold -3 and reward 1210103: the track ends before it"), 1);
}

TEST_F(ChestEventTest, ThePackageListsPairGoodsWithAmounts) {
    Start(Running({5, 5, 5}));
    const auto goods = Chest().GetPackageInfo(0);
    ASSERT_EQ(goods.size(), 2U);
    // The second good takes the second amount, which shows that the two lists are paired by
    // position.
    EXPECT_EQ(goods[1].PackageId, 1103101);
    EXPECT_EQ(goods[1].Amount, 2);
    // The same check turns from false to true across the purchase, so a package can be bought
    // once.
    EXPECT_FALSE(Chest().CheckBmPurchase(0));
    Chest().PurchaseChestEventShop(0);
    EXPECT_TRUE(Chest().CheckBmPurchase(0));
    EXPECT_TRUE(Chest().UserData()->PurchaseTime.has_value());
}

// The end of the event hands out what is still due on the main camp's board only, and is marked done only when
// nothing is left.
TEST_F(ChestEventTest, TheEndWaitsForTheMainCampAndLeavesNothingDue) {
    Start(Running({5, 5, 5}));
    // Twelve points fill two steps and leave 2 in the third; only the two full steps are owed at
    // the end.
    Chest().IncreaseScore(12, 3);
    ASSERT_EQ(Chest().GetRewardCount(), 2);
    services.clock.AdvanceSeconds(6 * 24 * 3600);

    PlayedCamp::Type = eCampType::EVENT;
    // On the event camp the ended event pays nothing and leaves its mark at 0, so a later start
    // can still pay.
    Reinit();
    EXPECT_EQ(Chest().GetRewardCount(), 2);
    EXPECT_EQ(Pref(ModuleChestEvent::ChestConst::KeyEnd), 0);

    PlayedCamp::Type = eCampType::MAIN;
    const int before = Bubbles();
    // Back on the main camp, both rewards go out and the end is marked in the same Init.
    Reinit();
    EXPECT_EQ(Chest().GetRewardCount(), 0);
    EXPECT_EQ(Bubbles(), before + 2);
    EXPECT_EQ(Pref(ModuleChestEvent::ChestConst::KeyEnd), 1);
    // A further start must find the mark and add no more bubbles.
    Reinit();
    EXPECT_EQ(Bubbles(), before + 2);
}

TEST_F(ChestEventTest, EachListenerIsAddedOnceAndGoesWithTheCamp) {
    ChestEventData chest = Running({5, 5, 5});
    chest.creature_power = 1000;
    chest.mission_level = 50;
    Start(chest);
    const auto count = [](SimpleEventType type) { return EventManager::Listeners(type).Count(); };
    // Taken after Start, so each count holds the module's listener along with those of other
    // systems. Equal counts after two restarts show that none is added twice, and one fewer after
    // Release shows that the module had exactly one.
    const int power = count(SimpleEventType::CREATUREPOWER_CHANGED);
    const int missions = count(SimpleEventType::MISSIONCLEARD);
    Reinit();
    Reinit();
    EXPECT_EQ(count(SimpleEventType::CREATUREPOWER_CHANGED), power);
    EXPECT_EQ(count(SimpleEventType::MISSIONCLEARD), missions);
    Chest().Release();
    EXPECT_EQ(count(SimpleEventType::CREATUREPOWER_CHANGED), power - 1);
    EXPECT_EQ(count(SimpleEventType::MISSIONCLEARD), missions - 1);
    // Balances the Release above, so the test ends with the module taken in, as Start left it.
    Chest().Init();
}

TEST_F(ChestEventTest, MergeEffectsNeedBothIds) {
    ChestEventData chest = Running({5});
    Start(chest);
    EXPECT_EQ(Chest().CheckMergerEffectTarget(1100103, 3), "EffObjectMerge_cb3");
    EXPECT_EQ(Chest().CheckMergerEffectTarget(1100104, 5), "EffObjectMerge_cb4");
    // 1210103 is not in merge_effect_list, so the answer is no value rather than some default
    // effect name.
    EXPECT_EQ(Chest().CheckMergerEffectTarget(1210103, 3), std::nullopt);
}

// A claim that the board refuses plays nothing and tells the mail nothing; one that it takes does both, once.
TEST_F(ChestEventTest, ThePopupShowsOnlyAClaimThatWasMade) {
    ChestEventData chest = Running({5, 5, 5});
    // The second package now waits for one claimed step instead of two, so the single claim that 6
    // points allow is enough to open its tab.
    chest.package_trigger_list = {{.list = {0}}, {.list = {1}}};
    Start(chest);
    Chest().IncreaseScore(6, 3);
    std::vector<int> mailLevels;
    Owner listener;
    EventManager::AddEventListener<MailTriggerEvent>(
        &listener, [&](const MailTriggerEvent& event) { mailLevels.push_back(event.Info.Level); });
    const auto popup = PopupManager::Instance().ForceShow<PopupChestEvent_Base>(E_Resource::Popup_ChestEvent_Christmas);
    ASSERT_TRUE(popup);
    // The button becomes usable only once the opening has played, so the frames must run before it
    // is checked.
    Step(90);
    const auto claim = popup->Object().FindDescendant("buttonClaim")->GetComponent<Button>();
    ASSERT_TRUE(claim->IsUsable());

    const auto secondPackage = popup->Object().FindDescendant("tabPackage2");
    EXPECT_FALSE(secondPackage->IsActiveSelf());

    // Switched while the popup is open: the button can still be clicked, and the refusal comes
    // from the board when the claim is tried. The reward must stay due and the tab stay shut.
    PlayedCamp::Type = eCampType::EVENT;
    claim->Click();
    Step(90);
    EXPECT_TRUE(mailLevels.empty());
    EXPECT_EQ(Chest().GetRewardCount(), 1);
    EXPECT_FALSE(secondPackage->IsActiveSelf()) << "opened by a claim that was not made";

    PlayedCamp::Type = eCampType::MAIN;
    claim->Click();
    Step(90);
    // Holds one entry although the button was clicked twice, so the refused claim sent no mail
    // event.
    EXPECT_EQ(mailLevels, std::vector{1});
    EXPECT_EQ(Chest().GetRewardCount(), 0);
    EXPECT_TRUE(secondPackage->IsActiveSelf());
}

// All popups closed at once while the gauge climbs to its top: the popup opens again and can be closed.
TEST_F(ChestEventTest, ThePopupClosedFromOutsideInTheMiddleOfItsClimbClosesAgainLater) {
    Start(Running({5, 5, 5}));
    auto& popups = PopupManager::Instance();
    const auto popup = popups.ForceShow<PopupChestEvent_Base>(E_Resource::Popup_ChestEvent_Christmas);
    ASSERT_TRUE(popup);
    // Opened and closed once before any points are added, so the next opening has a climb to show
    // from the old score to the new one.
    Step(2);
    popup->Hide();
    Step(2);
    // The three steps need 15 points, so 20 carries the gauge to its top.
    Chest().IncreaseScore(20, 3);
    popups.ForceShow(E_Resource::Popup_ChestEvent_Christmas);
    const auto gauge = popup->Object().FindDescendant("gauge/label")->GetComponent<Label>();
    // Stops at the first frame that shows the top, while the effect is still playing; the
    // assertion after it makes sure that the closing really falls in the middle.
    for (int frame = 0; frame < 600 && gauge->Text() != "MAX"; ++frame) Step();
    ASSERT_TRUE(popup->IsShowingEffect());
    // Closes the popup through the manager, not through its own Hide, in the middle of the effect.
    popups.HideAll();
    Step(2);

    popups.ForceShow(E_Resource::Popup_ChestEvent_Christmas);
    Step(400);
    // An effect still marked as showing from the climb that was cut off would remain here and
    // stand in the way of the closing below.
    EXPECT_FALSE(popup->IsShowingEffect());
    EXPECT_TRUE(popup->Object().FindDescendant("buttonClaim")->GetComponent<Button>()->IsUsable()) << "rewards are due";
    popup->Hide();
    EXPECT_FALSE(popups.IsShow(E_Resource::Popup_ChestEvent_Christmas));
}

// All popups closed at once while a claim scrolls to its step: no claim is made, and the next opening can make it.
TEST_F(ChestEventTest, AClaimCutShortByAClosingCanBeMadeAtTheNextOpening) {
    Start(Running({5, 5, 5}));
    Chest().IncreaseScore(6, 3);
    auto& popups = PopupManager::Instance();
    const auto popup = popups.ForceShow<PopupChestEvent_Base>(E_Resource::Popup_ChestEvent_Christmas);
    ASSERT_TRUE(popup);
    Step(90);
    const auto claim = popup->Object().FindDescendant("buttonClaim")->GetComponent<Button>();
    ASSERT_TRUE(claim->IsUsable());
    claim->Click();
    // Two frames are enough to start the scroll but not to reach the claim, so the closing falls
    // between the click and the payout.
    Step(2);
    popups.HideAll();
    Step(2);
    EXPECT_EQ(Chest().GetRewardCount(), 1);

    // The same popup object is shown again, so the button found before the closing is still the
    // one on screen.
    popups.ForceShow(E_Resource::Popup_ChestEvent_Christmas);
    Step(90);
    ASSERT_TRUE(claim->IsUsable());
    claim->Click();
    Step(90);
    EXPECT_EQ(Chest().GetRewardCount(), 0);
}

// Christmas puts the reward pictures back in place at each level; Easter only gives them their sprites and the next
// one its small size.
TEST_F(ChestEventTest, EachLookSetsUpTheGaugesRewardPicturesInItsOwnWay) {
    Start(Running({5, 5, 5}));
    Chest().IncreaseScore(6, 3);
    auto& popups = PopupManager::Instance();
    // Both looks shrink the back picture to 0.4, but only Christmas sets the front one, to 0.8;
    // under Easter it keeps its full size.
    for (const auto& [popupId, frontScale] :
         {std::pair{E_Resource::Popup_ChestEvent_Christmas, 0.8f}, std::pair{E_Resource::Popup_Easter, 1.0f}}) {
        SCOPED_TRACE(static_cast<int>(popupId));
        const auto popup = popups.ForceShow<PopupChestEvent_Base>(popupId);
        ASSERT_TRUE(popup);
        Step(2);
        const SceneObject& front = *popup->Object().FindDescendant("rewardFront");
        const SceneObject& back = *popup->Object().FindDescendant("rewardBack");
        EXPECT_FLOAT_EQ(front.LocalScale().x, frontScale);
        EXPECT_FLOAT_EQ(back.LocalScale().x, 0.4f);
        // Closed before the next look opens, so the two popups are never up together.
        popups.HideAll();
        Step(2);
    }
}

// The package's popup made before the store was set up shows the store's price, with its currency, once it is known.
TEST_F(ChestEventTest, TheEasterPackageShowsTheStoresPriceOnceTheStoreKnowsIt) {
    Start(Running({5, 5}));
    const auto popup = PopupManager::Instance().ForceShow(E_Resource::Popup_Easter_BM);
    ASSERT_TRUE(popup);
    const auto price = popup->Object().FindDescendant("buttonPurchase/label")->GetComponent<Label>();
    ASSERT_EQ(price->Text(), "4.99") << "the store was already set up";
    popup->Hide();
    // Puts another store in place, with prices read from the content folder. It is a named local
    // so that it stays in place until the test ends.
    const Installed<PurchaseStore, DesktopStore> store(
        "/data/store-ledger.json", services.folders.content / "store-prices.txt", DesktopStoreForm::Scripted);
    // The purchaser has to be set up again to ask the new store for its prices, and the frames
    // after it let the answer arrive.
    Global::IAPMgr().Initialize({}, {}, {});
    Step(3);
    PopupManager::Instance().ForceShow(E_Resource::Popup_Easter_BM);
    Step();
    // The label was found at the first opening, so this also shows that reopening writes the new
    // price into the existing popup.
    EXPECT_EQ(price->Text(), "$4.99");
}

}  // namespace
