/*
 * Keeps the listeners of all events in one shared pair of maps, which the templates in the header
 * reach by event type.
 */
#include "core/events/EventManager.h"

#include <map>

#include "core/Singleton.h"

namespace {

struct Registries : Singleton<Registries> {
    /// Each holds the `Signal` of that type's event class.
    std::map<EventType, std::any> dicEventListners;
    std::map<SimpleEventType, Signal<>> dicSimpleEventListners;
};

}  // namespace

void EventManager::ClearAllEventListner() {
    Registries::Instance().dicEventListners.clear();
    Registries::Instance().dicSimpleEventListners.clear();
}

Signal<>& EventManager::Listeners(SimpleEventType type) {
    // The first use of a type inserts an empty signal, so triggering an event without listeners is
    // fine.
    return Registries::Instance().dicSimpleEventListners[type];
}

std::any& EventManager::Slot(EventType type) {
    return Registries::Instance().dicEventListners[type];
}
