/*
 * Walks and rearranges the tree, in which a parent owns its children and a child points back with
 * a bare pointer. A move takes the object out with `Detach`, puts it into a list of children, sets
 * `_parent` and only then calls `ShapeChanged`, so that the stamps climb the new chain. Walks
 * upwards treat the hidden object that holds a scene's roots as the end, so it shows up neither in
 * paths nor as a parent.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TreeShape.h"

std::string SceneObject::Path() const {
    return _parent && !_parent->_scene ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayerOfTree(Layer layer) {
    for (SceneObject* object : Tree(Search::All)) object->_layer = layer;
}

Scene& SceneObject::GetScene() const {
    if (_scene) return *_scene;
    if (!_parent) throw std::logic_error("'" + _name + "' is destroyed and in no scene");
    return _parent->GetScene();
}

Handle<SceneObject> SceneObject::Parent() const {
    return _parent && !_parent->_scene ? _parent : nullptr;
}

void SceneObject::SetParent(Handle<SceneObject> parent, Keep keep) {
    if (_isDying) return;
    if (parent) {
        MoveUnder(*parent, keep);
    } else {
        GetScene().Adopt(*this, keep);
    }
}

// Refuses a move under itself or anything below it, which would cut the tree into a loop. The
// check comes before any change, so a throw leaves the tree as it was.
void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
    if (_isDying) return;
    if (parent._isDying || parent.IsWithin(*this)) {
        throw std::logic_error("'" + Path() + "' cannot become a child of '" + parent.Path() + "'");
    }
    // Taken before `Detach`, which clears `_parent`; after it these would be measured against
    // nothing or the new parent.
    const Vec3 position = Position();
    const Vec2 scale = Scale();
    const float rotation = Rotation();

    auto self = Detach();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    ShapeChanged();
    parent.TellChildrenChanged();
    InvalidatePlacement();

    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec2 inherited = parent.Scale();
        // A world scale of 2 under a parent of 4 becomes a local 0.5. If the parent is flat on
        // either axis there is nothing to divide by, and the local scale stays.
        if (inherited.x != 0 && inherited.y != 0) SetLocalScale(scale / inherited);
    }
    for (const auto& component : _components) component->OnParentChanged(keep);
    RefreshActive();
}

// Needs a parent. The caller must keep the result, since it is the only owner and dropping it
// destroys the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto slot = _parent->_children.begin() + SiblingIndex();
    auto self = std::move(*slot);
    _parent->_children.erase(slot);
    _parent->TellChildrenChanged();
    // Before `_parent` is cleared, so that the ancestors being left are stamped as well.
    ShapeChanged();
    _parent = nullptr;
    return self;
}

void SceneObject::TellChildrenChanged() const {
    for (const auto& component : _components) component->OnChildrenChanged();
}

void SceneObject::ShapeChanged() {
    // One number from the shared counter goes to the whole chain, so a stamp never returns to an
    // earlier value.
    const std::uint64_t change = TreeShape::Changed();
    for (SceneObject* at = this; at; at = at->_parent) at->_shapeBelow = change;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

std::vector<SceneObject*> SceneObject::Tree(Search search) const {
    std::vector<SceneObject*> tree;
    std::vector<SceneObject*> waiting{const_cast<SceneObject*>(this)};
    while (!waiting.empty()) {
        const auto& children = tree.emplace_back(waiting.back())->_children;
        waiting.pop_back();
        // Pushed backwards so that the first child is popped first: A with children B and C, and D
        // under B, gives A, B, D, C. A child left out takes all below it along, but the starting
        // object is listed even if inactive.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (search == Search::All || (*child)->_isActiveSelf) waiting.push_back(child->get());
        }
    }
    return tree;
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    SceneObject& parent = *_parent;
    auto self = Detach();
    // The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C.
    // `SetAsLastSibling` passes 3 there, which is clamped to 2, the end.
    parent._children.insert(parent._children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
    _parent = &parent;
    ShapeChanged();
    parent.TellChildrenChanged();
}

void SceneObject::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(_parent->ChildCount());
}

Handle<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == path.npos) return *child;
        // Siblings may share a name, so when the rest of the path is not under this one, the next
        // is tried.
        if (auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Handle<SceneObject> SceneObject::FindDescendant(std::string_view path) const {
    std::vector<const SceneObject*> queue{this};
    // Breadth first, which makes the shallowest match win. By index, because the queue grows
    // during the walk.
    for (size_t next = 0; next < queue.size(); ++next) {
        if (auto found = queue[next]->Find(path)) return found;
        for (const auto& child : queue[next]->_children) queue.push_back(child.get());
    }
    return nullptr;
}
