#pragma once

#include <string>

#include "engine/scene/Component.h"

/// An application manager. `Global` makes one of each, and passes on to it what happens to the application.
class ModuleBase : public Owner {
public:
    virtual ~ModuleBase() = default;

    virtual void OnAppAwake() = 0;
    virtual void OnAppDestroy() = 0;
    virtual void OnAppStart() {}
    virtual void OnAppFixedUpdate(float /*fdt*/) {}
    virtual void OnAppUpdate(float /*dt*/) {}
    virtual void OnAppLateUpdate() {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    const std::string& Name() const { return _name; }

    SceneObject& CreateRootObject(SceneObject& parent);
    void SetRootObject(Handle<SceneObject> object) { _rootObject = std::move(object); }
    void DestroyRootObject();

protected:
    /// Gives this manager and its root object the name of its class.
    void TakeClassName();
    SceneObject& RootObject() const { return *_rootObject; }

private:
    std::string _name;
    Handle<SceneObject> _rootObject;
};

/// The component on a manager's root object, which runs the manager's routines.
class ModuleMonoBase : public Component {};

/// A manager with its hosting component. An override of `OnAppAwake` calls this one first, and an override of
/// `OnAppDestroy` calls this one last.
template <typename TModuleMono>
class GlobalModuleBase : public ModuleBase {
public:
    using Host = TModuleMono;

    void OnAppAwake() override {
        TakeClassName();
        _mono = RootObject().template GetComponent<Host>();
    }

    void OnAppDestroy() override {
        if (_mono) _mono->RemoveImmediate();
        DestroyRootObject();
    }

    Host& Mono() const { return *_mono; }

private:
    Handle<Host> _mono;
};
