#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/QuestBehaviour.h"
#include "board/objects/consume/containers/ChestContents.h"
#include "board/objects/consume/containers/CommunityRewardChestConsume.h"
#include "board/objects/consume/containers/DimensionConsume.h"
#include "board/objects/consume/containers/FireFlyMagicBoxConsume.h"
#include "board/objects/consume/land/CreatureSilhouetteConsume.h"
#include "board/objects/consume/land/EventRewardConsume.h"
#include "board/objects/skins/ObjectSkin.h"
#include "board/world/UIRemainTimer.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/events/EventManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/quests/QuestSpec.h"
#include "data/specs/shops/ProductSpecs.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/objects/MPCampObject.h"
#include "save/objects/MPFloatingObj.h"
#include "save/objects/SCampObjectData.h"
#include "save/objects/SFloatingData.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"
#include "support/PlayTest.h"
#include "support/ShippedObjects.h"
#include "support/SkinBounds.h"

namespace {

constexpr int CommunityChest = 1999001;
constexpr int Orb = 1200101;
constexpr int FireflyBox = 1330101;
constexpr int Nest = 1600202;
/// The event camp's tier reward of chain 106015.
constexpr int TierReward = 310601501;
/// A forgotten statue that holds a quest.
constexpr int QuestStatue = 1102003;
/// The creature camp's first pedestal, on (15, 8).
constexpr int Pedestal = 390196101;

/// The first island of a new player, with a few of its cells cleared for the test's objects.
class ConsumeTest : public PlayTest {
protected:
    void SetUp() override {
        Drive(
            "lobby\nskip-lessons\nwait 5\n"
            "drag-cell 19 16 18 16\nwait 2");
    }

    static Handle<CampObjectBase> At(int x, int y) { return CampEngine::GetCampCell(x, y)->Campobject(); }
    static int Saved(int objectID) {
        const auto& records = Global::DataMgr().CampObjectData()->Datas;
        return static_cast<int>(std::ranges::count(records, objectID, &SCampObjectData::ObjectID));
    }
    static size_t Bubbles() { return Global::DataMgr().FloatingData()->Datas.size(); }

    /// A seal holding `contents` on a cell of the island.
    static Handle<DimensionConsume> PutSeal(int x, int y, int contents) {
        const Handle<CampObjectBase> seal = CampEngine::TryCreateMysteriousSeal(contents);
        EXPECT_TRUE(seal);
        EXPECT_TRUE(seal->TryAttachToActiveCampCellOnly(CampEngine::GetCampCell(x, y), eAttachType::UNKNOWN));
        seal->RefreshPosition();
        return seal->GetConsumeBehaviour().As<DimensionConsume>();
    }
};

}  // namespace

TEST_F(ConsumeTest, CurrenciesPayTheirAmountOnceAndAreUsedUp) {
    struct Case {
        int objectID;
        std::string_view balance;
    };
    const Case cases[] = {{1210101, "coin"}, {1203101, "diamond"}, {1202101, "pearl"}};
    Drive("set-value consume_confirm 0");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.objectID);
        const int before = State(row.balance).AsInt();
        Drive(fmt::format("put 17 16 {}\nwait 1\ntap-cell 17 16\nwait 0.1\ntap-cell 17 16\nwait 2", row.objectID));
        EXPECT_EQ(State(row.balance).AsInt(), before + 1);
        EXPECT_FALSE(At(17, 16));
        EXPECT_EQ(Saved(row.objectID), 0);
    }
}

TEST_F(ConsumeTest, AMissingConfirmationOptionIsStoredAsAsking) {
    MPKeyValuePair& options = *Global::DataMgr().KeyValuePair();
    options.RemoveKey(PlayerPrefsManager::OPTION_CONSUME_CONFIRM);
    // A plain coin never asks, whatever the option says.
    Drive("put 17 16 1210101\nwait 1\ntap-cell 17 16\nwait 2");
    EXPECT_EQ(options.TryGetValue(PlayerPrefsManager::OPTION_CONSUME_CONFIRM), "1");
    EXPECT_EQ(State("coin").AsInt(), 71);
}

