/*
 * Asks the current world's scenes to keep the object across loads, once, on `Awake`.
 */
#include "platform_sdk/util/DontDestroy.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace Velmora {

REGISTER_COMPONENT(DontDestroy);

void DontDestroy::Awake() {
    World::Current().Scenes().KeepAcrossLoads(Object());
}

}  // namespace Velmora
