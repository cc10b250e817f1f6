/*
 * Tests the game's shared services: the order and lifetime of registered managers, their survival
 * of a scene reload, timelines, game events, asset loading and the advertising id. Probe services
 * write their lifecycle calls into one list shared by pointer, so the order across services reads
 * as a single sequence. Elsewhere a test moves frames with Step or the clock with Advance and then
 * reads results, recorded callbacks or the log.
 */
#include <gmock/gmock.h>

#include "analytics/PersistentManager.h"
#include "core/config/BuildSettingsInfo.h"
#include "platform_sdk/identity/AdId.h"
#include "platform_sdk/identity/UserInformation.h"
#include "platform_sdk/services/GameEventManager.h"
#include "platform_sdk/services/ResourcesAssetManager.h"
#include "platform_sdk/util/TimelineManager.h"
#include "support/GameTest.h"

namespace {

using namespace Velmora;
using testing::ElementsAre;
using Calls = std::vector<std::string>;

// The character makes each probe a distinct type, which matters because Manager looks services up
// by type. A call is recorded as the phase and the letter, such as "init B".
template <char Name>
struct Probe : Service, IPreInitializable, IInitializable, ITick, IDisposable {
    explicit Probe(std::shared_ptr<Calls> record) : calls(std::move(record)) {}

    void PreInitialize() override { Note("pre"); }
    void Initialize() override { Note("init"); }
    void Tick() override { Note("tick"); }
    void Dispose() override { Note("dispose"); }
    void Note(std::string_view what) { calls->push_back(fmt::format("{} {}", what, Name)); }

    std::shared_ptr<Calls> calls;
};

struct Probes : ManagerSystemComponent {
    explicit Probes(std::shared_ptr<Calls> record) : calls(std::move(record)) {}

    void DeclareManagers() override {
        Register<Probe<'B'>>(calls);
        // A null instance is logged once and takes part in no phase: no N appears in the expected
        // calls.
        RegisterInstance<Probe<'N'>>(nullptr);
        // A lazy service is not created with the others, so L is missing from the first frame's
        // calls and Has answers false until the first Get.
        Register<Probe<'L'>>(calls).SetLazy(true);
        Register<Probe<'A'>>(calls);
        // A is declared a second time, now as lazy. The expected calls hold A once per phase, so
        // the first registration stands and stays eager.
        Register<Probe<'A'>>(calls).SetLazy(true);
    }

    std::shared_ptr<Calls> calls;
};

struct BannerCounter : Owner {
    void OnShow(const ShowBannerEvent&) { ++count; }

