#include "analytics/PersistentManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "platform_sdk/identity/UserInformation.h"
#include "platform_sdk/services/GameEventManager.h"
#include "platform_sdk/util/CoroutineManager.h"
#include "platform_sdk/util/TimelineManager.h"

REGISTER_COMPONENT(PersistentManager);

void PersistentManager::Awake() {
    if (_instance) return Object().Destroy();
    _instance = this;
    World::Current().Scenes().KeepAcrossLoads(Object());
    ManagerSystemComponent::Awake();
}

void PersistentManager::DeclareManagers() {
    using namespace Velmora;
    RegisterInstance<ICoroutineManager>(Handle<CoroutineManager>(CoroutineManager::Instance()));
    Register<GameEventManager, IGameEventManager>();
    Register<TimelineManager, ITimelineManager>();
    RegisterInstance<IUserInformation>(std::make_shared<DefaultUserInformation>());
    // TODO(analytics): the analytics client, over a `ResourcesAssetManager`, the runner and the user information.
}
