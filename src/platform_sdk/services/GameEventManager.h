#pragma once

#include <any>
#include <map>
#include <typeindex>

#include "base/Signal.h"
#include "platform_sdk/registry/Service.h"

namespace Velmora {

struct ShowBannerEvent {};
struct HideBannerEvent {};
struct BannerLoadedEvent {};

/// The platform services' own event hub. An event reaches the listeners of exactly the type that `Fire` names.
class IGameEventManager : public Service {
public:
    /// Registering a handler again only moves it to the back.
    template <typename T, typename Class, typename Event>
    void RegisterEvent(T* owner, void (Class::*handler)(const Event&)) {
        if (!owner || !handler) return;
        Listeners<Event>().Remove(owner, handler);
        Listeners<Event>().Add(owner, handler);
    }

    template <typename T, typename Class, typename Event>
    void UnregisterEvent(T* owner, void (Class::*handler)(const Event&)) {
        if (owner && handler) Listeners<Event>().Remove(owner, handler);
    }

    template <typename Event>
    void Fire(const Event& event) {
        if (HasEntry(typeid(Event))) Listeners<Event>().Emit(event);
    }

private:
    virtual bool HasEntry(std::type_index type) const = 0;
    virtual std::any& Entry(std::type_index type) = 0;

    template <typename Event>
    Signal<const Event&>& Listeners() {
        std::any& entry = Entry(typeid(Event));
        if (!entry.has_value()) entry = Signal<const Event&>();
        return std::any_cast<Signal<const Event&>&>(entry);
    }
};

/// Keeps one list of listeners for each type of event.
class GameEventManager final : public IGameEventManager {
    bool HasEntry(std::type_index type) const override { return _eventTable.contains(type); }
    std::any& Entry(std::type_index type) override { return _eventTable[type]; }

    std::map<std::type_index, std::any> _eventTable;
};

}  // namespace Velmora
