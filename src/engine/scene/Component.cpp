/*
 * Carries a component through waking, running, stopping and removal. A change sets a flag and then
 * calls CatchUp, which compares the remembered state with what should hold now and calls hooks
 * only for the difference. Hooks may change the component again, so each remembered flag is
 * updated before its hook is called.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "base/Guard.h"
#include "base/Log.h"
#include "engine/scene/Properties.h"
#include "engine/scene/UpdateList.h"
#include "engine/scene/World.h"

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    CatchUp();
}

void Component::Remove() {
    World::Current()._doomedComponents.push_back(this);
}

void Component::RemoveImmediate() {
    if (std::exchange(_isDying, true)) return;
    // With _isDying set the component counts as inactive, so one that was running gets OnDisable
    // before OnDestroy.
    CatchUp();
    if (_isAwake) CallGuarded(&Component::OnDestroy);
    StopAllRoutines();
    EndLife();
    _object->Bury(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActive() || _isDying) {
        Log::Warning("{} cannot start a routine: '{}' is inactive", TypeName(typeid(*this)), _object->Path());
        return {};
    }
    return ::StartRoutine(_routines, std::move(routine));
}

void Component::CatchUp() {
    const auto isActive = [this] { return _object->IsActive() && !_isDying; };
    // If Awake calls SetEnabled(false), the nested CatchUp finds _isAwake set and does not call
    // Awake again; the outer one then reads _isEnabled as false and skips OnEnable.
    if (isActive() && !std::exchange(_isAwake, true)) CallGuarded(&Component::Awake);
    if (const bool active = isActive(); std::exchange(_isActive, active) != active) OnActivityChanged(active);

    const bool shouldRun = _isEnabled && isActive();
    if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
    if (shouldRun) {
        World::Current().Enlist(*this);
    } else {
        UpdateList::NoteStopped();
    }
    OnRunningChanged(shouldRun);
    CallGuarded(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Rejoin(UpdateHook hook) {
    _declined.Set(static_cast<size_t>(hook), false);
    if (_isRunning) World::Current().ListForHooks(*this);
}

void Component::WatchLocalPosition() {
    _watchesLocalPosition = true;
    _object->_hasPositionWatchers = true;
}

void Component::CallGuarded(void (Component::*hook)()) {
    // A standard exception from a hook is reported and the caller carries on, so RemoveImmediate
    // still stops the routines after OnDestroy has thrown.
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        CountedErrors::Report(fmt::format("{} on '{}'", TypeName(typeid(*this)), _object->Path()), error.what());
    }
}

void Component::FailOnMissingPart(std::string_view name, const std::type_info& type) const {
    const std::string reason = fmt::format("{} needs a {} {}", TypeName(typeid(*this)), TypeName(type),
                                           name.empty() ? "on its own object" : fmt::format("named '{}'", name));
    if (_properties) _properties->Fail(reason);
    throw ContentError(fmt::format("{}: {}", _object->Path(), reason));
}
