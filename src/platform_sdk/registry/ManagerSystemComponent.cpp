/*
 * Takes a table of declared services through the component's life. `Awake` has the table filled,
 * has the `Manager` create what was declared and then pre-initializes it. Later callbacks walk the
 * same table and reach those services that derive from the matching interface.
 */
#include "platform_sdk/registry/ManagerSystemComponent.h"

#include <algorithm>

#include "base/Guard.h"

namespace Velmora {

bool ManagerSystemComponent::IsDeclared(const std::type_info& type) const {
    return std::ranges::any_of(_managerInfoTable, [&](const Declaration& entry) { return *entry.info.To == type; });
}

ManagerCreationInfo& ManagerSystemComponent::Declare(ManagerCreationInfo info) {
    // The caller still gets a reference it can write to, but the changes land outside the table.
    if (IsDeclared(*info.To)) return _ignoredInfo = std::move(info);
    const bool isOwn = !Manager::Instance().Find(*info.To);
    _managerInfoTable.push_back({std::move(info), isOwn});
    // The reference outlives later declarations because a deque's `push_back` leaves its elements
    // in place; a vector could move them.
    return _managerInfoTable.back().info;
}

void ManagerSystemComponent::DeclareInstance(const std::type_info& type, Manager::Entry entry) {
    if (IsDeclared(type)) return;
    // Must come before `AddInstance`: `Declare` settles ownership by asking whether the `Manager`
    // already knows the type, and would take this very instance for another component's.
    Declare({.To = &type});
    Manager::Instance().AddInstance(type, std::move(entry));
}

template <typename Listener, typename... Args>
void ManagerSystemComponent::CallAll(void (Listener::*call)(Args...), Args... args) {
    for (const Declaration& entry : _managerInfoTable) {
        auto* listener = dynamic_cast<Listener*>(Manager::Instance().Find(*entry.info.To));
        if (listener) Guard("a platform service", [&] { (listener->*call)(args...); });
    }
}

void ManagerSystemComponent::Awake() {
    DeclareManagers();
    // Creation runs through the whole table before the first `PreInitialize`.
    for (const Declaration& entry : _managerInfoTable) Manager::Instance().CreateInstance(entry.info);
    CallAll(&IPreInitializable::PreInitialize);
}

void ManagerSystemComponent::Start() {
    CallAll(&IInitializable::Initialize);
}

void ManagerSystemComponent::Update() {
    CallAll(&ITick::Tick);
}

void ManagerSystemComponent::OnFocus(bool focused) {
    CallAll(&IApplicationFocus::OnApplicationFocus, focused);
}

void ManagerSystemComponent::OnPause(bool paused) {
    CallAll(&IApplicationPause::OnApplicationPause, paused);
}

void ManagerSystemComponent::OnQuit() {
    CallAll(&IApplicationQuit::OnApplicationQuit);
}

void ManagerSystemComponent::OnDestroy() {
    // Drops borrowed entries first, so neither step below touches them. Disposal then precedes
    // removal because `CallAll` finds its listeners through the `Manager`.
    std::erase_if(_managerInfoTable, [](const Declaration& entry) { return !entry.isOwn; });
    CallAll(&IDisposable::Dispose);
    for (const Declaration& entry : _managerInfoTable) Manager::Instance().RemoveInstance(*entry.info.To);
}

}  // namespace Velmora
