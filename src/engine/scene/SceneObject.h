#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "base/Handle.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Layer.h"

class Component;
class Properties;
class Scene;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <typename T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// What stays the same when an object gets another parent.
enum class Keep { Local, World };
/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// A node of a scene's tree: a name, a placement, children and components.
///
/// Store a `Handle` to one. A plain reference or pointer is good until the end of the frame, even if the object is
/// destroyed meanwhile. Space has y up; a larger z is farther away.
class SceneObject final : public Owner {
public:
    /// A new object at the root of the active scene.
    static SceneObject& Create(std::string name = {});
    SceneObject& CreateChild(std::string name = {});
    /// A copy of this object and all below it, under `parent` or else at the root of the active scene.
    SceneObject& Clone(Handle<SceneObject> parent = nullptr) const;
    ~SceneObject();

    /// Destroys this object and all below it at the end of the frame.
    void Destroy();
    void DestroyImmediate();
    /// Deactivates this object and starts a new life for it and all below it, as a pool does on taking it back:
    /// every handle to them goes empty, and all that they owned ends.
    void Recycle();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the scene's root down, for messages.
    std::string Path() const;
    const std::string& Tag() const;
    void SetTag(std::string tag);
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    void SetLayerOfTree(Layer layer);

    /// Whether this object and all above it are active.
    bool IsActive() const { return _isActive; }
    bool IsActiveSelf() const { return _isActiveSelf; }
    void SetActive(bool active);

    Scene& GetScene() const;
    /// Empty at the root of a scene.
    Handle<SceneObject> Parent() const;
    /// Makes this the last child of `parent`, or with none a root of its scene.
    void SetParent(Handle<SceneObject> parent, Keep keep = Keep::Local);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// A snapshot, so the tree may change while it is walked.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// The child at a path such as "pivotUI/timer", active or not.
    Handle<SceneObject> Find(std::string_view path) const;
    /// The same, with the path starting at any depth; the shallowest match wins.
    Handle<SceneObject> FindDescendant(std::string_view path) const;

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    /// Keeps z.
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _localPosition.z)); }
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    /// Degrees, anticlockwise.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    /// Keeps z.
    void SetPosition(Vec2 position);
    Vec2 Scale() const;
    float Rotation() const;
    void SetRotation(float degrees);
    const Affine& LocalToWorld() const;
    /// Changes each time the placement in the world is worked out anew, which it is after any change to it, so that
    /// what is derived from the placement can be kept until then.
    std::uint64_t PlacementSerial() const {
        LocalToWorld();
        return _placementSerial;
    }

    /// Changes whenever this object or any below it changes parents or gains or loses a child or a component, and
    /// never otherwise, so that what is worked out from the shape of this tree can be kept while the rest of the scene
    /// changes.
    std::uint64_t ShapeBelow() const { return _shapeBelow; }

    /// Makes a component. On an active object it is awake by the time this returns.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return static_cast<T&>(Install(MakeComponent<T>(), &MakeComponent<T>));
        } else {
            return static_cast<T&>(Install(std::make_unique<T>(std::forward<Args>(args)...), nullptr));
        }
    }

    template <typename T>
    Handle<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = CachedCast<T>(component.get())) return match;
        }
        return nullptr;
    }

    template <typename T>
    T& GetOrAddComponent() {
        const Handle<T> existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// The nearest on this object or above it.
    template <typename T>
    Handle<T> GetComponentInParents() const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (auto match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    /// The first on this object or below it, depth first.
    template <typename T>
    Handle<T> GetComponentInChildren(Search search = Search::Active) const {
        const auto all = GetComponentsInChildren<T>(search);
        return all.empty() ? Handle<T>() : all.front();
    }

    template <typename T>
    std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<Handle<T>> matches;
        for (Component* component : ComponentsOfTree(search)) {
            if (T* match = CachedCast<T>(component)) matches.emplace_back(match);
        }
        return matches;
    }
    /// The same on the objects that `takes` accepts; the components of the others are not looked at.
    template <typename T, typename Takes>
    std::vector<Handle<T>> GetComponentsInChildren(Search search, const Takes& takes) const {
        std::vector<Handle<T>> matches;
        AddComponentsInChildren(search, takes, matches);
        return matches;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// For building a tree from data: `Attach` every component while the tree is inactive, then `BindTree` once.
    Component& Attach(ComponentFactory factory, std::shared_ptr<const Properties> properties);
    void BindTree();

private:
    friend class Component;
    friend class Scene;
    friend class World;

    explicit SceneObject(std::string name);

    Component& Install(std::unique_ptr<Component> component, ComponentFactory factory);
    Component& Append(std::unique_ptr<Component> component, ComponentFactory factory);
    void Bury(Component& component);
    void CopyInto(SceneObject& copy) const;

    /// The tree's shape changed at this object: it and every object above it are told.
    void ShapeChanged();
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject& parent, Keep keep);
    /// This object and all below it, parents first. `Search::Active` leaves out children that are switched off.
    std::vector<SceneObject*> Tree(Search search) const;
    /// In the order of `Tree`, with no list of the objects made on the way.
    template <typename T, typename Takes>
    void AddComponentsInChildren(Search search, const Takes& takes, std::vector<Handle<T>>& matches) const {
        if (takes(*this)) {
            for (const auto& component : _components) {
                if (T* match = CachedCast<T>(component.get())) matches.emplace_back(match);
            }
        }
        for (const auto& child : _children) {
            if (search == Search::All || child->_isActiveSelf) child->AddComponentsInChildren(search, takes, matches);
        }
    }
    std::vector<Component*> ComponentsOfTree(Search search) const;

    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void InvalidatePlacement();
    void TellChildrenChanged() const;

    std::string _name;
    /// Few objects have one.
    std::unique_ptr<std::string> _tag;
    // The small fields lie together, since every object of every tree has them.
    mutable float _worldZ = 0;
    Layer _layer;
    bool _isActiveSelf = true;
    bool _isActive = true;
    bool _isDying = false;
    /// Some component watches the local position.
    bool _hasPositionWatchers = false;
    mutable bool _isPlacementStale = true;

    /// Each scene keeps its roots under one hidden object, the only one with a `_scene` and without a `_parent`.
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition{0};
    Vec2 _localScale{1};
    float _localRotation = 0;
    mutable Affine _localToWorld;
    mutable std::uint64_t _placementSerial = 0;
    std::uint64_t _shapeBelow = 0;
};