TEST_F(ConsumeTest, WithoutConfirmationAnObjectThatWouldAskPaysAtOnce) {
    Drive("set-value consume_confirm 0\nput 17 16 1210108\nwait 1\ntap-cell 17 16\nwait 2");
    EXPECT_GT(State("coin").AsInt(), 70);
    EXPECT_FALSE(At(17, 16));
}

TEST_F(ConsumeTest, APaidSealReleasesItsContentsBeforeItBreaks) {
    const Handle<DimensionConsume> seal = PutSeal(17, 16, FruitingLifeTree);
    ASSERT_TRUE(seal);
    const int trees = Saved(FruitingLifeTree);
    seal->OnPurchaseSuccess();
    // Nothing waits for the animation: a save now finds the sapling and no seal.
    ASSERT_TRUE(At(17, 16));
    EXPECT_EQ(At(17, 16)->ObjectID(), FruitingLifeTree);
    EXPECT_EQ(Saved(FruitingLifeTree), trees + 1);
    EXPECT_EQ(Saved(MysteriousSeal), 0);

    // A second answer of the popup releases nothing more.
    if (seal) seal->OnPurchaseSuccess();
    Drive("wait 2\nrelaunch\nuntil scene == Lobby within 3\nwait 2");
    EXPECT_EQ(Saved(FruitingLifeTree), trees + 1);
    EXPECT_EQ(Saved(MysteriousSeal), 0);
    EXPECT_EQ(State("errors").AsInt(), 0);
}

// In play as across the background: the time left is exact between the seconds that its timer shows, and the seal
// goes once its hour is up, not before.
TEST_F(ConsumeTest, ASealCountsItsLastSecondsDownInPlayAndGoesWhenItsHourIsUp) {
    const Handle<DimensionConsume> seal = PutSeal(17, 16, FruitingLifeTree);
    Drive("skip 3590\nwait 0.5");
    ASSERT_TRUE(seal);
    const float left = seal->RemainSec();
    ASSERT_GT(left, 4);
    const Handle<Label> shown = seal->Object().FindDescendant("txtTimer")->GetComponent<Label>();
    ASSERT_TRUE(shown);
    float played = 0;
    for (const float step : {0.3f, 0.7f, 0.7f}) {
        Drive(fmt::format("wait {}", step));
        played += step;
        ASSERT_TRUE(seal);
        const float now = seal->RemainSec();
        EXPECT_NEAR(now, left - played, 0.05f);
        EXPECT_EQ(shown->Text(), UIRemainTimer::TimerText(static_cast<int>(now))) << now;
    }
    Drive(fmt::format("wait {}", left - played - 0.2f));
    EXPECT_EQ(Saved(MysteriousSeal), 1) << "gone before its time";
    Drive("wait 0.5");
    EXPECT_EQ(Saved(MysteriousSeal), 0);
}

TEST_F(ConsumeTest, ASealLastsAnHourAcrossAQuitAndThenGoesWithItsContents) {
    const Handle<DimensionConsume> seal = PutSeal(17, 16, FruitingLifeTree);
    const int trees = Saved(FruitingLifeTree);
    Drive("skip 3000\nwait 1");
    EXPECT_EQ(Saved(MysteriousSeal), 1);
    ASSERT_TRUE(seal);
    EXPECT_NEAR(seal->RemainSec(), 599, 3);
    Drive("relaunch 700\nuntil scene == Lobby within 3\nwait 3");
    EXPECT_EQ(Saved(MysteriousSeal), 0);
    EXPECT_EQ(Saved(FruitingLifeTree), trees);
}

