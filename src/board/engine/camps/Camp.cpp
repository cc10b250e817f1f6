#include "board/engine/camps/Camp.h"

#include "board/extras/missions/MissionIsland.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/CampSpec.h"

Camp::Camp() {
    const auto spec = Global::SpecMgr().CampSpec();
    CreateCells(spec->CampWidth, spec->CampHeight);
}
