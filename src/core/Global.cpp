/*
 * Owns the application's managers, forwards engine events to them and moves between scenes. On
 * awake the registered root sets the preference prefix and the frame timing, has the managers made
 * and then requests the lobby scene on top of the current one. _managers owns the managers while
 * _modules holds plain pointers to those that hear events, so a manager has to leave both lists
 * together. FindManager and StartCoroutine go through Registered() and cope with there being no
 * root.
 */
#include "core/Global.h"

#include <algorithm>

#include "base/Guard.h"
#include "base/text/Text.h"
#include "core/ModuleBase.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/SceneBase.h"
#include "core/SceneLoader.h"
#include "core/config/GameConfig.h"
#include "core/config/GameConst.h"
#include "core/services/FirebaseWrapper.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(Global);

namespace {

SceneManager& Scenes() {
    return World::Current().Scenes();
}

/// A scene's controller stands on its first root, and its class is named like the scene.
Component* FindController(const Scene& scene) {
    const auto roots = scene.Roots();
    if (roots.empty()) return nullptr;
    for (const auto& owned : roots.front()->Components()) {
        Component& component = *owned;
        // The reference makes typeid give the component's real class, which has to equal the
        // scene's name exactly.
        if (TypeName(typeid(component)) == scene.Name()) return &component;
    }
    return nullptr;
}

// Matches the exact class only, so looking for a base class does not find a manager derived from
// it. Holding the type by reference is fine, as type_info objects last as long as the program.
auto IsOfClass(const std::type_info& type) {
    return [&type](const std::unique_ptr<ModuleBase>& owned) {
        const ModuleBase& manager = *owned;
        return typeid(manager) == type;
    };
}

}  // namespace

Global::Global() = default;

Global::~Global() = default;

Handle<SceneObject> Global::GameObject() {
    return Registered() ? &Registered()->Object() : nullptr;
}

RoutineHandle Global::StartCoroutine(Routine routine) {
    const Handle<Global> global = Registered();
    if (!global) {
        SRLog::LogError("Global::StartCoroutine => there is no Global to run the routine on");
        return {};
    }
    return global->StartRoutine(std::move(routine));
}

// The name is taken by value so that the coroutine keeps its own copy while it waits for the load.
Routine Global::LoadSceneAsync(std::string sceneName, LoadMode mode) {
    if (Scenes().Active().Name() == sceneName) {
        SRLog::LogError("LoadSceneAsync Break");
        co_return;
    }
    // The load has to finish first, since the scene is looked up by name right after it.
    co_await Scenes().Load(sceneName, mode);
    Scenes().SetActive(*Scenes().Find(sceneName));
}

void Global::ChangeActiveScene(const std::string& sceneName, const Callback<>& onComplete) {
    const Handle<Scene> scene = Scenes().Find(sceneName);
    if (!scene) return SRLog::LogErrorFormat("Global::ChangeActiveScene => Fail to GetSceneByName : {}", sceneName);

    Component* const controller = FindController(*scene);
    // Both a missing controller and one that is no StandbyListener end up null here, before
    // anything has been switched.
    auto* const listener = dynamic_cast<StandbyListener*>(controller);
    if (!listener) {
        return SRLog::LogErrorFormat("Global::ChangeActiveScene => {} has no controller on its first root", sceneName);
    }
    Scenes().SetActive(*scene);
    controller->Object().SetActive(true);
    // The scene is active and its controller's object switched on before StandbyScene runs;
    // onComplete comes last.
    Guard("StandbyScene", [&] { listener->StandbyScene(); });
    onComplete();
}

void Global::CorvantaAwake() {
    SingletonForGameObject::CorvantaAwake();
    // A second root stays idle: the managers and the lobby are the first one's.
    if (!IsTheRoot()) return;
    // Set before the managers are made, so that preference keys they build already carry the
    // prefix.
    PlayerPrefsManager::SetUID("LocalUser");
    Time::SetFixedDelta(GameConfig::fixedDeltaTime);
    World::Current().SetTargetFrameRate(GameConfig::TargetFrameRate);
    InitModules();
    AdditiveLobyScene();
}

