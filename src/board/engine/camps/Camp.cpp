#include "board/engine/camps/Camp.h"

#include "board/extras/missions/MissionIsland.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/CampSpec.h"

Camp::Camp() {
    const auto spec = Global::SpecMgr().CampSpec();
    if (!spec) {
        // Without its layout the camp has no cells, and every search on it finds nothing.
        SRLog::LogError("Camp() / CampSpec is null");
        return;
    }
    CreateCells(spec->CampWidth, spec->CampHeight);
}
