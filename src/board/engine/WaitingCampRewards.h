#pragma once

#include <optional>

#include "board/engine/CampInitParam.h"

/// The goods that wait in the saved state for a camp that the player is not in: objects to hand over in bubbles and
/// areas to open. They are written with the grant that earned them, so that a quit or a refused change of camp loses
/// none, and the camp hands them out when it is next built.
namespace WaitingCampRewards {

/// Adds the goods of `param` to the list of its camp; false, keeping nothing, while no saved state is loaded.
bool Add(const CampInitParam& param);
/// Takes the list of the camp out of the saved state; none while nothing waits there.
std::optional<CampInitParam> Take(eCampType camp);

}  // namespace WaitingCampRewards
