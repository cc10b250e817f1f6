#pragma once

#include "analytics/dispatch/AppEventBase.h"

namespace AppEvtParameters {

/// Stores the current value of one common parameter, replacing an earlier one. `MISSION_NUMBER` throws without the
/// player's record.
void SetParam(AppEventBase::Parameters& dicParam, AppEvtParamType type);

}  // namespace AppEvtParameters