    int count = 0;
};

using PlatformServicesTest = GameTest;

TEST_F(PlatformServicesTest, ServicesLiveInTheOrderOfDeclaration) {
    const auto calls = std::make_shared<Calls>();
    Probes& probes = SceneObject::Create().AddComponent<Probes>(calls);
    Step();
    EXPECT_THAT(*calls, ElementsAre("pre B", "pre A", "init B", "init A", "tick B", "tick A"));
    EXPECT_EQ(services.log.Count("instance is null"), 1);

    EXPECT_FALSE(Manager::Has<Probe<'L'>>());
    const auto* lazy = Manager::Get<Probe<'L'>>();
    EXPECT_EQ(Manager::Get<Probe<'L'>>(), lazy);
    // This component declares the same types while the first one holds them. Its removal must take
    // away only what it registered itself.
    SceneObject::Create().AddComponent<Probes>(calls).RemoveImmediate();
    EXPECT_TRUE(Manager::Has<Probe<'L'>>()) << "a second component took away what was the first one's";

    calls->clear();
    probes.RemoveImmediate();
    // Disposal follows the declaration, B, L, A, even though L was created last.
    EXPECT_THAT(*calls, ElementsAre("dispose B", "dispose L", "dispose A"));
    EXPECT_FALSE(Manager::Get<Probe<'A'>>());
}

TEST_F(PlatformServicesTest, TheServicesOutlastARestart) {
    // The scene brings its own PersistentManager at each load, so the second load would leave two
    // if the new one did not give way to the survivor.
    world.Scenes().SetSource([](Scene& scene) { scene.CreateObject().AddComponent<PersistentManager>(); });
    world.Scenes().Load("Container");
    Step(2);
    EXPECT_EQ(Manager::Get<IUserInformation>()->UserId(), "test-device");
    // An id other than the default "test-device" shows whether the service was kept or built anew.
    Manager::Get<IUserInformation>()->SetUserId("7");

    world.Scenes().Load("Container");
    Step(2);
    EXPECT_EQ(Manager::Get<IUserInformation>()->UserId(), "7");
    EXPECT_TRUE(Manager::Has<ICoroutineManager>());
    EXPECT_EQ(world.Scenes().FindAll<PersistentManager>().size(), 1u);
    EXPECT_TRUE(services.log.Errors().empty());
}

TEST_F(PlatformServicesTest, ATimelineKeepsItsFirstEndUntilItIsStartedAgain) {
    TimelineManager timelines;
    // Moves the clock off zero, so that the start is reported as 1000 ms and can't be confused
    // with an unset time.
    services.Advance(1);
    timelines.StartTimeline("load", {"boot"});
    EXPECT_TRUE(timelines.IsRunning("load"));
    // The ends fall at 2.5 and 4 seconds. The report must keep 2500 and 1.5 secs, so the second
    // end is ignored.
    for (int i = 0; i < 2; ++i) {
        services.Advance(1.5);
        timelines.EndTimeline("load");
    }
    timelines.PrintTimelineByTags({"boot"});
    EXPECT_TRUE(services.log.Contains("[load]\nElapsedTime: 1.5 secs\nStartTime: 1000\nEndTime: 2500"));

    // Starting again without tags drops "boot", so the query by that tag finds nothing and logs an
    // error.
    timelines.StartTimeline("load");
    timelines.PrintTimelineByTags({"boot"});
    EXPECT_THAT(services.log.Errors(), ElementsAre("Couldn't get proper timelines with the tags."));
    // Once disabled, EndTimeline records nothing: the end stays 0, as the restart left it, and not
    // the earlier 2500.
    timelines.DisableTimeline();
    timelines.EndTimeline("load");
    EXPECT_EQ(timelines.GetEndTime("load"), 0);
    EXPECT_EQ(timelines.GetElapsedTime("other"), -1);
}

TEST_F(PlatformServicesTest, AHandlerRegisteredTwiceIsCalledOnce) {
    GameEventManager events;
    BannerCounter counter;
    events.RegisterEvent(&counter, &BannerCounter::OnShow);
    events.RegisterEvent(&counter, &BannerCounter::OnShow);
    events.Fire(ShowBannerEvent{});
    // An event of another type must not reach the handler. With the double registration and the
    // fire after unregistering, the count would exceed 1 if one of these rules broke.
    events.Fire(HideBannerEvent{});
    events.UnregisterEvent(&counter, &BannerCounter::OnShow);
    events.Fire(ShowBannerEvent{});
    EXPECT_EQ(counter.count, 1);
}

TEST_F(PlatformServicesTest, LoadingAnAssetAlwaysCompletes) {
    ResourcesAssetManager assets(CoroutineManager::Instance());
    Owner owner;
    Calls names;
    const auto note = [&](std::shared_ptr<BuildSettingsInfo> info) {
        names.push_back(info ? info->buildName : "none");
    };
    // The missing asset is requested second but completes first, with a null pointer that the
    // callback notes as "none".
    assets.LoadAsset<BuildSettingsInfo>("BuildSettingsInfo", nullptr, {owner, note});
    assets.LoadAsset<BuildSettingsInfo>("Nowhere", nullptr, {owner, note});
    Step(2);
    EXPECT_THAT(names, ElementsAre("none", "Quillmara"));
    EXPECT_EQ(services.log.Count("Failed to load"), 1);
}

TEST_F(PlatformServicesTest, TheAdIdsFlagMeansTrackingEnabledOnBothPaths) {
    Owner owner;
    std::vector<bool> flags;
    const auto note = [&](const std::string&, bool isEnabled) { flags.push_back(isEnabled); };
    services.device.isAdTrackingEnabled = true;
    AdId::GetAdId({owner, note});
    // Tracking stays enabled on the device, but without an advertising id the flag is reported as
    // false.
    services.device.advertisingId.clear();
    AdId::GetAdId({owner, note});
    EXPECT_THAT(flags, ElementsAre(true, false));
}

}  // namespace
