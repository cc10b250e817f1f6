/*
 * Keeps a scene's roots as children of one top object.
 */
#include "engine/scene/Scene.h"

Scene::Scene(std::string name) : _top(std::move(name)) {
    _top._scene = this;
}

void Scene::Clear() {
    while (_top.ChildCount() > 0) _top.Child(0).DestroyImmediate();
}
