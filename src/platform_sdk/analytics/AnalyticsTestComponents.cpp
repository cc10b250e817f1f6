/*
 * Sets up a small scene for trying out the analytics client. The first component builds the client
 * with its dependencies and registers it. The second fetches it from the registry when StartTest
 * is called, initialises it and lets a routine send sample events. The client must therefore be
 * registered before StartTest runs.
 */
#include "platform_sdk/analytics/AnalyticsTestComponents.h"

#include "base/Ambient.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform_sdk/analytics/VelmoraAnalyticsManager.h"
#include "platform_sdk/identity/UserInformation.h"
#include "platform_sdk/services/ResourcesAssetManager.h"

namespace Velmora::Analytics {

REGISTER_COMPONENT(AnalyticsTestPersistentManagerComponent);
REGISTER_COMPONENT(VelmoraAnalyticsTest);

AnalyticsTestPersistentManagerComponent::AnalyticsTestPersistentManagerComponent(
    Handle<CoroutineManager> coroutineManager)
    : _coroutineManager(coroutineManager ? coroutineManager : Handle<CoroutineManager>(CoroutineManager::Instance())) {}

void AnalyticsTestPersistentManagerComponent::Awake() {
    World::Current().Scenes().KeepAcrossLoads(Object());
    ManagerSystemComponent::Awake();
}

void AnalyticsTestPersistentManagerComponent::DeclareManagers() {
    // The client and the registry entry below share this one runner, so routines started through
    // either run in the same place.
    ICoroutineManager& runner = *_coroutineManager;
    auto assetManager = std::make_shared<ResourcesAssetManager>(runner);
    auto localBackUp = std::make_shared<VelmoraAnalyticsLocalBackUp>();
    // The test user is the client's alone; the registry does not hand it out.
    auto userInformation = std::make_shared<UserInformation>("TestUser", Ambient<Device>::Get().id);
    auto analyticsManager = std::make_shared<VelmoraAnalyticsManager>(std::move(assetManager), std::move(localBackUp),
                                                                      runner, std::move(userInformation));
    RegisterInstance<ICoroutineManager>(_coroutineManager);
    RegisterInstance<IVelmoraAnalyticsManager>(std::move(analyticsManager));
}

void VelmoraAnalyticsTest::StartTest() {
    _analyticsManager = Manager::Get<IVelmoraAnalyticsManager>();
    // Checked before anything starts, because the routine uses the pointer after its waits, where
    // a null would be harder to trace.
    if (!_analyticsManager) throw std::logic_error("VelmoraAnalyticsTest needs the analytics client declared first");
    _analyticsManager->Initialize();
    StartRoutine(SendTestCoroutine());
}

// Counted from the start, level_start goes out after 1 second, level_clear and purchase together
// after 2.5, and the routine ends after 4. The client is read from the member at each send, so a
// later StartTest also decides which client a waiting round uses.
Routine VelmoraAnalyticsTest::SendTestCoroutine() {
    co_await Seconds(1);
    EventParam levelStart;
    levelStart.Key = "Param1";
    levelStart.StringValue = "LvStart";
    _analyticsManager->LogEvent("level_start", std::vector{levelStart});

    co_await Seconds(1.5);
    EventParam clearType;
    clearType.Key = "ClearType";
    clearType.StringValue = "Best";
    _analyticsManager->LogEvent("level_clear", std::vector{clearType, EventParam("Score", 10000)});

    EventParam purchase;
    purchase.Key = "Item1";
    purchase.SetDoubleValue(3.99);
    _analyticsManager->LogEvent("purchase", std::vector{purchase});
    co_await Seconds(1.5);
}

}  // namespace Velmora::Analytics
