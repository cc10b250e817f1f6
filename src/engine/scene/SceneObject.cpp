/*
 * Builds, copies, switches and tears down trees of scene objects, and calls their components'
 * hooks along the way. Activity flows downwards: `SpreadActive` settles the flags of a subtree and
 * collects the components concerned, then `CatchUp` runs their hooks. A new component is bound
 * before it is caught up, so its parts are found before it wakes. Destroyed objects and components
 * move to the world's dead lists instead of being deleted on the spot, since a hook of theirs may
 * still be running.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    return World::Current().Scenes().Active().CreateObject(std::move(name));
}

SceneObject& SceneObject::CreateChild(std::string name) {
    if (_isDying) throw std::logic_error("'" + _name + "' is being destroyed and takes no children");
    SceneObject& child = *_children.emplace_back(new SceneObject(std::move(name)));
    child._parent = this;
    child._layer = _layer;
    child._isActive = _isActive;
    child.ShapeChanged();
    return child;
}

SceneObject& SceneObject::Clone(Handle<SceneObject> parent) const {
    // Built aside, since `parent` may lie within the tree that is being copied.
    SceneObject& copy = Create(_name);
    // Inactive while it is built, so no component wakes before the whole tree is copied, placed
    // and bound; the final `SetActive` then applies the original's own switch.
    copy.SetActive(false);
    try {
        CopyInto(copy);
        copy.SetParent(parent);
        copy.BindTree();
    } catch (...) {
        // A half-made copy must not stay in the active scene.
        copy.DestroyImmediate();
        throw;
    }
    copy.SetActive(_isActiveSelf);
    return copy;
}

const std::string& SceneObject::Tag() const {
    static const std::string none;
    return _tag ? *_tag : none;
}

void SceneObject::SetTag(std::string tag) {
    // An empty tag is held as null, for which `Tag` returns its shared empty string.
    _tag = tag.empty() ? nullptr : std::make_unique<std::string>(std::move(tag));
}

void SceneObject::CopyInto(SceneObject& copy) const {
    copy.SetTag(Tag());
    copy._layer = _layer;
    copy._localPosition = _localPosition;
    copy._localScale = _localScale;
    copy._localRotation = _localRotation;
    copy.InvalidatePlacement();
    for (size_t i = 0; i < _components.size(); ++i) {
        const auto& original = _components[i];
        if (!original->_factory) throw std::logic_error("'" + Path() + "' has a component that cannot be cloned");
        // A component may have attached the ones that it needs while it was configured.
        const bool isThere = i < copy._components.size() && copy._components[i]->_factory == original->_factory;
        // If the component at index 0 attached another while it was configured, that one already
        // stands at index 1 when the loop gets there; attaching it again would give the copy two.
        Component& component = isThere ? *copy._components[i] : copy.Attach(original->_factory, original->_properties);
        component._isEnabled = original->_isEnabled;
        component.CopyState(*original);
    }
    for (const auto& original : _children) {
        SceneObject& child = copy.CreateChild(original->_name);
        // Set without a refresh: the copy's root is inactive, so the child is too until `Clone`
        // switches the root.
        child._isActiveSelf = original->_isActiveSelf;
        original->CopyInto(child);
    }
}

void SceneObject::Destroy() {
    World::Current()._doomedObjects.push_back(this);
}

void SceneObject::DestroyImmediate() {
    // A hook may call this again on the same object, which must not be detached twice.
    if (std::exchange(_isDying, true)) return;
    // A dying object counts as inactive, so the tree is disabled before this teardown calls
    // `OnDestroy`.
    RefreshActive();

    // Every hook runs before any handle goes empty, so a component can still reach its parts.
    for (SceneObject* object : Tree(Search::All)) object->_isDying = true;
    for (Component* component : ComponentsOfTree(Search::All)) {
        if (!std::exchange(component->_isDying, true) && component->_isAwake) {
            component->CallGuarded(&Component::OnDestroy);
        }
    }
    for (Component* component : ComponentsOfTree(Search::All)) component->EndLife();
    for (SceneObject* object : Tree(Search::All)) object->EndLife();
    World::Current()._deadObjects.push_back(Detach());
}

void SceneObject::Recycle() {
    SetActive(false);
    for (Component* component : ComponentsOfTree(Search::All)) {
        if (!component->_isDying) component->CallGuarded(&Component::OnRecycle);
    }
    // A hook may have destroyed the object, and then no new life may begin.
    if (_isDying) return;
    for (Component* component : ComponentsOfTree(Search::All)) component->RenewLife();
    for (SceneObject* object : Tree(Search::All)) object->RenewLife();
    // Renewal ended the old handles and listeners, so the components must find their parts again.
    BindTree();
}

void SceneObject::SetActive(bool active) {
    _isActiveSelf = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // All the flags are settled before any hook runs, because a hook may change them again.
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->CatchUp();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    const bool active = _isActiveSelf && !_isDying && _parent && _parent->_isActive;
    // Children depend on this flag and their own, so when it is unchanged nothing below needs a
    // visit: a child that is itself switched off ends the walk when its parent comes on.
    if (std::exchange(_isActive, active) == active) return;
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : _children) child->SpreadActive(affected);
}

Component& SceneObject::Append(std::unique_ptr<Component> component, ComponentFactory factory) {
    if (_isDying) throw std::logic_error("'" + _name + "' is being destroyed and takes no components");
    component->_object = this;
    component->_factory = factory;
    ShapeChanged();
    return *_components.emplace_back(std::move(component));
}

Component& SceneObject::Install(std::unique_ptr<Component> component, ComponentFactory factory) {
    Component& installed = Append(std::move(component), factory);
    try {
        installed.Bind();
    } catch (...) {
        // A component that failed to find its parts is not left on the object.
        installed.RemoveImmediate();
        throw;
    }
    installed.CatchUp();
    return installed;
}

// Neither binds nor catches up: that is left to the caller, as `Clone` does once its tree is
// complete.
Component& SceneObject::Attach(ComponentFactory factory, std::shared_ptr<const Properties> properties) {
    Component& component = Append(factory(), factory);
    component._properties = std::move(properties);
    if (component._properties) component.Configure(*component._properties);
    return component;
}

void SceneObject::BindTree() {
    // Children first, so that a part is usable by the time the class above it finds it.
    for (SceneObject* child : Children()) child->BindTree();
    for (size_t i = 0, count = _components.size(); i < count; ++i) _components[i]->Bind();
}

void SceneObject::Bury(Component& component) {
    const auto slot = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    World::Current()._deadComponents.push_back(std::move(*slot));
    _components.erase(slot);
    ShapeChanged();
}

// The list is a copy, so hooks may add or remove components while a caller walks it.
std::vector<Component*> SceneObject::ComponentsOfTree(Search search) const {
    std::vector<Component*> components;
    for (const SceneObject* object : Tree(search)) {
        for (const auto& component : object->_components) components.push_back(component.get());
    }
    return components;
}
