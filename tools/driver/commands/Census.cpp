#include <algorithm>
#include <map>
#include <string>
#include <unordered_set>

#include "base/HeapInUse.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/modules/ModuleCanvasEffectManager.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/objects/AbstractCampObject.h"
#include "board/objects/skins/CreatureSkin.h"
#include "core/pools/CampPoolItemContainer.h"
#include "driver/Driver.h"
#include "engine/tweens/Tweens.h"
#include "ui/popups/PopupManager.h"

namespace {

#if __has_feature(address_sanitizer)
constexpr bool IsUnderAddressChecker = true;
#else
constexpr bool IsUnderAddressChecker = false;
#endif

/// The scene objects whose number follows the game's own state, which play changes as it should: the pieces of the
/// boards and the creatures, with all that hangs under them; the popups, each made on its first showing and kept for
/// the next, with theirs; the announcements that fill the screen, the same; and the items of the pools, which grow to
/// the most that play has used at once. A second popup or announcement of one kind is no such object.
std::unordered_set<const SceneObject*> Kept(World& world) {
    std::unordered_set<const SceneObject*> kept;
    for (const auto& item : world.Scenes().FindAll<CampPoolItemContainer>(Search::All)) kept.insert(&item->Object());
    for (const auto& piece : world.Scenes().FindAll<AbstractCampObject>(Search::All)) kept.insert(&piece->Object());
    for (const auto& piece : world.Scenes().FindAll<FloatingObj>(Search::All)) kept.insert(&piece->Object());
    for (const auto& piece : world.Scenes().FindAll<CreatureSkin>(Search::All)) kept.insert(&piece->Object());
    for (const auto& creature : world.Scenes().FindAll<RoruzeBase>(Search::All)) kept.insert(&creature->Object());
    std::unordered_set<E_Resource> kinds;
    for (const auto& popup : world.Scenes().FindAll<AbstractPopup>(Search::All)) {
        if (kinds.insert(popup->Resource()).second) kept.insert(&popup->Object());
    }
    for (const auto& effects : world.Scenes().FindAll<ModuleCanvasEffectManager>(Search::All)) {
        std::unordered_set<std::string> names;
        for (const SceneObject* announcement : effects->Object().Children()) {
            if (names.insert(announcement->Name()).second) kept.insert(announcement);
        }
    }
    return kept;
}

bool IsUnder(const SceneObject* object, const std::unordered_set<const SceneObject*>& kept) {
    for (; object; object = object->Parent().Get()) {
        if (kept.contains(object)) return true;
    }
    return false;
}

/// How much the world holds, to tell a long game that piles things up from one that only fills its caches.
Json Census(Driver& driver) {
    World& world = World::Current();
    const auto components = world.Scenes().FindAll<Component>(Search::All);
    std::unordered_set<const SceneObject*> objects;
    for (const auto& component : components) objects.insert(&component->Object());
    const std::unordered_set<const SceneObject*> kept = Kept(world);
    const Handle<PopupManager> popups = PopupManager::Registered();
    Json census;
    census["components"] = static_cast<int>(components.size());
    census["objects"] = static_cast<int>(objects.size());
    // What is under neither a piece of a board, a kept popup nor a pool's item: the screens, the land and the effects
    // made anew, which should come and go.
    census["loose"] =
        static_cast<int>(std::ranges::count_if(objects, [&](auto* object) { return !IsUnder(object, kept); }));
    census["looseComponents"] = static_cast<int>(
        std::ranges::count_if(components, [&](const auto& component) { return !IsUnder(&component->Object(), kept); }));
    census["routines"] = world.Routines().RunningCount();
    census["tweens"] = Tweens::LiveCount();
    census["popups"] = popups ? static_cast<int>(popups->GetShowingPopupList().size()) : 0;
    census["heapMB"] = static_cast<int>(HeapInUse() >> 20);
    // Whose figures these are: the address checker's keep freed memory back and add its own, many times a leak's.
    census["addressChecker"] = IsUnderAddressChecker;
    // A new launch starts with a new world, which holds none of what the last one piled up.
    census["launch"] = static_cast<std::int64_t>(driver.Launches());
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

/// The loose objects by the names of the object at the top of their scene and of the one under it on their way
/// ("Lobby/Board"): where what the census counts as loose lies.
Json LooseByBranch(Driver&) {
    World& world = World::Current();
    const std::unordered_set<const SceneObject*> kept = Kept(world);
    std::unordered_set<const SceneObject*> objects;
    for (const auto& component : world.Scenes().FindAll<Component>(Search::All)) objects.insert(&component->Object());
    std::map<std::string, int> counts;
    for (const SceneObject* object : objects) {
        if (IsUnder(object, kept)) continue;
        const SceneObject* branch = object;
        const SceneObject* root = object;
        while (root->Parent()) {
            branch = root;
            root = root->Parent().Get();
        }
        ++counts[branch == root ? root->Name() : root->Name() + "/" + branch->Name()];
    }
    Json byBranch = Json::Object{};
    for (const auto& [name, count] : counts) byBranch[name] = count;
    return byBranch;
}

const Register<StateKey> CensusKey("census", {Census});
const Register<StateKey> CensusByRootKey("censusByRoot", {CensusByRoot});
const Register<StateKey> LooseByBranchKey("looseByBranch", {LooseByBranch});

}  // namespace
