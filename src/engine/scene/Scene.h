#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

/// A named group of scene objects that are loaded and unloaded together.
class Scene final : public Owner {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return _top.Name(); }
    std::vector<SceneObject*> Roots() const { return _top.Children(); }

    SceneObject& CreateObject(std::string name = {}) { return _top.CreateChild(std::move(name)); }
    /// Makes an object, from any scene, the last root of this one.
    void Adopt(SceneObject& object, Keep keep = Keep::World) { object.MoveUnder(_top, keep); }
    /// Destroys every object, also those that are made while the others go.
    void Clear();

    template <typename T>
    std::vector<Handle<T>> FindAll(Search search = Search::Active) const {
        return _top.GetComponentsInChildren<T>(search);
    }
    template <typename T, typename Takes>
    std::vector<Handle<T>> FindAll(Search search, const Takes& takes) const {
        return _top.GetComponentsInChildren<T>(search, takes);
    }

private:
    SceneObject _top;
};
