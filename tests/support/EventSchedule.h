#pragma once

#include "base/time/DateTime.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "events/eventcamp/EventCampManager.h"
#include "save/DataManager.h"

/// The server's fair, as a start finds it: begun a day ago and running, or long over.
inline void ScheduleEvent(bool running) {
    DataManager& data = Global::DataMgr();
    const DateTime start = DateTime::UtcNow().AddDays(running ? -1 : -4);
    data.SetEventInfo(
        {.seq = 9, .id = 106, .start_time = start.ToUnixSeconds(), .end_time = start.AddDays(3).ToUnixSeconds()});
    Global::SpecMgr().ReInitEventData();
    Global::EventCampMgr().CheckUserEventData();
}
