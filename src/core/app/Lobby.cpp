/*
 * Registers the lobby as the scene's instance first, then deactivates its object.
 */
#include "core/app/Lobby.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(Lobby);

void Lobby::CorvantaAwake() {
    SceneBase::CorvantaAwake();
    Hide();
}
