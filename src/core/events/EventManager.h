#pragma once

#include <any>

#include "base/Signal.h"
#include "core/events/Events.h"
#include "core/events/SimpleEventType.h"

/// The bus on which features that do not know each other exchange news. It dispatches as a `Signal` does.
///
///     EventManager::AddEventListener(this, &QuestStatue::OnQuest);  // takes a const QuestEvent&
///     EventManager::AddSimpleEventListner(SimpleEventType::COINCHANGED, this, &CoinBar::Refresh);
class EventManager {
public:
    template <typename T, typename Class, typename Event>
    static void AddEventListener(T* owner, void (Class::*handler)(const Event&)) {
        Listeners<Event>().Add(owner, handler);
    }

    template <typename Event>
    static void AddEventListener(OwnedBy owner, std::function<void(const Event&)> handler) {
        Listeners<Event>().Add(std::move(owner), std::move(handler));
    }

    template <typename Class, typename Event>
    static void RemoveEventListener(OwnedBy owner, void (Class::*handler)(const Event&)) {
        Listeners<Event>().Remove(std::move(owner), handler);
    }

    template <typename Event>
    static void TriggerEvent(const Event& event) {
        Listeners<Event>().Emit(event);
    }

    /// `handler` is a member function of the owner, or a lambda.
    template <typename T, typename Handler>
    static void AddSimpleEventListner(SimpleEventType type, T* owner, Handler handler) {
        Listeners(type).Add(owner, std::move(handler));
    }

    template <typename Method>
    static void RemoveSimpleEventListener(SimpleEventType type, OwnedBy owner, Method handler) {
        Listeners(type).Remove(std::move(owner), handler);
    }

    static void TriggerSimpleEvent(SimpleEventType type) { Listeners(type).Emit(); }

    static void ClearAllEventListner();

    template <typename Event>
    static Signal<const Event&>& Listeners() {
        std::any& slot = Slot(Event::Type);
        if (!slot.has_value()) slot = Signal<const Event&>();
        return std::any_cast<Signal<const Event&>&>(slot);
    }

    static Signal<>& Listeners(SimpleEventType type);

private:
    static std::any& Slot(EventType type);
};
