/*
 * Exercises the object pools behind ModulePrefabFactory. GetItem takes an idle object from the
 * pool named after its template, or makes one, and wraps it in a container handle; Release puts
 * the object back under the pool's own scene object, where the tests count it as a child. Objects
 * that idle past IdleLifetime are destroyed a few per frame until KeptIdle remain. Much of the
 * care goes to stale owners: a handle or despawner from an earlier use must not touch the object
 * once the next user has it.
 */
#include <algorithm>
#include <vector>

#include "core/Global.h"
#include "core/config/GameConst.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/pools/PoolItemDespawner.h"
#include "core/resources/ResourceManager.h"
#include "engine/templates/TemplateLibrary.h"
#include "support/GameTest.h"

namespace {

/// Gives an item back when its own object is destroyed, as the user of an effect does.
struct ItemUser : Component {
    // The release comes in the middle of the object's destruction, when the item below it is going
    // away too.
    void OnDestroy() override { item->Release(); }

    Handle<CampPoolItemContainer> item;
};

class PoolsTest : public GameTest {
protected:
    PoolsTest() {
        // Members are built before this body runs, so the factory exists before the two templates
        // do. It has to look a template up when an item is asked for and not when it is created.
        templates.Add(R"(<Template name="Spark"><Object position="3 4" scale="2"/></Template>
                         <Template name="TutorialDim"><Object/></Template>)");
        Global::Instance();
    }

    // Drops the container handle and returns the bare object, for tests that only care which
    // object they were given.
    SceneObject* TakeObject() { return &factory.GetItem("Spark")->GetItem(); }

