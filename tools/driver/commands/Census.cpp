#include <algorithm>
#include <map>
#include <string>
#include <unordered_set>

#include <malloc.h>

#include "board/extras/floating/FloatingObj.h"
#include "board/objects/AbstractCampObject.h"
#include "board/objects/skins/CreatureSkin.h"
#include "driver/Driver.h"
#include "engine/tweens/Tweens.h"
#include "ui/popups/PopupManager.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

/// The bytes that are allocated and not yet freed: unlike resident memory, this leaves out what the allocator keeps
/// for reuse, and what the address checker holds back.
std::size_t HeapInUse() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

/// The scene objects that stand for the pieces of a board, with all that hangs under them: their number follows the
/// game's own state, which play changes as it should.
int OnBoards(World& world, const std::unordered_set<const SceneObject*>& objects) {
    std::unordered_set<const SceneObject*> pieces;
    for (const auto& piece : world.Scenes().FindAll<AbstractCampObject>(Search::All)) pieces.insert(&piece->Object());
    for (const auto& piece : world.Scenes().FindAll<FloatingObj>(Search::All)) pieces.insert(&piece->Object());
    for (const auto& piece : world.Scenes().FindAll<CreatureSkin>(Search::All)) pieces.insert(&piece->Object());
    return static_cast<int>(std::ranges::count_if(objects, [&](const SceneObject* object) {
        for (; object; object = object->Parent().Get()) {
            if (pieces.contains(object)) return true;
        }
        return false;
    }));
}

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
    // What is neither a piece of a board nor under one: the screens, popups and effects, which should come and go.
    census["loose"] = static_cast<int>(objects.size()) - OnBoards(world, objects);
    census["routines"] = world.Routines().RunningCount();
    census["tweens"] = Tweens::LiveCount();
    census["popups"] = popups ? static_cast<int>(popups->GetShowingPopupList().size()) : 0;
    census["heapMB"] = static_cast<int>(HeapInUse() >> 20);
    return census;
}

/// The scene objects under each object at the top of a scene, by its name: which part of the world holds what.
Json CensusByRoot(Driver&) {
    World& world = World::Current();
    std::map<std::string, int> counts;
    std::unordered_set<const SceneObject*> objects;
    for (const auto& component : world.Scenes().FindAll<Component>(Search::All)) objects.insert(&component->Object());
    for (const SceneObject* object : objects) {
        const SceneObject* root = object;
        while (root->Parent()) root = root->Parent().Get();
        ++counts[root->Name()];
    }
    Json byRoot = Json::Object{};
    for (const auto& [name, count] : counts) byRoot[name] = count;
    return byRoot;
}

const Register<StateKey> CensusKey("census", {Census});
const Register<StateKey> CensusByRootKey("censusByRoot", {CensusByRoot});

}  // namespace
