#pragma once

#include "save/objects/FloatingObjType.h"

/// The floating objects on the board, as the events count them. The board's floating-object manager provides it while
/// the board's modules exist.
class FloatingObjectCounts {
public:
    virtual ~FloatingObjectCounts() = default;

    /// How many floating objects of the type the board holds.
    virtual int CountFloatingObjectType(eFloatingObjType type) const = 0;
};