// A chest's bubbles come down about the chest, never over the chest itself, where a player who taps twice, or once
// more to see what came out, would pop one; nor do they take that tap on their way out, a quick double tap's.
TEST_F(ConsumeTest, ASecondTapWhereAnOpenedChestStoodPopsNoneOfItsBubbles) {
    constexpr int FirstChest = 1310101;
    constexpr int Sapling = 1100101;
    for (const double gap : {0.06, 0.3}) {
        SCOPED_TRACE(fmt::format("the second tap {} s after the first", gap));
        Drive(
            fmt::format("mission 8\nwait 6\nset-value consume_confirm 0\nput 16 14 {}\nbubble-cell {} 15 12\n"
                        "look-at-cell 16 14 500\nwait 1",
                        FirstChest, Sapling));
        const Rect chest = ChestContents::TappedArea(*At(16, 14));
        const size_t before = Bubbles();
        Drive(fmt::format("tap-cell 16 14\nwait {}\ntap-cell 16 14\nwait 3", gap));
        EXPECT_EQ(Bubbles(), before + 2) << "the second tap popped one";
        for (const auto& bubble : CampEngine::Mod_FloatingObjectMgr().GetRestingBubbles()) {
            const Vec2 at(bubble->Position());
            EXPECT_FALSE(chest.Overlaps({at + bubble->Extent().min, at + bubble->Extent().max}))
                << "over the chest at " << at.x << ", " << at.y;
        }
    }
}

TEST_F(ConsumeTest, AnInterruptedCommunityChestKeepsItsContentsInBubblesAndNotItself) {
    const Handle<CampObjectBase> chest = CampEngine::Mod_ObjectFct().Make(CommunityChest);
    ASSERT_TRUE(chest);
    ASSERT_TRUE(chest->TryAttachToActiveCampCellOnly(CampEngine::GetCampCell(17, 16), eAttachType::UNKNOWN));
    chest->RefreshPosition();
    const size_t bubbles = Bubbles();
    chest->GetConsumeBehaviour().As<CommunityRewardChestConsume>()->OpenChest();
    // The quit comes in the middle of the opening.
    EXPECT_EQ(Saved(CommunityChest), 0);
    EXPECT_GT(Bubbles(), bubbles);
    const size_t opened = Bubbles();
    Drive("relaunch\nuntil scene == Lobby within 3\nwait 2");
    EXPECT_EQ(Saved(CommunityChest), 0);
    EXPECT_EQ(Bubbles(), opened);
}

TEST_F(ConsumeTest, AChestFromThePoolForgetsTheContentsOfItsLastLife) {
    constexpr int CoinContents = 3203;
    // Pinned to coin contents, it asks for coins; then it floats away, and its instance goes back to the pool.
    const Handle<CampObjectBase> pinned = CampEngine::Mod_ObjectFct().Make(DiamondChest, CoinContents);
    ASSERT_TRUE(pinned);
    ASSERT_TRUE(pinned->TryAttachToActiveCampCellOnly(CampEngine::GetCampCell(17, 16), eAttachType::UNKNOWN));
    pinned->RefreshPosition();
    Drive("wait 1\ntap-cell 17 16\nwait 1\nexpect popup == PopupObjectUnlock\nexpect-text buttonBuy/price 150");
    Drive("click close\nwait 1");
    CampObjectBase* instance = pinned.Get();
    ASSERT_TRUE(pinned->TryMakeBubbleDettachSelf());

    const Handle<CampObjectBase> rolled = CampEngine::Mod_ObjectFct().Make(DiamondChest);
    ASSERT_TRUE(rolled);
    EXPECT_EQ(rolled.Get(), instance);
    ASSERT_TRUE(rolled->TryAttachToActiveCampCellOnly(CampEngine::GetCampCell(20, 17), eAttachType::UNKNOWN));
    rolled->RefreshPosition();
    Drive("wait 1\ntap-cell 20 17\nwait 1\nexpect popup == PopupObjectUnlock\nexpect-text buttonBuy/price 35");
}

