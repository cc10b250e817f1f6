#pragma once

#include "engine/scene/Component.h"

/// A component of which one is the registered one, from its awakening to its destruction.
template <typename T>
class SingletonForGameObject : public Component {
public:
    /// The registered component; with none, one is made on a new object in the active scene.
    static T& Instance() {
        if (!_instance) _instance = SceneObject::Create(TypeName(typeid(T))).AddComponent<T>();
        return *_instance;
    }

    /// Never makes one: use this while things are being torn down.
    static Handle<T> Registered() { return _instance; }

protected:
    /// An override calls this first. A second component of the class stays unregistered.
    virtual void CorvantaAwake() {
        if (!_instance) _instance = static_cast<T*>(this);
    }

    /// An override calls this too. The registered component takes its object with it.
    virtual void CorvantaDestroy() {
        if (_instance.Get() != this) return;
        _instance = nullptr;
        Object().Destroy();
    }

private:
    void Awake() final { CorvantaAwake(); }
    void OnDestroy() final { CorvantaDestroy(); }

    static inline Handle<T> _instance;
};
