#pragma once

#include <random>
#include <span>

#include "base/Handle.h"

class CampObjectBase;

/// Keeps a still board alive: now here, now there, an object without an animation of its own draws a breath. Only
/// the few that are moving cost anything, however many stand on the board.
class IdleBreath {
public:
    void Update(float dt, std::span<const Handle<CampObjectBase>> objects);

private:
    float _breathsOwed = 0;
    /// Its own, so that the looks take no draws from the game's chance.
    std::minstd_rand _random;
};
