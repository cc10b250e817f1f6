#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "board/objects/behaviours/ObjectBehaviour.h"

class RoruzeBase;
struct HarvestBehaviourSpec;

/// Makes its host a source that creatures harvest. A few creatures may work on it at once; each harvest yields an
/// object rolled from its table, may be followed by a cool-down, and a limited source is used up after a number.
class HarvestBehaviour final : public ObjectBehaviour {
public:
    void Initialize(CampObjectBase& host) override;
    void OnSpawn() override;
    void OnDespawn() override;

    bool IsHarvestable() const;
    /// However many creatures are at work already.
    bool IsHarvestableForDrag() const;
    /// Has harvests left.
    bool IsRemain() const;
    int GetHarvestAmount() const { return static_cast<int>(_harvestCreatures.size()); }
    /// The creatures at work on it now.
    std::span<const Handle<RoruzeBase>> Workers() const { return _harvestCreatures; }
    float GetHarvestTime() const;
    void AddHarvestCreature(Handle<RoruzeBase> creature);
    /// When, by the scene's clock, the latest creature set to work on it; none while none has.
    std::optional<double> LatestJoinedAt() const { return _latestJoinedAt; }
    void RemoveHarvestCreature(const Handle<RoruzeBase>& creature);
    /// The yield of one finished harvest, not yet on any cell; empty when the table gave nothing or a relic.
    Handle<CampObjectBase> TryGetHarvestObject();
    /// A cool-down of that many seconds.
    void StartTimer(float seconds);

private:
    bool IsCoolingDown() const;
    void CheckTimer();
    Routine CoolDown(float seconds);
    void CheckShrinking();

    std::vector<Handle<RoruzeBase>> _harvestCreatures;
    std::optional<double> _latestJoinedAt;
    std::shared_ptr<HarvestBehaviourSpec> _harvestSpec;
    bool _isCooldownReady = true;
    RoutineHandle _coolDown;
};