// A delay that an object starts must end with that object: its pooled instance may already be something else.
TEST_F(ConsumeTest, ADollsDelayedHealEndsWithTheDoll) {
    const auto dollAt = [this](int x, int y) {
        Drive(fmt::format("put {} {} {}\nwait 1", x, y, Orb));
        SceneObject& skin = At(x, y)->NewSkin()->Object();
        skin.SetName("CC_Doll_1");
        skin.CreateChild("Doll_SpeechBubble").SetActive(false);
        return skin.Find("Doll_SpeechBubble");
    };
    Drive("set-value consume_confirm 0");
    // Grey land to heal: with none, an orb is not spent at all.
    Drive("open-area 1\nuntil skillsRunning == false within 20");

    // It speaks first, heals 2 s later, and ignores a tap meanwhile.
    const Handle<SceneObject> bubble = dollAt(17, 16);
    Drive("tap-cell 17 16\nwait 0.1\ntap-cell 17 16\nwait 0.5");
    EXPECT_TRUE(bubble->IsActiveSelf());
    ASSERT_TRUE(At(17, 16));
    Drive("tap-cell 17 16\nwait 2");
    EXPECT_FALSE(At(17, 16));

    // Floated away in the middle of its delay, it leaves nothing to fire at the orb that takes its instance.
    dollAt(17, 16);
    Drive("tap-cell 17 16\nwait 0.1\ntap-cell 17 16\nwait 0.5");
    CampObjectBase* instance = At(17, 16).Get();
    ASSERT_TRUE(At(17, 16)->TryMakeBubbleDettachSelf());
    const Handle<CampObjectBase> next = CampEngine::Mod_ObjectFct().Make(Orb);
    ASSERT_EQ(next.Get(), instance);
    ASSERT_TRUE(next->TryAttachToActiveCampCellOnly(CampEngine::GetCampCell(20, 17), eAttachType::UNKNOWN));
    next->RefreshPosition();
    Drive("wait 3");
    EXPECT_EQ(At(20, 17), next);
}

// A nest shows as many of its eggs as it still holds, up to three, and lays the last with itself.
TEST_F(ConsumeTest, ANestShowsTheEggsThatItStillHolds) {
    Drive(fmt::format("put 20 17 {}\nwait 1", Nest));
    const auto eggsShown = [] {
        const SceneObject& skin = At(20, 17)->NewSkin()->Object();
        int shown = 0;
        for (int picture = 0; picture < 3; ++picture) {
            shown += skin.Find(fmt::format("pivotEggs/imgEgg ({})", picture))->IsActiveSelf() ? 1 : 0;
        }
        return shown;
    };
    const int eggs = At(20, 17)->Data()->ConsumeData->RemainConsumeCount();
    ASSERT_GE(eggs, 3);
    for (int left = eggs; left > 0; --left) {
        ASSERT_TRUE(At(20, 17));
        EXPECT_EQ(eggsShown(), std::min(left, 3)) << left << " left";
        Drive("tap-cell 20 17\nwait 2");
    }
    EXPECT_FALSE(At(20, 17));
}

TEST_F(ConsumeTest, ATierRewardsDelayedLeaveEndsWithIt) {
    const auto put = [](int x, int y) {
        const Handle<CampObjectBase> reward = CampEngine::Mod_ObjectFct().Make(TierReward);
        EXPECT_TRUE(reward);
        EXPECT_TRUE(reward->TryAttachToActiveCampCellOnly(CampEngine::GetCampCell(x, y), eAttachType::UNKNOWN));
        reward->RefreshPosition();
        return reward;
    };
    const auto closePopup = [](const Handle<CampObjectBase>& reward) {
        reward->GetConsumeBehaviour().As<EventRewardConsume>()->OnRewardPopupClosed();
    };

    const Handle<CampObjectBase> paid = put(17, 16);
    closePopup(paid);
    Drive("wait 4");
    EXPECT_EQ(At(17, 16), paid);
    Drive("wait 2");
    EXPECT_FALSE(At(17, 16));

    // Removed before its 5 s are up, it leaves the reward that takes its instance alone.
    const Handle<CampObjectBase> removed = put(17, 16);
    CampObjectBase* instance = removed.Get();
    closePopup(removed);
    ASSERT_TRUE(removed->TryMakeBubbleDettachSelf());
    const Handle<CampObjectBase> next = put(20, 17);
    ASSERT_EQ(next.Get(), instance);
    Drive("wait 6");
    EXPECT_EQ(At(20, 17), next);
}

