#pragma once

#include <memory>
#include <optional>

#include "board/objects/behaviours/ObjectBehaviour.h"

struct ObjectGrowSpec;

/// Turns its host into another object after a time on healthy land: a sapling into a tree. Land that needs healing
/// sets the time back to the full time; the time counts only while the game runs.
class GrowBehaviour final : public ObjectBehaviour {
public:
    void Initialize(CampObjectBase& host) override;
    void OnSpawn() override { StartGrowing(); }
    void OnCellsChanged() override;

    float RemainSec() const;

private:
    void StartGrowing();
    Routine Growing();
    bool IsHostGone() const;
    /// On its cells and on land that needs no healing.
    bool CanCount() const;
    /// The time left as counted on the clock since `_countedFrom`, written to the record as whole seconds.
    void CountTo(double left);
    void Grow();

    std::shared_ptr<ObjectGrowSpec> _spec;
    float _remainSec = 0;
    RoutineHandle _routine;
    /// While it counts on the clock: the game time from which it counts, and what was left then.
    std::optional<double> _countedFrom;
    double _stretch = 0;
};
