#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "platform_sdk/registry/Manager.h"

namespace Velmora {

/// Declares services to the `Manager` and takes them through their life, always in the order of declaration. Of two
/// declarations of one interface, the first holds.
class ManagerSystemComponent : public Component {
protected:
    virtual void DeclareManagers() = 0;

    /// Declares `To`, to be made as a `From` from copies of the arguments.
    template <typename From, std::derived_from<Service> To = From, typename... Args>
        requires std::derived_from<From, To>
    ManagerCreationInfo& Register(Args... args) {
        const auto create = [args...] { return std::shared_ptr<To>(std::make_shared<From>(args...)); };
        return Declare({.From = &typeid(From), .To = &typeid(To), .Create = create});
    }

    template <std::derived_from<Service> T>
    void RegisterInstance(std::shared_ptr<std::type_identity_t<T>> instance) {
        DeclareInstance(typeid(T), {.service = std::move(instance)});
    }

    /// For a service that is a component, and so belongs to its scene object.
    template <std::derived_from<Service> T, std::derived_from<T> Implementation>
    void RegisterInstance(const Handle<Implementation>& instance) {
        const std::shared_ptr<T> borrowed(instance.Get(), [](T*) {});
        DeclareInstance(typeid(T), {.service = borrowed, .life = instance.Life()});
    }

    void Awake() override;

private:
    struct Declaration {
        ManagerCreationInfo info;
        /// False when another component had provided the service already; it is then not this one's to end.
        bool isOwn;
    };

    void Start() override;
    void Update() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    bool IsDeclared(const std::type_info& type) const;
    ManagerCreationInfo& Declare(ManagerCreationInfo info);
    void DeclareInstance(const std::type_info& type, Manager::Entry entry);
    template <typename Listener, typename... Args>
    void CallAll(void (Listener::*call)(Args...), Args... args);

    std::deque<Declaration> _managerInfoTable;
    /// What a repeated declaration gets to change.
    ManagerCreationInfo _ignoredInfo;
};

}  // namespace Velmora
