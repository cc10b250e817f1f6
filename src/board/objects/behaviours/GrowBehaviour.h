#pragma once

#include <memory>

#include "board/objects/behaviours/ObjectBehaviour.h"

struct ObjectGrowSpec;

/// Turns its host into another object after a time on healthy land: a sapling into a tree. Land that needs healing
/// sets the time back to the full time; the time counts only while the game runs.
class GrowBehaviour final : public ObjectBehaviour {
public:
    void Initialize(CampObjectBase& host) override;
    void OnSpawn() override { StartGrowing(); }

    float RemainSec() const { return _remainSec; }

private:
    void StartGrowing();
    Routine Growing();
    void Grow();

    std::shared_ptr<ObjectGrowSpec> _spec;
    float _remainSec = 0;
};
