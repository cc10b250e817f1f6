#pragma once

#include "core/ModuleBase.h"

class EventCampManagerMono : public ModuleMonoBase {};

/// Runs the schedule of the event camp.
class EventCampManager : public GlobalModuleBase<EventCampManagerMono> {
    // TODO(events/eventcamp)
};