TEST_F(ConsumeTest, ASealShowsWhatItHoldsInsideItsVeilUnderItsTimeAndOffersAnAdOnlyForOneContent) {
    struct Case {
        int contents;
        bool offersAd;
        Vec2Int cell;
    };
    // Only the tree of life's sixth level may be had for an advertisement.
    for (const Case row : {Case{FruitingLifeTree, false, {17, 16}}, Case{1100106, true, {20, 17}}}) {
        SCOPED_TRACE(row.contents);
        const Handle<DimensionConsume> seal = PutSeal(row.cell.x, row.cell.y, row.contents);
        ASSERT_TRUE(seal);
        Drive("wait 1");
        const SceneObject& skin = seal->HostObject()->NewSkin()->Object();
        const Handle<SceneObject> room = skin.FindDescendant("pivotSkin");
        ASSERT_TRUE(room);
        ASSERT_EQ(room->Children().size(), 1u);
        const SceneObject& held = *room->Children().front();
        const Rect heldRect = held.GetComponent<ObjectSkin>()->TryGetSkinRect().value();
        const Vec2 shown = heldRect.Size() * held.LocalScale().x;
        EXPECT_LE(held.LocalScale().x, 1);
        EXPECT_LE(shown.x, room->GetComponent<Widget>()->Size().x + 0.01f);
        EXPECT_LE(shown.y, room->GetComponent<Widget>()->Size().y + 0.01f);

        EXPECT_TRUE(skin.FindDescendant("pivotUI/uiPotRemainTimer")->IsActive());
        EXPECT_EQ(skin.FindDescendant("pivotUI/Button_SpeechADS")->IsActive(), row.offersAd);
    }
}

// The store is not on this board: its answer is given here as a purchase would give it.
TEST_F(ConsumeTest, APaidFireflyBoxStaysUnlockedAndItsNextTapGivesItsBonusesAndDiamonds) {
    Drive(fmt::format("put 17 16 {}\nwait 1", FireflyBox));
    const Handle<CampObjectBase> box = At(17, 16);
    ASSERT_TRUE(box);
    const auto product = Global::SpecMgr().TryGetFireflyMagicBoxSpec(box->Data()->FireflymboxData->Fid());
    ASSERT_TRUE(product);
    const int diamonds = State("diamond").AsInt();
    box->GetConsumeBehaviour().As<FireFlyMagicBoxConsume>()->OnUnlockSuccess();
    EXPECT_FALSE(box->Data()->IsLocked);

    // Unlocked, it outlives its hour, across a quit.
    Drive("skip 4000\nrelaunch\nuntil scene == Lobby within 3\nwait 2");
    ASSERT_TRUE(At(17, 16));
    EXPECT_EQ(At(17, 16)->ObjectID(), FireflyBox);
    EXPECT_EQ(State("diamond").AsInt(), diamonds);

    Drive("tap-cell 17 16\nwait 2");
    EXPECT_FALSE(At(17, 16));
    EXPECT_EQ(Saved(FireflyBox), 0);
    EXPECT_EQ(State("diamond").AsInt(), diamonds + product->DiamondCount);
    std::vector<int> expected;
    for (const auto [id, count] :
         {std::pair{product->BonusID_1, product->BonusCount_1}, std::pair{product->BonusID_2, product->BonusCount_2},
          std::pair{product->BonusID_3, product->BonusCount_3}}) {
        expected.insert(expected.end(), count, id);
    }
    std::ranges::sort(expected);
    const Json inBubbles = State("bubbled");
    std::vector<int> bubbled;
    for (const Json& id : inBubbles.Elements()) bubbled.push_back(id.AsInt());
    EXPECT_EQ(bubbled, expected);
    EXPECT_EQ(State("errors").AsInt(), 0);
}

