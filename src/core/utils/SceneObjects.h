#pragma once

#include "engine/templates/Template.h"

namespace Utility {

void SetLayerObjAndChild(const Handle<SceneObject>& object, Layer layer);
/// Of inactive renderers too.
void SetOrderInLayerObjAndChild(SceneObject& object, int orderInLayer);
/// Seats an object at its new parent's origin, at scale one.
void SetTransformState(SceneObject& object, Handle<SceneObject> parent);
SceneObject& InstantiateSceneObject(const Template& source, Handle<SceneObject> parent);

template <std::derived_from<Component> T>
T& InstantiateSceneObject(const Template& source, Handle<SceneObject> parent) {
    T& component = source.Instantiate<T>(parent);
    SetTransformState(component.Object(), parent);
    return component;
}

/// Scales a layer of debug drawing from its 1280 x 360 units to the screen.
void AutoGUIResize(SceneObject& layer);

}  // namespace Utility

namespace Utils {

enum class eIfNotExist { ADD_NEW, RETURN_NULL };

template <typename T>
T& AddComponent(SceneObject& object) {
    return object.AddComponent<T>();
}

/// On a new object that is named after the class.
template <typename T>
T& AddChildComponent(const Handle<SceneObject>& parent) {
    const std::string name = TypeName(typeid(T));
    return AddComponent<T>(parent ? parent->CreateChild(name) : SceneObject::Create(name));
}

template <typename T>
Handle<T> GetComponent(const Handle<SceneObject>& object, eIfNotExist ifMissing = eIfNotExist::ADD_NEW) {
    if (!object) return nullptr;
    return ifMissing == eIfNotExist::ADD_NEW ? Handle<T>(object->GetOrAddComponent<T>()) : object->GetComponent<T>();
}

/// The first on the parent or below it.
template <typename T>
Handle<T> GetChildComponent(const Handle<SceneObject>& parent, eIfNotExist ifMissing = eIfNotExist::ADD_NEW) {
    if (!parent) return nullptr;
    const Handle<T> found = parent->GetComponentInChildren<T>();
    return found || ifMissing == eIfNotExist::RETURN_NULL ? found : Handle<T>(AddChildComponent<T>(parent));
}

/// At the end of the frame. A `Widget` is its object's placement: it stays, with a line in the log.
void DestroyComponent(const Handle<Component>& component);

}  // namespace Utils
