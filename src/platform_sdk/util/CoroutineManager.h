#pragma once

#include "engine/scene/Component.h"
#include "platform_sdk/registry/Service.h"

namespace Velmora {

/// Runs routines for services, which have no scene object of their own.
class ICoroutineManager : public Service {
public:
    Wait WaitForOneSecond() const { return Seconds(1); }
    Wait WaitForEndOfFrame() const { return EndOfFrame(); }
    Wait WaitForFixedUpdate() const { return FixedStep(); }

    virtual RoutineHandle Coroutine(Routine routine) = 0;
    void Stop(RoutineHandle routine) { routine.Stop(); }
};

/// The one runner. A second one destroys its own object.
class CoroutineManager final : public Component, public ICoroutineManager {
public:
    /// With none, one is made that lasts through scene loads.
    static CoroutineManager& Instance();

    RoutineHandle Coroutine(Routine routine) override { return StartRoutine(std::move(routine)); }

private:
    void Awake() override;

    static inline Handle<CoroutineManager> _instance;
};

}  // namespace Velmora
