/*
 * Queues loads and unloads as actions, each with an `Operation`, and carries them out in
 * `RunRequests`. `_scenes` owns the loaded scenes and is not left empty, because `_active` points
 * into it; the active scene is therefore replaced before it is unloaded.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "base/Guard.h"

// `_scenes` is declared before `_active`, so it already exists when this adds the first scene.
SceneManager::SceneManager() : _active(_scenes.emplace_back(std::make_unique<Scene>("")).get()) {}

Operation SceneManager::Load(std::string name, LoadMode mode) {
    return Enqueue([this, name = std::move(name), mode] { LoadNow(name, mode); });
}

Operation SceneManager::Unload(std::string name) {
    return Enqueue([this, name = std::move(name)] {
        const Handle<Scene> scene = Find(name);
        if (!scene) return;
        if (_scenes.size() == 1) throw std::logic_error("The last scene, " + name + ", cannot be unloaded");
        // The first scene takes over, or the second when the first is the one to go.
        if (scene == _active) SetActive(*_scenes[scene == _scenes.front().get() ? 1 : 0]);
        UnloadNow(*scene);
    });
}

Handle<Scene> SceneManager::Find(std::string_view name) const {
    const auto found = std::ranges::find(_scenes, name, &Scene::Name);
    return found == _scenes.end() ? nullptr : found->get();
}

void SceneManager::SetActive(Scene& scene) {
    if (std::exchange(_active, &scene) == &scene) return;
    Guard("a scene change", [&] { OnActiveChanged.Emit(scene); });
}

Operation SceneManager::Enqueue(std::function<void()> action) {
    return _requests.emplace_back(Request{std::move(action)}).operation;
}

void SceneManager::RunRequests() {
    // The list is swapped out first, so a request made by an action waits for the next run.
    for (const Request& request : std::exchange(_requests, {})) {
        Guard("a scene load", request.action);
        request.operation.Finish();
    }
}

void SceneManager::LoadNow(const std::string& name, LoadMode mode) {
    if (!_source) throw std::logic_error("There is no source for the scene " + name);

    // Old objects go before the new scene is made, but their emptied scenes stay until it is
    // active.
    if (mode == LoadMode::Single) ClearAll();
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(name));
    if (mode == LoadMode::Single) {
        SetActive(scene);
        while (_scenes.size() > 1) UnloadNow(*_scenes.front());
    }
    _source(scene);
}

void SceneManager::UnloadNow(Scene& scene) {
    scene.Clear();
    std::erase_if(_scenes, [&](const auto& loaded) { return loaded.get() == &scene; });
}

void SceneManager::ClearAll() {
    // Newest first: a later scene leans on the earlier ones.
    for (size_t i = _scenes.size(); i-- > 0;) _scenes[i]->Clear();
    // What the hooks of dying objects made went here.
    _active->Clear();
}
