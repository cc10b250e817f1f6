/*
 * Runs small components through a test world and checks what the scene layer promises about hooks,
 * update order, look-ups, searches, recycling, clones, placement, shape values and scene loads.
 * Components append letters to the fixture's `trace`, so one string comparison checks both which
 * hooks ran and in which order. Handles stand for objects that may die on the way: a test can ask
 * them whether the object still lives, which a bare reference could not tell.
 */
#include <cstdint>
#include <functional>
#include <utility>

#include "base/Guard.h"
#include "engine/scene/Properties.h"
#include "support/WorldTest.h"

namespace {

/// Writes a letter for each hook, and runs `onAwake` from the first.
struct Tracer : Component {
    explicit Tracer(std::string& trace, std::function<void(Tracer&)> onAwake = {})
        : trace(trace), onAwake(std::move(onAwake)) {}

    void Awake() override {
        trace += 'A';
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { trace += 'E'; }
    void Start() override { trace += 'S'; }
    void Update() override { trace += 'U'; }
    void LateUpdate() override { trace += 'L'; }
    void OnDisable() override { trace += 'D'; }
    void OnDestroy() override { trace += 'X'; }

    std::string& trace;
    std::function<void(Tracer&)> onAwake;
};

struct Bell : Component {
    Signal<> OnRing;
};

struct Door : Component {
    void Bind() override {
        bell = Require<Bell>("bell");
        // Tying the handler to `this` ends it with this door's life, so a later ring cannot reach
        // a door that is gone.
        bell->OnRing.Add(this, [this] { ++rings; });
    }

