#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "core/Singleton.h"
#include "platform_sdk/registry/Service.h"

namespace Velmora {

/// How to make one service.
struct ManagerCreationInfo {
    /// A lazy service is made when it is first asked for.
    void SetLazy(bool lazy) { Lazy = lazy; }

    const std::type_info* From = nullptr;
    /// The interface under which it is found.
    const std::type_info* To = nullptr;
    std::function<std::shared_ptr<Service>()> Create;
    bool Lazy = false;
};

/// The platform's services, by interface. A `ManagerSystemComponent` fills it, and it lasts through restarts.
class Manager : public Singleton<Manager> {
public:
    /// Null when no such service is declared.
    template <std::derived_from<Service> T>
    static T* Get() {
        return static_cast<T*>(Instance().FindOrCreate(typeid(T)));
    }

    /// False for a lazy service that nobody has asked for yet.
    template <std::derived_from<Service> T>
    static bool Has() {
        return Instance().Find(typeid(T)) != nullptr;
    }

private:
    friend class ManagerSystemComponent;

    struct Entry {
        std::shared_ptr<Service> service;
        /// Ends with a service that the registry does not own.
        Lifetime life = Lifetime::Forever();
    };

    Service* Find(const std::type_info& type) const;
    Service* FindOrCreate(const std::type_info& type);
    void AddInstance(const std::type_info& type, Entry entry);
    void RemoveInstance(const std::type_info& type) { _managerTable.erase(type); }
    void CreateInstance(const ManagerCreationInfo& info);
    void CreateInstantInternal(const ManagerCreationInfo& info);

    std::map<std::type_index, Entry> _managerTable;
    std::map<std::type_index, ManagerCreationInfo> _lazyManagerTable;
};

}  // namespace Velmora