    Installed<TemplateLibrary> templates;
    ModulePrefabFactory& factory = SceneObject::Create("Factory").AddComponent<ModulePrefabFactory>();
};

TEST_F(PoolsTest, ResourcesAreFoundByIdAndByExactName) {
    ResourceManager& resources = Global::ResourceMgr();
    EXPECT_EQ(resources.Get(E_Resource::TutorialDim), templates.Find("TutorialDim"));
    EXPECT_EQ(resources.GetByStr("TutorialDim"), templates.Find("TutorialDim"));
    // Resources without a template give an empty handle and no error.
    EXPECT_FALSE(resources.Get(E_Resource::Cheat));
    EXPECT_FALSE(resources.Get(E_Resource{425}));
    EXPECT_EQ(resources.GetMaterialOrNull(GameConst::MATERIAL_BLACK)->grey, (Greying{1, Vec3(0)}));
    EXPECT_FALSE(resources.GetMaterialOrNull("groundgrid_black"));
}

// The pool is a queue: b is released first and so is handed out first, although it was taken
// second.
TEST_F(PoolsTest, ItemsComeBackInTheOrderOfReleaseAndPlacedAsNew) {
    const auto first = factory.GetItem("Spark");
    const auto second = factory.GetItem("Spark");
    SceneObject* a = &first->GetItem();
    SceneObject* b = &second->GetItem();
    // Parent, position and scale are all changed, so that a value the pool forgets to restore
    // shows up below.
    b->SetParent(SceneObject::Create());
    b->SetLocalPosition(Vec2(50));
    b->SetLocalScale(9);

    factory.ReleaseItem(second);
    factory.ReleaseItem(first);
    EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(b->Parent()->Name(), "Spark");

    EXPECT_EQ(TakeObject(), b);
    EXPECT_EQ(TakeObject(), a);
    EXPECT_TRUE(b->IsActive());
    // These are the template's own values, "3 4" and 2, and not the 50 and 9 that the last user
    // left behind.
    EXPECT_EQ(b->LocalPosition(), Vec3(3, 4, 0));
    EXPECT_EQ(b->LocalScale(), Vec2(2));
}

// The second take leaves the report empty and the third shows "+Spark:1+": growth is counted by
// the take that follows it. A step clears the count.
TEST_F(PoolsTest, GrowthIsReportedAtTheNextTakeAndForOneFrame) {
    TakeObject();
    TakeObject();
    EXPECT_EQ(factory.ExpandReport(), "");
    TakeObject();
    EXPECT_EQ(factory.ExpandReport(), "+Spark:1+");
    Step();
    EXPECT_EQ(factory.ExpandSizeThisFrame(), 0);
}

// Were the second Release to queue the object again, two later takes would hand the same object to
// two users.
TEST_F(PoolsTest, ASecondReleaseNeverGivesAnObjectToTwoUsers) {
    const auto item = factory.GetItem("Spark");
    CampPoolItemContainer& container = *item;
    SceneObject* object = &item->GetItem();
    container.Release();
    container.Release();

    EXPECT_EQ(TakeObject(), object);
    // The old handle is released once more after the object has found a new user. It must not take
    // the object away, so the object stays active and the next take gives a different one.
    factory.ReleaseItem(item);
    EXPECT_TRUE(object->IsActive());
    EXPECT_NE(TakeObject(), object);
}

TEST_F(PoolsTest, AMissingTemplateGivesNothing) {
    EXPECT_FALSE(factory.GetItem("Nowhere"));
    EXPECT_EQ(services.log.Count("CampPoolItemContainer is null Nowhere"), 1);
}

// Covers an item destroyed in use and one destroyed while idle. Neither may be handed out again.
TEST_F(PoolsTest, DestroyedItemsAreDropped) {
    SceneObject& parent = SceneObject::Create();
    const auto item = factory.GetItem("Spark");
    item->GetItem().SetParent(parent);
    // Two holders now refer to the item, the user's component and a despawner with a second to
    // run. Destroying the parent makes the first release the item while the second is still
    // counting.
    parent.AddComponent<ItemUser>().item = item;
    item->Object().AddComponent<PoolItemDespawner>().Tick(item, 1);
    parent.DestroyImmediate();
    Step();

    SceneObject* idle = TakeObject();
    idle->GetComponent<CampPoolItemContainer>()->Release();
    // Destroyed behind the pool's back while it waits in the queue, so the next take has to skip
    // it and make a new object.
    idle->DestroyImmediate();
    Step();
    EXPECT_TRUE(TakeObject()->IsActive());
    // One child means that nothing of the two destroyed objects is left in the pool.
    EXPECT_EQ(factory.Object().Find("Spark")->ChildCount(), 1);
}

// Without this, the effect would go back to the parent's pool as a child and turn up again with
// the parent's next user.
TEST_F(PoolsTest, AnItemLeavesAParentThatIsItselfReleased) {
    const auto parent = factory.GetItem("TutorialDim");
    SceneObject& parentObject = parent->GetItem();
    SceneObject* effect = TakeObject();
    effect->SetParent(parentObject);

    factory.ReleaseItem(parent);
    EXPECT_EQ(parentObject.ChildCount(), 0);
    EXPECT_EQ(TakeObject(), effect);
}

// After 2.9 of 3 seconds the handle still holds; at 3.1 the item is released, the handle reads as
// empty and the despawner has removed itself.
TEST_F(PoolsTest, ADespawnerReleasesItsItemOnceAndGoes) {
    auto item = factory.GetItem("Spark");
    SceneObject& object = item->GetItem();
    object.AddComponent<PoolItemDespawner>().Tick(item, 3);
    Play(2.9);
    EXPECT_TRUE(item);
    Play(0.2);
    EXPECT_FALSE(item);
    EXPECT_FALSE(object.GetComponent<PoolItemDespawner>());

    item = factory.GetItem("Spark");
    item->GetItem().AddComponent<PoolItemDespawner>().Tick(item, 1);
    // The item goes back early, with the despawner's second still running. The same object is then
    // taken at once, which is the case where an old timer could strike the new user.
    factory.ReleaseItem(item);
    EXPECT_EQ(TakeObject(), &object);
    Play(2);
    EXPECT_TRUE(object.IsActive()) << "the last user's despawner took it from the next one";
    EXPECT_FALSE(object.GetComponent<PoolItemDespawner>());
}

// Twelve items are taken and eleven given back. The one still in use must survive the clean-up,
// however long it has been out.
TEST_F(PoolsTest, ABurstLeftIdleIsGivenBackToAFewItemsKeptReady) {
    constexpr int Burst = 12;
    std::vector<Handle<CampPoolItemContainer>> items(Burst);
    for (Handle<CampPoolItemContainer>& item : items) item = factory.GetItem("Spark");
    const Handle<CampPoolItemContainer> held = items.back();
    items.pop_back();
    // Moved out of the pool's object, so that ChildCount below counts idle items and leaves this
    // one out.
    held->GetItem().SetParent(SceneObject::Create());
    for (const auto& item : items) factory.ReleaseItem(item);
    const SceneObject& pool = *factory.Object().Find("Spark");

    Play(ModulePrefabFactory::IdleLifetime - 0.5);
    EXPECT_EQ(pool.ChildCount(), Burst - 1) << "an item went before it had waited long enough";
    // Taking and releasing one item starts its idle time afresh and puts it at the back of the
    // queue.
    const auto again = factory.GetItem("Spark");
    const SceneObject* lastUsed = &again->GetItem();
    factory.ReleaseItem(again);

    // The others have now idled for half a second more than IdleLifetime, the item used again for
    // only one second.
    Play(1);
    EXPECT_EQ(pool.ChildCount(), CampPoolGroup::KeptIdle);
    EXPECT_TRUE(held && held->Object().IsActive()) << "an item in use was given back";
    // Emptying the queue shows its order: the item used last has to come out last.
    std::vector<const SceneObject*> kept(CampPoolGroup::KeptIdle);
    for (const SceneObject*& object : kept) object = TakeObject();
    EXPECT_EQ(kept.back(), lastUsed) << "the item used last is kept, and handed out after those idle longer";
    EXPECT_EQ(factory.ExpandReport(), "");
}

TEST_F(PoolsTest, ALargeBurstGoesOverSeveralFramesAndThePoolGrowsAgainAfter) {
    constexpr int PerFrame = ModulePrefabFactory::GivenBackPerFrame;
    // Leaves 2 * PerFrame + 3 items to destroy, which can't be done in two frames within the
    // limit, so the work has to spread over at least three.
    constexpr int Burst = CampPoolGroup::KeptIdle + 2 * PerFrame + 3;
    const auto takeAndReleaseBurst = [&] {
        // The whole burst is held before the first release. Releasing inside the first loop would
        // reuse one object, and the pool would never grow.
        std::vector<Handle<CampPoolItemContainer>> items(Burst);
        for (Handle<CampPoolItemContainer>& item : items) item = factory.GetItem("Spark");
        for (const auto& item : items) factory.ReleaseItem(item);
    };

    // The second round starts from the few items kept and must grow back to the full burst, which
    // shows that shrinking left the pool usable.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "the first burst" : "a burst after the pool was given back");
        takeAndReleaseBurst();
        const SceneObject& pool = *factory.Object().Find("Spark");
        EXPECT_EQ(pool.ChildCount(), Burst);
        Play(ModulePrefabFactory::IdleLifetime - 0.5);
        std::vector<int> destroyedPerFrame;
        for (int frame = 0; frame < Burst; ++frame) {
            // The drop in children over one step is the number destroyed in that frame.
            const int before = pool.ChildCount();
            Step();
            destroyedPerFrame.push_back(before - pool.ChildCount());
        }
        EXPECT_LE(std::ranges::max(destroyedPerFrame), PerFrame) << "a burst was destroyed in one frame";
        EXPECT_EQ(pool.ChildCount(), CampPoolGroup::KeptIdle);
    }
    const auto item = factory.GetItem("Spark");
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->GetItem().IsActive());
}

}  // namespace