    Handle<Bell> bell;
    int rings = 0;
};

// Puts the bell two levels below the door and before the `Door` component, whose `Bind` requires a
// bell and would fail without one.
SceneObject& MakeDoor() {
    SceneObject& door = SceneObject::Create("door");
    door.CreateChild("frame").CreateChild("bell").AddComponent<Bell>();
    door.AddComponent<Door>();
    return door;
}

/// Comes before the world, whose end still calls the tracers.
struct Traced {
    std::string trace;
};

// Bases are destroyed in reverse order, so `WorldTest` ends first, while `trace` still exists;
// swapping the two would leave the last hooks writing to a dead string.
class SceneTest : protected Traced, public WorldTest {};

TEST_F(SceneTest, HooksComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Handle<SceneObject> parent = SceneObject::Create();
    // Below an inactive parent the tracer is made without any hook. Activating the parent gives
    // `AE` at once, the first frame adds `SUL`, and the frame after `Destroy` still adds `UL`
    // before `DX`. The last frame adds nothing.
    parent->SetActive(false);
    const Handle<Tracer> tracer = parent->CreateChild().AddComponent<Tracer>(trace);
    Step();
    EXPECT_EQ(trace, "");
    parent->SetActive(true);
    EXPECT_EQ(trace, "AE");
    Step();
    parent->Destroy();
    EXPECT_TRUE(tracer);
    Step(2);
    EXPECT_EQ(trace, "AESULULDX");
    EXPECT_FALSE(tracer);
}

TEST_F(SceneTest, AwakeMayEndItsOwnObject) {
    // Pairs what `Awake` does with the hooks expected over two frames. An object switched off
    // there gets no `OnEnable` and so no `OnDisable` either, while a component removed before it
    // was enabled still gets `OnDestroy`.
    const std::pair<std::function<void(Tracer&)>, std::string> cases[] = {
        {[](Tracer& self) { self.Object().SetActive(false); }, "A"},
        {[](Tracer& self) { self.RemoveImmediate(); }, "AX"},
        {[](Tracer& self) { self.Object().DestroyImmediate(); }, "AX"},
    };
    for (const auto& [onAwake, expected] : cases) {
        trace.clear();
        SceneObject::Create().AddComponent<Tracer>(trace, onAwake);
        Step(2);
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(SceneTest, AFailingHookIsCountedAndTheLoopGoesOn) {
    // Dereferencing an empty handle raises the error. The `A` was written before it, and the
    // tracer is still enabled, started and updated afterwards.
    SceneObject::Create().AddComponent<Tracer>(trace, [](Tracer&) { Handle<SceneObject>()->Destroy(); });
    Step();
    EXPECT_EQ(trace, "AESUL");
    EXPECT_EQ(CountedErrors::Take(), 1);
}

/// Writes its letter at each update.
struct Marker : Component {
    Marker(std::string& trace, char mark) : trace(trace), mark(mark) {}
    void Update() override { trace += mark; }

    std::string& trace;
    char mark;
};

TEST_F(SceneTest, AComponentThatStopsLeavesTheUpdatesAndComesBackLast) {
    struct Case {
        const char* what;
        std::function<void(Marker&)> second;
        std::function<void(Marker&)> third;
        const char* expected;
    };
    // Each expected string holds three frames parted by spaces. In the first case `a` is missing
    // from the second frame and, enabled again, joins at the back: `abc bc bca`. Going off and on
    // between two frames keeps its place, so nothing changes.
    const Case cases[] = {
        {"disabled, then enabled a frame later", [](Marker& a) { a.SetEnabled(false); },
         [](Marker& a) { a.SetEnabled(true); }, "abc bc bca"},
        {"disabled and enabled again in a frame",
         [](Marker& a) {
             a.SetEnabled(false);
             a.SetEnabled(true);
         },
         [](Marker&) {}, "abc abc abc"},
        {"its object deactivated, then activated a frame later", [](Marker& a) { a.Object().SetActive(false); },
         [](Marker& a) { a.Object().SetActive(true); }, "abc bc bca"},
        {"destroyed", [](Marker& a) { a.Object().DestroyImmediate(); }, [](Marker&) {}, "abc bc bc"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::vector<Handle<SceneObject>> objects;
        for (const char mark : {'a', 'b', 'c'}) {
            objects.push_back(SceneObject::Create());
            objects.back()->AddComponent<Marker>(trace, mark);
        }
        // Taken as a plain reference, which in the last case outlives its component; the third
        // step of that case must therefore leave its argument alone.
        Marker& first = *objects.front()->GetComponent<Marker>();
        trace.clear();
        Step();
        trace += ' ';
        test.second(first);
        Step();
        trace += ' ';
        test.third(first);
        Step();
        EXPECT_EQ(trace, test.expected);
        for (const Handle<SceneObject>& object : objects) {
            if (object) object->DestroyImmediate();
        }
        Step();
    }
}

/// Comes before `Component` in a class, so that the component lies at an offset within it.
struct Openable {
    virtual ~Openable() = default;
    int openings = 0;
};

struct Chest : Openable, Component {};

struct Weight {
    virtual ~Weight() = default;
    double kilograms = 0;
};

// With `Weight` in front, the `Chest` part lies at an offset too, so getting from `Component` to
// `HeavyChest` takes another shift than getting to `Chest`.
struct HeavyChest : Weight, Chest {};

TEST_F(SceneTest, LookUpsFindTheSamePartsAsACastEachTimeTheyAreAsked) {
    SceneObject& object = SceneObject::Create();
    object.AddComponent<Bell>();
    Component& plain = object.AddComponent<Chest>();
    SceneObject& below = SceneObject::Create();
    below.SetParent(object);
    Component& heavy = below.AddComponent<HeavyChest>();
    // Makes sure that the cast really moves the address; otherwise a look-up that forgot to adjust
    // the pointer would pass unnoticed.
    ASSERT_NE(static_cast<void*>(dynamic_cast<Chest*>(&heavy)), static_cast<void*>(&heavy));
    // The later rounds are answered from what the first learnt of each class.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(object.GetComponent<Chest>().Get(), dynamic_cast<Chest*>(&plain));
        EXPECT_EQ(below.GetComponent<Chest>().Get(), dynamic_cast<Chest*>(&heavy));
        EXPECT_EQ(below.GetComponent<HeavyChest>().Get(), dynamic_cast<HeavyChest*>(&heavy));
        EXPECT_EQ(object.GetComponent<Bell>().Get(), object.Components().front().get());
        EXPECT_FALSE(object.GetComponent<HeavyChest>());
        EXPECT_FALSE(below.GetComponent<Bell>());
        const std::vector<Handle<Chest>> all = object.GetComponentsInChildren<Chest>();
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0].Get(), dynamic_cast<Chest*>(&plain));
        EXPECT_EQ(all[1].Get(), dynamic_cast<Chest*>(&heavy));
    }
}

TEST_F(SceneTest, ASearchOfSomeObjectsFindsWhatTheWholeSearchFindsOnThemInItsOrder) {
    // Boxes and lids in the active scene and in the one kept across loads, one box switched off.
    SceneObject& first = SceneObject::Create("box");
    first.AddComponent<Chest>();
    SceneObject& lid = first.CreateChild("lid");
    lid.AddComponent<Chest>();
    SceneObject& inner = lid.CreateChild("box");
    inner.AddComponent<HeavyChest>();
    inner.AddComponent<Bell>();
    inner.AddComponent<Chest>();
    first.CreateChild("box").AddComponent<Chest>();
    first.Child(1).SetActive(false);
    SceneObject& kept = SceneObject::Create("box");
    kept.AddComponent<Chest>();
    World::Current().Scenes().KeepAcrossLoads(kept);

    const auto isBox = [](const SceneObject& object) { return object.Name() == "box"; };
    for (const Search search : {Search::Active, Search::All}) {
        std::vector<Chest*> expected;
        for (const Handle<Chest>& chest : World::Current().Scenes().FindAll<Chest>(search)) {
            if (isBox(chest->Object())) expected.push_back(chest.Get());
        }
        std::vector<Chest*> found;
        for (const Handle<Chest>& chest : World::Current().Scenes().FindAll<Chest>(search, isBox)) {
            found.push_back(chest.Get());
        }
        EXPECT_EQ(found, expected);
        // One chest on `first`, two on `inner`, one on the box switched off and one on `kept` make
        // 5; without the box switched off there are 4. The lid's own chest is left out, as its
        // object's name does not match.
        EXPECT_EQ(found.size(), search == Search::All ? 5u : 4u);
        // What is kept across loads is searched before the active scene, although `kept` was made
        // last.
        EXPECT_EQ(found.front(), kept.GetComponent<Chest>().Get());
    }
}

TEST_F(SceneTest, RecyclingEndsTheOldLifeAndBindsTheNewOne) {
    SceneObject& object = MakeDoor();
    const Handle<Door> oldLife = object.GetComponent<Door>();
    // Stands outside the object, so recycling can silence this handler only through the old door's
    // life, which the handler is tied to.
    Signal<> outside;
    outside.Add(oldLife.Get(), [&] { trace += '!'; });

    object.Recycle();
    outside.Emit();
    EXPECT_FALSE(oldLife);
    EXPECT_EQ(trace, "");

    const Handle<Door> door = object.GetComponent<Door>();
    door->bell->OnRing.Emit();
    // Exactly 1 shows that the new door counts from zero and is bound to its bell once.
    EXPECT_EQ(door->rings, 1);
}

TEST_F(SceneTest, ADestroyedObjectIsDeadToHandlesFirstAskedForAfterwards) {
    // Nothing asks for these objects' lives before they are destroyed; their memory stays until the end of the frame.
    SceneObject& parent = SceneObject::Create();
    SceneObject& child = parent.CreateChild();
    Bell& bell = child.AddComponent<Bell>();
    parent.DestroyImmediate();
    EXPECT_FALSE(Handle<SceneObject>(parent));
    EXPECT_FALSE(Handle<SceneObject>(child));
    EXPECT_FALSE(Handle<Bell>(bell));
    EXPECT_FALSE(child.GetComponent<Bell>());
}

TEST_F(SceneTest, ACloneBindsItsOwnPartsAndAMissingPartIsAnError) {
    SceneObject& original = MakeDoor();
    original.Find("frame/bell")->SetTag("Bell");
    SceneObject& copy = original.Clone();
    EXPECT_TRUE(copy.GetComponent<Door>()->bell->Object().IsWithin(copy));
    // A tag is copied, and is then the copy's own.
    EXPECT_EQ(copy.Tag(), "");
    EXPECT_EQ(copy.Find("frame/bell")->Tag(), "Bell");
    copy.Find("frame/bell")->SetTag("");
    EXPECT_EQ(original.Find("frame/bell")->Tag(), "Bell");

    original.Find("frame/bell")->DestroyImmediate();
    EXPECT_THROW(original.Clone(), ContentError);
    // The original and the first copy; the clone that failed has left no object behind.
    EXPECT_EQ(world.Scenes().Active().Roots().size(), 2u);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    SceneObject& parent = SceneObject::Create();
    parent.SetLocalPosition(Vec3(100, 0, -150));
    parent.SetLocalScale(2);
    SceneObject& object = SceneObject::Create();
    object.SetLocalPosition(Vec3(10, 20, 1));

    object.SetParent(parent, Keep::World);
    // With the parent at (100, 0, -150) and scale 2: (10 - 100) / 2 = -45, 20 / 2 = 10, and 1 +
    // 150 = 151, since depth is not scaled.
    EXPECT_EQ(object.LocalPosition(), Vec3(-45, 10, 151));
    EXPECT_EQ(object.Scale(), Vec2(1));
    parent.SetLocalPosition(Vec2(0, 0));
    // Setting a `Vec2` leaves the parent's depth at -150, so x and y double to -90 and 20 while z
    // is 151 - 150 = 1.
    EXPECT_EQ(object.Position(), Vec3(-90, 20, 1));

    object.SetParent(nullptr, Keep::Local);
    EXPECT_EQ(object.Position(), Vec3(-45, 10, 151));
    parent.SetParent(object);
    // Would make each the ancestor of the other.
    EXPECT_THROW(object.SetParent(parent), std::logic_error);
}

TEST_F(SceneTest, AnObjectsShapeBelowChangesWithItsOwnTreeAndWithNothingElse) {
    // A box with a lid and its hinge, and a shelf that is no part of it.
    SceneObject& box = SceneObject::Create("box");
    SceneObject& lid = box.CreateChild("lid");
    SceneObject& hinge = lid.CreateChild("hinge");
    SceneObject& shelf = SceneObject::Create("shelf");
    SceneObject& spare = shelf.CreateChild("spare");
    // The cases run in order and build on one another: the pin and the bell made by one are
    // removed by the next, and `spare` goes from the shelf to the lid, back, and then out from
    // under any parent.
    const struct {
        const char* change;
        bool isInTheBox;
        std::function<void()> make;
    } cases[] = {
        {"a child made below", true, [&] { hinge.CreateChild("pin"); }},
        {"a child destroyed below", true, [&] { hinge.Find("pin")->DestroyImmediate(); }},
        {"a component added below", true, [&] { hinge.AddComponent<Bell>(); }},
        {"a component removed below", true, [&] { hinge.GetComponent<Bell>()->RemoveImmediate(); }},
        {"an object moved in", true, [&] { spare.SetParent(lid); }},
        {"children put in another order", true, [&] { spare.SetSiblingIndex(0); }},
        {"an object moved out", true, [&] { spare.SetParent(shelf); }},
        {"a component added elsewhere", false, [&] { spare.AddComponent<Bell>(); }},
        {"a child made elsewhere", false, [&] { shelf.CreateChild("board"); }},
        {"an object moved elsewhere", false, [&] { spare.SetParent(nullptr); }},
        {"the box put on the shelf", true, [&] { box.SetParent(shelf); }},
        {"a component added above the box", false, [&] { shelf.AddComponent<Bell>(); }},
    };
    for (const auto& c : cases) {
        const std::uint64_t before = box.ShapeBelow();
        const std::uint64_t shelfBefore = shelf.ShapeBelow();
        c.make();
        EXPECT_EQ(box.ShapeBelow() != before, c.isInTheBox) << c.change;
        // What changes below the shelf changes its tree too.
        if (c.isInTheBox && box.Parent().Get() == &shelf) EXPECT_NE(shelf.ShapeBelow(), shelfBefore) << c.change;
    }
}

TEST_F(SceneTest, ASingleLoadSparesOnlyWhatIsKept) {
    SceneManager& scenes = world.Scenes();
    scenes.SetSource([](Scene& scene) { scene.CreateObject(scene.Name()); });
    scenes.Load("First");
    // Loading is put off to the next frame, so the operation is not done until `Step`. An additive
    // load leaves the first scene active.
    const Operation load = scenes.Load("Second", LoadMode::Additive);
    EXPECT_FALSE(load.IsDone());
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(scenes.Active().Name(), "First");

    const Handle<SceneObject> lost = scenes.Find("Second")->Roots().front();
    const Handle<SceneObject> kept = SceneObject::Create();
    scenes.KeepAcrossLoads(*kept);
    // A load without a mode replaces both `First` and `Second`, so `lost` goes with its scene
    // while `kept` survives.
    scenes.Load("Third");
    Step();
    EXPECT_FALSE(lost);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(scenes.Find("First"));
    EXPECT_EQ(scenes.Active().Name(), "Third");
}

}  // namespace
