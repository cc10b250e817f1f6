#include <unordered_set>

#include "driver/Driver.h"
#include "engine/tweens/Tweens.h"
#include "ui/popups/PopupManager.h"

namespace {

/// How much the world holds, to tell a long game that piles things up from one that only fills its caches.
Json Census(Driver&) {
    World& world = World::Current();
    const auto components = world.Scenes().FindAll<Component>(Search::All);
    std::unordered_set<const SceneObject*> objects;
    for (const auto& component : components) objects.insert(&component->Object());
    const Handle<PopupManager> popups = PopupManager::Registered();
    Json census;
    census["components"] = static_cast<int>(components.size());
    census["objects"] = static_cast<int>(objects.size());
    census["routines"] = world.Routines().RunningCount();
    census["tweens"] = Tweens::LiveCount();
    census["popups"] = popups ? static_cast<int>(popups->GetShowingPopupList().size()) : 0;
    return census;
}

const Register<StateKey> CensusKey("census", {Census});

}  // namespace
