#pragma once

#include "core/ProcessState.h"
#include "core/board/CampType.h"

/// The camp being played. The board sets it when it starts a camp session, and it keeps its value after the session
/// ends, so that what is measured after a session still names the camp it was.
namespace PlayedCamp {

inline ProcessValue<eCampType> Type{eCampType::MAIN};

}  // namespace PlayedCamp