// A thing that rises above its cell is touched around all that it shows as that changes: a seal around what it holds,
// a statue around the scroll of its task while the scroll shows and around the tick of the finished task, a pedestal
// around the creature that stands on it and the hint that rises over it while the creature is still to be found.
TEST_F(ConsumeTest, ATallThingIsTouchedAroundAllThatItShowsAsThatChanges) {
    // A hint bobs a few units about the place where it stood when the box was fitted.
    constexpr float Bob = 12;
    const auto touchedWhereShown = [](const CampObjectBase& object) {
        const SceneObject& skin = object.NewSkin()->Object();
        return Covers(BoxOf(skin), ShownBounds(skin).value(), Bob);
    };
    const Handle<DimensionConsume> seal = PutSeal(17, 16, FruitingLifeTree);
    Drive("wait 1");
    EXPECT_FALSE(seal->HostObject()->NewSkin()->Object().FindDescendant("pivotSkin")->Children().empty());
    EXPECT_TRUE(touchedWhereShown(*seal->HostObject()));

    Drive(fmt::format("put 16 16 {}\nwait 1", QuestStatue));
    const Handle<CampObjectBase> statue = At(16, 16);
    ASSERT_TRUE(statue && statue->GetQuestBehaviour());
    const QuestBehaviour& quest = *statue->GetQuestBehaviour();
    const QuestSpec& task = *quest.Spec();
    const SceneObject& skin = statue->NewSkin()->Object();
    const Vec2 bare = skin.GetComponent<BoxCollider>()->Size();
    const auto progress = [&](int count) {
        EventManager::TriggerEvent(
            QuestEvent(task.QType, {.targetId = task.TargetID, .targetLevel = task.TargetLevel, .targetCount = count}));
    };
    progress(1);
    ASSERT_EQ(quest.CurrentCount(), 1);
    EXPECT_TRUE(skin.FindDescendant("imgInProgress")->IsActiveSelf());
    EXPECT_TRUE(touchedWhereShown(*statue));
    EXPECT_GT(skin.GetComponent<BoxCollider>()->Size().y, bare.y + 10);
    Drive("wait 4");
    EXPECT_FALSE(skin.FindDescendant("imgInProgress")->IsActiveSelf());
    EXPECT_EQ(skin.GetComponent<BoxCollider>()->Size(), bare);
    progress(task.GoalCount);
    ASSERT_TRUE(quest.IsCleared());
    EXPECT_TRUE(skin.FindDescendant("imgQuestDone")->IsActiveSelf());
    EXPECT_TRUE(touchedWhereShown(*statue));
    EXPECT_GT(skin.GetComponent<BoxCollider>()->Size().y, bare.y + 10);

    Drive("camp SUB_CREATURE\nuntil camp == SUB_CREATURE within 10\nwait 1");
    const Handle<CampObjectBase> pedestal = At(15, 8);
    ASSERT_TRUE(pedestal);
    ASSERT_EQ(pedestal->ObjectID(), Pedestal);
    const SceneObject& stand = pedestal->NewSkin()->Object();
    ASSERT_FALSE(stand.FindDescendant("pivotSkin")->Children().empty());
    const auto standSize = [&] { return stand.GetComponent<BoxCollider>()->Size(); };
    // Its hint rises for a few seconds now and then: the box follows it up and down.
    const SceneObject& hint = *stand.FindDescendant("Discover");
    ASSERT_FALSE(hint.IsActiveSelf());
    EXPECT_TRUE(touchedWhereShown(*pedestal));
    const Vec2 plain = standSize();
    Drive("wait 3");
    ASSERT_TRUE(hint.IsActiveSelf());
    EXPECT_TRUE(touchedWhereShown(*pedestal));
    EXPECT_GT(standSize().y, plain.y + 10);
    Drive("wait 3");
    EXPECT_FALSE(hint.IsActiveSelf());
    EXPECT_EQ(standSize(), plain);
    // The creature found while the hint shows takes the hint down with the key. Nothing is discovered at this mission
    // level, so the discovery is written as one would leave it.
    Drive(fmt::format("wait {}", CreatureSilhouetteConsume::DISCOVER_ME_TIME - 2.5));
    ASSERT_TRUE(hint.IsActiveSelf());
    Global::DataMgr().UserExperienceData()->dictListObjectExp[pedestal->Data()->CCSilhouetteData->ContainedID()] =
        EUserObjectExperience::DISCOVERED;
    pedestal->GetConsumeBehaviour().As<CreatureSilhouetteConsume>()->TestSilhouetteFinish();
    Drive("wait 0.1");
    EXPECT_FALSE(stand.FindDescendant("Key_scale/imgKey")->IsActiveSelf());
    EXPECT_FALSE(hint.IsActiveSelf());
    EXPECT_TRUE(touchedWhereShown(*pedestal));
    EXPECT_EQ(standSize(), plain);
    EXPECT_EQ(State("errors").AsInt(), 0);
}
