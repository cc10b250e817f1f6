#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "base/Handle.h"
#include "core/board/CampEngineModule.h"
#include "core/utils/SceneObjects.h"

class SceneObject;

/// The board's modules, one named place each, in the order in which `CampEngine` makes them and takes them through a
/// camp session. A module takes its place by name, so the order of registration never decides anything: a new
/// feature's module gets a new name here, where it is to run.
enum class CampModuleSlot : std::uint8_t {
    PrefabFactory,
    ObjectFactory,
    CreatureFactory,
    UserInputSignal,
    SkillManager,
    TutorialManager,
    CreatureManager,
    Relic,
    CameraManager,
    CanvasEffectManager,
    BindedAssetManager,
    AutoHarvestManager,
    CreatureWaitingManager,
    FloatingObjectManager,
    SpeechBubble,
    BlackFriday,
    StarterPack,
    DiamondPassManager,
    WeeklyPassManager,
    QuestManager,
    CampManager,
    Mail,
    Gacha,
    TimeManager,
    BlackHoleManager,
    MiniEventManager,
    ChestEvent,
    Attendance,
    Weather,
    Inventory,
    AncientTemple,
    LumoraCollection,
    Count
};

/// The order in which the engine destroys its modules, once, when it goes.
inline constexpr std::array kCampModuleDestroyOrder{
    CampModuleSlot::QuestManager,
    CampModuleSlot::FloatingObjectManager,
    CampModuleSlot::CreatureWaitingManager,
    CampModuleSlot::AutoHarvestManager,
    CampModuleSlot::BindedAssetManager,
    CampModuleSlot::CanvasEffectManager,
    CampModuleSlot::CameraManager,
    CampModuleSlot::CreatureManager,
    CampModuleSlot::Relic,
    CampModuleSlot::TutorialManager,
    CampModuleSlot::SkillManager,
    CampModuleSlot::TimeManager,
    CampModuleSlot::BlackHoleManager,
    CampModuleSlot::UserInputSignal,
    CampModuleSlot::CreatureFactory,
    CampModuleSlot::ObjectFactory,
    CampModuleSlot::PrefabFactory,
    CampModuleSlot::SpeechBubble,
    CampModuleSlot::Mail,
    CampModuleSlot::BlackFriday,
    CampModuleSlot::Gacha,
    CampModuleSlot::StarterPack,
    CampModuleSlot::DiamondPassManager,
    CampModuleSlot::WeeklyPassManager,
    CampModuleSlot::MiniEventManager,
    CampModuleSlot::ChestEvent,
    CampModuleSlot::Attendance,
    CampModuleSlot::Weather,
    CampModuleSlot::Inventory,
    CampModuleSlot::AncientTemple,
    CampModuleSlot::LumoraCollection,
};

/// Who fills each place. The board fills those of its own modules and of the floors below it; a module of a floor
/// above the board fills its own place, with `REGISTER_CAMP_MODULE` in its source file.
namespace CampModuleRegistry {

struct Entry {
    /// Finds the module under the engine's object, or makes it there, and remembers it as the running one.
    Handle<CampEngineModule> (*make)(SceneObject& engine) = nullptr;
    /// The running one, or empty.
    Handle<CampEngineModule> (*current)() = nullptr;
    /// Forgets the running one.
    void (*forget)() = nullptr;
};

/// Fills a place; false when it was filled already, which leaves the first.
bool Provide(CampModuleSlot slot, Entry entry);
/// The place's entry; empty while no module fills it.
Entry Find(CampModuleSlot slot);

/// The running engine's module of a class, or empty.
template <typename T>
inline Handle<T> running;

/// A module that needs parts of the scene is there already; any other is made.
template <typename T>
Handle<CampEngineModule> Make(SceneObject& engine) {
    Handle<T> made = Utils::GetChildComponent<T>(engine, Utils::eIfNotExist::RETURN_NULL);
    if (made) {
        made->Object().SetParent(engine, Keep::World);
    } else {
        made = Utils::AddChildComponent<T>(engine);
    }
    running<T> = made;
    return made;
}

template <typename T>
Handle<CampEngineModule> Current() {
    return running<T>;
}

template <typename T>
void Forget() {
    running<T> = nullptr;
}

/// The running module of a service's place, as the service: the way in which the board and the floors between it and
/// the features reach a feature's module without knowing its class. The service names its place as `Slot`. Throws,
/// as the module's own accessor does, while the place has no running module.
template <typename Service>
Service& Running() {
    const Entry entry = Find(Service::Slot);
    Service* const service = entry.current ? dynamic_cast<Service*>(entry.current().Get()) : nullptr;
    if (!service) throw EmptyHandleError(typeid(Service*));
    return *service;
}

template <typename T>
bool Provide(CampModuleSlot slot) {
    return Provide(slot, Entry{&Make<T>, &Current<T>, &Forget<T>});
}

}  // namespace CampModuleRegistry

/// Puts a module class in its place among the board's modules. Put it in the class's source file, at namespace scope.
#define REGISTER_CAMP_MODULE(Class, Slot) \
    [[maybe_unused]] static const bool Class##IsCampModule = CampModuleRegistry::Provide<Class>(CampModuleSlot::Slot)
