/*
 * Makes the shared routine runner on first use and keeps it single, with `Awake` deciding which
 * component becomes the instance.
 */
#include "platform_sdk/util/CoroutineManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "platform_sdk/util/DontDestroy.h"
#include "platform_sdk/util/Log.h"

namespace Velmora {

REGISTER_COMPONENT(CoroutineManager);

CoroutineManager& CoroutineManager::Instance() {
    if (!_instance) {
        SceneObject& object = SceneObject::Create("CoroutineManager");
        object.AddComponent<DontDestroy>();
        object.AddComponent<CoroutineManager>();
    }
    // Relies on `Awake` having set `_instance` by the time `AddComponent` returns.
    return *_instance;
}

void CoroutineManager::Awake() {
    if (!_instance) {
        _instance = this;
        return;
    }
    Log::Error("Duplicate Coroutine Manager. {}", Object().Name());
    Object().Destroy();
}

}  // namespace Velmora
