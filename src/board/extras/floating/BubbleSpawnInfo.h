#pragma once

#include <memory>

#include "base/Random.h"

struct SCampObjectData;

/// An object that is to rise from where it stood in a bubble, and be thrown.
struct BubbleSpawnInfo {
    BubbleSpawnInfo(Vec3 position, std::shared_ptr<SCampObjectData> record)
        : Duration(Random::Range(0.5f, 1.5f)),
          StartEffectPos(position.x, position.y, 0),
          SpawnPos(position.x, position.y + Random::Range(100.0f, 200.0f), 0),
          ObjectData(std::move(record)) {}

    /// The seconds of the rise, from the first point to the second.
    float Duration;
    Vec3 StartEffectPos;
    Vec3 SpawnPos;
    std::shared_ptr<SCampObjectData> ObjectData;
};
