#include <unordered_set>

#include <malloc.h>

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
    census["heapMB"] = static_cast<int>(HeapInUse() >> 20);
    return census;
}

const Register<StateKey> CensusKey("census", {Census});

}  // namespace