void Global::CorvantaDestroy() {
    StopAllRoutines();
    if (!IsTheRoot()) return;
    // The managers go before the base class's teardown, because FindManager reaches them through
    // Registered().
    ReleaseModules();
    SingletonForGameObject::CorvantaDestroy();
}

bool Global::IsTheRoot() const {
    return Registered().Get() == this;
}

void Global::AdditiveLobyScene() {
    if (Scenes().Active().Name() == SceneLoader::LOBBY) return SRLog::LogError("Lobby Scene Additive Failed!");
    Scenes().Load(SceneLoader::LOBBY, LoadMode::Additive);
}

ModuleBase* Global::FindManager(const std::type_info& type) {
    const Handle<Global> global = Registered();
    if (!global) return nullptr;
    const auto found = std::ranges::find_if(global->_managers, IsOfClass(type));
    return found == global->_managers.end() ? nullptr : found->get();
}

// Names are compared without regard to case, and a manager whose name is taken gets no events. It
// needs its name by now: two still nameless managers would count as the same, and the second would
// be left out.
void Global::AddModule(ModuleBase& manager) {
    const auto hasSameName = [&](ModuleBase* other) { return Text::EqualsIgnoreCase(other->Name(), manager.Name()); };
    if (std::ranges::none_of(_modules, hasSameName)) _modules.push_back(&manager);
}

void Global::DestroyModule(const std::type_info& type) {
    ModuleBase* manager = FindManager(type);
    if (!manager) return;
    // The manager is still in both lists while it shuts down, so Find can still reach it.
    Guard(manager->Name(), [&] { manager->OnAppDestroy(); });
    // The plain pointer goes first, as the next line frees the manager it points to.
    std::erase(_modules, manager);
    std::erase_if(_managers, IsOfClass(type));
}

// Walks by index and reads the size anew each time, so a manager added during a call neither
// breaks the loop nor is missed.
template <typename Call>
void Global::ForEachModule(Call call) {
    // Each is guarded by itself, so that one failing manager cannot keep the others from, say, saving.
    for (size_t i = 0; i < _modules.size(); ++i) Guard(_modules[i]->Name(), [&] { call(*_modules[i]); });
}

void Global::Start() {
    if (!IsTheRoot()) return;
    GetAdID();
    FirebaseWrapper::Initialize();
    if (_isInitialized) ForEachModule([](ModuleBase& manager) { manager.OnAppStart(); });
}

void Global::FixedUpdate() {
    if (_isInitialized) ForEachModule([](ModuleBase& manager) { manager.OnAppFixedUpdate(Time::FixedDelta()); });
}

void Global::Update() {
    if (_isInitialized) ForEachModule([](ModuleBase& manager) { manager.OnAppUpdate(Time::Delta()); });
    if (IsTheRoot()) HandleBackKey();
}

void Global::LateUpdate() {
    ForEachModule([](ModuleBase& manager) { manager.OnAppLateUpdate(); });
}

void Global::OnFocus(bool focused) {
    if (_isInitialized) ForEachModule([=](ModuleBase& manager) { manager.OnAppFocus(focused); });
}

void Global::OnPause(bool paused) {
    if (_isInitialized) ForEachModule([=](ModuleBase& manager) { manager.OnAppPause(paused); });
}

void Global::OnQuit() {
    if (!_isInitialized) return;
    // Quits in reverse order, so later managers go before the earlier ones. The test comes before
    // the decrement takes effect, so with three managers i runs 2, 1, 0 and the unsigned index
    // stops there.
    for (size_t i = _modules.size(); i-- > 0;) Guard(_modules[i]->Name(), [&] { _modules[i]->OnAppQuit(); });
}
