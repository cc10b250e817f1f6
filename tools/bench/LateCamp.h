#pragma once

#include "base/Geometry.h"

class Driver;

/// What a player who has played for months has on the main camp.
struct CampSize {
    int objects = 1000;
    int creatures = 60;
    int bubbles = 100;
};

/// Brings a new game to the lobby with every lesson played and every area of the main camp open and healed.
void OpenWholeCamp(Driver& driver);
/// Fills the camp up to the given numbers; it never takes anything away. Objects go on the empty cells nearest to the
/// middle of the view first, so that what is seen stays the same as the camp grows. Throws when they do not fit.
void FillCamp(Driver& driver, const CampSize& size);
/// Where a finger picks up the object nearest to the middle of the view.
Vec2 ObjectNearMiddle();
