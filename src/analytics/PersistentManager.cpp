/*
 * Sets up the platform services on an object that outlives scene loads. The first instance to wake
 * claims `_instance` and goes on to the base class's `Awake`; `DeclareManagers` fills the
 * registry, with the analytics client last.
 */
#include "analytics/PersistentManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "platform_sdk/analytics/VelmoraAnalyticsManager.h"
#include "platform_sdk/identity/UserInformation.h"
#include "platform_sdk/services/GameEventManager.h"
#include "platform_sdk/services/ResourcesAssetManager.h"
#include "platform_sdk/util/CoroutineManager.h"
#include "platform_sdk/util/TimelineManager.h"

REGISTER_COMPONENT(PersistentManager);

void PersistentManager::Awake() {
    // Returning here keeps a duplicate from taking over `_instance` and from running the base
    // class's `Awake`.
    if (_instance) return Object().Destroy();
    _instance = this;
    World::Current().Scenes().KeepAcrossLoads(Object());
    ManagerSystemComponent::Awake();
}

void PersistentManager::DeclareManagers() {
    using namespace Velmora;
    // Registers the existing runner, the same one that `CreateAnalyticsManager` takes from
    // `Instance()`.
    RegisterInstance<ICoroutineManager>(Handle<CoroutineManager>(CoroutineManager::Instance()));
    Register<GameEventManager, IGameEventManager>();
    Register<TimelineManager, ITimelineManager>();
    CreateAnalyticsManager();
}

void PersistentManager::CreateAnalyticsManager() {
    using namespace Velmora;
    ICoroutineManager& runner = CoroutineManager::Instance();
    // One object serves both the registry and the analytics client, so the two work from the same
    // user information.
    const auto userInformation = std::make_shared<DefaultUserInformation>();
    RegisterInstance<IUserInformation>(userInformation);
    RegisterInstance<Analytics::IVelmoraAnalyticsManager>(std::make_shared<Analytics::VelmoraAnalyticsManager>(
        std::make_shared<ResourcesAssetManager>(runner), std::make_shared<Analytics::VelmoraAnalyticsLocalBackUp>(),
        runner, userInformation));
}
