/*
 * Checks the game's shared foundations: scene singletons, the Global root with its managers, the
 * event bus, service slots, dice tables, id splitting and version comparison. The scene tests
 * create or destroy objects, call Step() to let the world act on that, and only then look at
 * handles, scenes and logs. Settings, preferences and device values belong to the fixture's
 * services and are put in place before Global is created, because its start reads them. The
 * closing tests need no step and compare parsed text and numbers directly.
 */
#include "core/Dice.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/utils/Ids.h"
#include "core/utils/Versions.h"
#include "save/DataManager.h"
#include "support/GameTest.h"

namespace {

using CoreTest = GameTest;

struct Lonely : SingletonForGameObject<Lonely> {};

// Takes itself off the bus from inside its own callback, so it adds up one quest event per
// registration and also shows that a listener may be removed while it is being called.
struct QuestCounter : Owner {
    void OnQuest(const QuestEvent& event) {
        count += event.questInfo.targetCount;
        EventManager::RemoveEventListener(this, &QuestCounter::OnQuest);
    }

    int count = 0;
};

TEST_F(CoreTest, DestroyingADuplicateLeavesTheRegisteredSingleton) {
    const Handle<Lonely> first = Lonely::Instance();
    SceneObject::Create().AddComponent<Lonely>().Object().Destroy();
    Step();
    ASSERT_EQ(Lonely::Registered(), first);

    // The host is fetched while the component still exists. Its handle reads false afterwards,
    // which shows that removing the singleton takes its object along.
    const Handle<SceneObject> host = first->Object();
    first->Remove();
    Step();
    EXPECT_FALSE(host);
    EXPECT_FALSE(Lonely::Registered());
}

TEST_F(CoreTest, GlobalMakesItsManagersAndASingleLoadReleasesThem) {
    // Must be set before Global is created. The seal's price has no such setting here, and its
    // flag stays false below.
    services.local->settings.Set("remote.AncientTemple_JarPrice", "half");
    EXPECT_EQ(Global::Instance().Object().ChildCount(), 21) << "one child for each manager, a fixed set";
    Step();
    EXPECT_TRUE(world.Scenes().Find("Lobby"));
    EXPECT_EQ(services.local->preferences.GetString("LocalUser_ADID"), Global::AdID());
    EXPECT_TRUE(GameConst::AncientTempleJarPriceHalf);
    EXPECT_TRUE(GameConst::ChestEventButtonEnabled);
    EXPECT_FALSE(GameConst::MysteriousSealPriceHalf);

    world.Scenes().Load("Reconnect");
    Step();
    EXPECT_THROW(Global::DataMgr(), EmptyHandleError);
}

TEST_F(CoreTest, ADuplicateGlobalLeavesTheLiveManagersAndTheLobbyAlone) {
    int lobbyLoads = 0;
    // Counts requests for the Lobby in place of filling scenes. A second Global that ran the full
    // start would raise the count to 2.
    world.Scenes().SetSource([&](Scene& scene) { lobbyLoads += scene.Name() == "Lobby" ? 1 : 0; });
    Global& global = Global::Instance();
    Step();
    ASSERT_EQ(lobbyLoads, 1);

    SceneObject& duplicate = SceneObject::Create().AddComponent<Global>().Object();
    Step();
    EXPECT_EQ(lobbyLoads, 1);
    duplicate.Destroy();
    Step();

    EXPECT_EQ(Global::Registered().Get(), &global);
    EXPECT_EQ(global.Object().ChildCount(), 21) << "no manager has been released";
    EXPECT_NO_THROW(Global::DataMgr().Mono());
}

TEST_F(CoreTest, GlobalReportsWhatItCannotDoInsteadOfFailing) {
    // The lambda captures nothing, so the routine does not depend on the temporary closure, which
    // is gone when the statement ends.
    EXPECT_FALSE(Global::StartCoroutine([]() -> Routine { co_return; }()).IsRunning());

    Global::Instance();
    Step();
    // A scene that has no controller on its first root.
    world.Scenes().Load("Bare", LoadMode::Additive);
    Step();
    bool completed = false;
    // Declared after the flag its callback writes to, so the owner is destroyed first.
    Owner owner;
    Global::ChangeActiveScene("Bare", {&owner, [&] { completed = true; }});
    EXPECT_FALSE(completed);
    EXPECT_TRUE(services.log.Contains("Bare"));
}

TEST_F(CoreTest, TheAdvertisingIdIsKeptOnlyWhenFoundAndAskedForOnlyUntilThen) {
    services.device.advertisingId.clear();
    Global::Instance();
    Step();
    EXPECT_EQ(Global::AdID(), "");
    EXPECT_FALSE(services.local->preferences.HasKey("LocalUser_ADID"));
    EXPECT_EQ(services.log.Count("AdID: , error: This device has no advertising id."), 1);

    // Destroyed at once and not with the next step, so that the Instance() call below builds a new
    // Global, which starts with the stored id.
    Global::Registered()->Object().DestroyImmediate();
    services.local->preferences.SetString("LocalUser_ADID", "kept");
    // Differs from the stored id, so the result tells which of the two was used.
    services.device.advertisingId = "fresh";
    Global::Instance();
    Step();
    EXPECT_EQ(Global::AdID(), "kept");
    EXPECT_FALSE(services.log.Contains("AdID: kept"));
}

TEST_F(CoreTest, TheBusKeepsEachRegistrationUntilItIsRemovedOrCleared) {
    QuestCounter counter;
    EventManager::AddEventListener(&counter, &QuestCounter::OnQuest);
    EventManager::TriggerEvent(CampChangeEvent(eCampType::EVENT));
    EventManager::TriggerEvent(QuestEvent(QuestType::MERGE, {.targetCount = 2}));
    // Finds no listener left: the event before it added 2 and ended the registration.
    EventManager::TriggerEvent(QuestEvent(QuestType::HEAL));
    EXPECT_EQ(counter.count, 2);

    // The callback empties the whole bus while the bus is calling it. The first trigger takes the
    // count from 2 to 3, and the second reaches nobody.
    EventManager::AddSimpleEventListner(SimpleEventType::EGG_MADE, &counter, [&] {
        ++counter.count;
        EventManager::ClearAllEventListner();
    });
    EventManager::TriggerSimpleEvent(SimpleEventType::EGG_MADE);
    EventManager::TriggerSimpleEvent(SimpleEventType::EGG_MADE);
    EXPECT_EQ(counter.count, 3);
}

struct Greeter {
    virtual ~Greeter() = default;
    virtual int Greet() = 0;
};

struct FixedGreeter : Greeter {
    explicit FixedGreeter(int value) : value(value) {}
    int Greet() override { return value; }
    int value;
};

TEST_F(CoreTest, AServiceSlotHoldsItsLatestProviderWhileItsBindingLives) {
    EXPECT_EQ(ServiceSlot<Greeter>::Get(), nullptr);
    FixedGreeter first{1}, second{2};
    {
        ServiceSlot<Greeter>::Binding firstBinding{first};
        EXPECT_EQ(ServiceSlot<Greeter>::Get()->Greet(), 1);
        {
            ServiceSlot<Greeter>::Binding secondBinding{second};
            EXPECT_EQ(ServiceSlot<Greeter>::Get()->Greet(), 2);
            // Ending a binding that no longer serves leaves the newer provider in place.
            firstBinding = ServiceSlot<Greeter>::Binding{};
            EXPECT_EQ(ServiceSlot<Greeter>::Get()->Greet(), 2);
        }
        // The slot does not fall back to the first provider, whose binding was already given up
        // inside the block.
        EXPECT_EQ(ServiceSlot<Greeter>::Get(), nullptr);
        ServiceSlot<Greeter>::Binding moved = ServiceSlot<Greeter>::Binding{first};
        // The moved-from binding lives on beside its target, yet the slot must still serve the
        // provider until the block ends.
        ServiceSlot<Greeter>::Binding target = std::move(moved);
        EXPECT_EQ(ServiceSlot<Greeter>::Get()->Greet(), 1);
    }
    EXPECT_EQ(ServiceSlot<Greeter>::Get(), nullptr);
}

TEST_F(CoreTest, DiceNeverShowAFaceWithoutWeight) {
    // Each entry is a weight and then a face, with a slash between entries: 5 has weight 0, so 6
    // is the only possible roll.
    EXPECT_EQ(Dice::TryParse("0,5/10,6")->TryRollDice(), 6);
    EXPECT_EQ(Dice::TryParse("0,5/0,6")->TryRollDice(), std::nullopt);
    EXPECT_EQ(Dice::TryParse("")->TryRollDice(), std::nullopt);
    // Blanks and a plus sign are accepted, and a repeated face is kept as an entry of its own.
    EXPECT_EQ(Dice::TryParse("5,3/ 5, +3/1,9")->GetAllValues(), (std::vector{3, 3, 9}));
    // A wrong shape gives an empty result, while text that is not a number throws.
    EXPECT_FALSE(Dice::TryParse("10,1/"));
    EXPECT_FALSE(Dice::TryParse("10,1,2"));
    EXPECT_THROW(Dice::TryParse("x,1"), std::invalid_argument);
}

TEST_F(CoreTest, IdsSplitByTheirDigits) {
    // The last two digits are the level and the leading one is set apart: 1203103 splits into 1,
    // 2031 and 03.
    EXPECT_EQ(Utils::ParseObjectID(1203103).chainID, 2031);
    EXPECT_EQ(Utils::ParseObjectID(311201205).chainID, 112012);
    EXPECT_EQ(Utils::ParseObjectID(5).level, 5);
    EXPECT_EQ(Utils::ParseEventObjectID(311201205).eventID, 112);
    EXPECT_EQ(Utils::ParseEventObjectID(311201205).eventChainID, 12);
    EXPECT_EQ(Utils::ParseEventChainID(99999).localID, 0);
    EXPECT_EQ(Utils::ParseEventQuestTargetID(1001), 1);
    for (const int id : {1203101, 311201205}) EXPECT_TRUE(Utils::IsObjectID(id)) << id;
    // The first has seven digits like an accepted id, so length alone does not decide.
    for (const int id : {2503701, 10000000, 203101, -1}) EXPECT_FALSE(Utils::IsObjectID(id)) << id;
}

TEST_F(CoreTest, VersionsCompareByTheirNumbersAndNotByTheirCodes) {
    // Each part gets two digits: 1 * 10000 + 10 * 100 + 0 = 11000.
    EXPECT_EQ(Utils::GetBundleCode("1.10.0"), 11000);
    EXPECT_EQ(Utils::GetBundleCode("0.9.12"), 912);
    EXPECT_TRUE(Utils::CheckVersion("1.0.0", "2.0.0", "1.10.0"));
    // The upper end belongs to the range.
    EXPECT_TRUE(Utils::CheckVersion("1.0.0", "1.5.0", "1.5.0"));
    EXPECT_FALSE(Utils::CheckVersion("1.0.0", "1.10.0", "2.0.0"));
    EXPECT_THROW(Utils::GetBundleCode("1.2"), std::invalid_argument);
}

}  // namespace
