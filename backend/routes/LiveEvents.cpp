#include "backend/Route.h"
#include "backend/routes/LoginParts.h"

EventDataInfo LiveEvents(Backend& backend) {
    if (const Json set = backend.Config("event"); !set.IsNull()) return Codec::FromJson<EventDataInfo>(set);
    // TODO(events): a standing schedule of chest events and attendance calendars.
    return {.weather = {.status = 1}};
}
