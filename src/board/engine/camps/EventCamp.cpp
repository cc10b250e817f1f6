/*
 * Builds the grid once, in the constructor, so the event camp spec must be loaded first; one
 * loaded later adds no cells here.
 */
#include "board/engine/camps/EventCamp.h"

#include "core/Global.h"
#include "core/services/FirebaseWrapper.h"
#include "data/specs/SpecManager.h"
#include "data/specs/events/EventCampSpec.h"

EventCamp::EventCamp() {
    const auto spec = Global::SpecMgr().GetEventCampSpec();
    if (!spec) {
        FirebaseWrapper::Log("EventCamp() / EventSpec is null");
        return;
    }
    CreateCells(spec->CampWidth, spec->CampHeight);
    FirebaseWrapper::Log("EventCamp() / Initialize success");
}
