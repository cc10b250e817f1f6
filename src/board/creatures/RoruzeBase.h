#pragma once

#include <memory>

#include "engine/scene/Component.h"

class FloatingHighlight;
struct CreatureSpec;
struct SCreatureData;

/// A creature on the board. The factory recycles it between its lives, so `Bind` runs again for each.
class RoruzeBase : public Component {
public:
    // TODO(board/creatures)
    enum class STATE { UNKNOWN, INIT_LOAD, INIT_HATCH };

    /// Once for each instance.
    virtual void Initialize(std::shared_ptr<CreatureSpec> spec) { _spec = std::move(spec); }
    virtual void ActivateFSM(STATE /*start*/) {}
    /// It has been taken from the pool.
    void OnSpawn() { Object().SetActive(true); }

    const std::shared_ptr<CreatureSpec>& Spec() const { return _spec; }
    SceneObject& Pivot() const { return *Require("pivot"); }
    void SetCreatureData(std::shared_ptr<SCreatureData> /*record*/) {}
    void SetHighlight(Handle<FloatingHighlight> /*highlight*/) {}
    void SetPosition(Vec3 /*position*/) {}
    void Throw(Vec3 /*to*/, float /*duration*/) {}
    /// Asleep in its house, or on its way there.
    bool IsSleeping() const { return false; }
    int CurrentStamina() const { return 0; }
    void SetStamina(int /*stamina*/) {}
    /// Leaves the house in which it waited.
    void OnGoOut() {}

private:
    std::shared_ptr<CreatureSpec> _spec;
};
