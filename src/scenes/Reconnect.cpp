#include "core/SceneLoader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

/// The scene between two runs of the game. Loading it has ended the old run, and it starts the new one.
class Reconnect : public Component {
    void Start() override { StartRoutine(LoadContainer()); }

    Routine LoadContainer() {
        co_await NextFrame();
        World::Current().Scenes().Load(SceneLoader::CONTAINER);
    }
};

REGISTER_COMPONENT(Reconnect);
