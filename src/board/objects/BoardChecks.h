#pragma once

#include "base/Handle.h"

class CampObjectBase;
class FloatingObj;

namespace Utils {

/// Whether a floating object can be gathered with its equals. Where it cannot, a toast over it says why.
bool IsMagneticFloatingObject(const Handle<FloatingObj>& target);
/// Whether it carries exactly this many objects; a toast tells of any other number.
bool CheckFloatingObjectCount(const Handle<FloatingObj>& target, int count);

/// Completes the quest of a creature-camp statue whose target the player has already discovered.
void CheckCCQuestClear(const CampObjectBase& campObject);

}  // namespace Utils
