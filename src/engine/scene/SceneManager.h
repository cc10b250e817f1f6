#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "engine/routines/Operation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

enum class LoadMode { Single, Additive };

/// The loaded scenes. Loads and unloads happen at the start of the next frame, in the order asked for.
/// New objects go to the active scene, which at first is an empty, nameless one.
class SceneManager {
public:
    /// Fills a new, empty scene with what its name stands for, and throws when it cannot.
    using Source = std::function<void(Scene&)>;

    SceneManager();

    void SetSource(Source source) { _source = std::move(source); }

    /// A single load unloads every other scene and makes the new one active.
    Operation Load(std::string name, LoadMode mode = LoadMode::Single);
    Operation Unload(std::string name);

    Handle<Scene> Find(std::string_view name) const;
    Scene& Active() const { return *_active; }
    void SetActive(Scene& scene);

    /// Moves an object out of its scene, so that no load destroys it.
    void KeepAcrossLoads(SceneObject& object) { _lasting.Adopt(object); }

    /// Every component of a class, scene by scene.
    template <typename T>
    std::vector<Handle<T>> FindAll(Search search = Search::Active) const {
        std::vector<Handle<T>> all = _lasting.FindAll<T>(search);
        for (const auto& scene : _scenes) std::ranges::move(scene->FindAll<T>(search), std::back_inserter(all));
        return all;
    }
    /// The same on the objects that `takes` accepts, such as those of a name; the others' components are not looked at.
    template <typename T, typename Takes>
    std::vector<Handle<T>> FindAll(Search search, const Takes& takes) const {
        std::vector<Handle<T>> all = _lasting.FindAll<T>(search, takes);
        for (const auto& scene : _scenes) {
            std::ranges::move(scene->FindAll<T>(search, takes), std::back_inserter(all));
        }
        return all;
    }

    /// Tells the scene that has become the active one.
    Signal<Scene&> OnActiveChanged;

private:
    friend class World;

    struct Request {
        std::function<void()> action;
        Operation operation;
    };

    Operation Enqueue(std::function<void()> action);
    void RunRequests();
    void LoadNow(const std::string& name, LoadMode mode);
    void UnloadNow(Scene& scene);
    void ClearAll();

    Source _source;
    std::vector<Request> _requests;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene _lasting{"Lasting"};
    Scene* _active;
};
