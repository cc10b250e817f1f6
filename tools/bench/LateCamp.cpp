#include "bench/LateCamp.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/CampSpec.h"
#include "driver/Driver.h"
#include "driver/commands/CellPoints.h"
#include "engine/drawing/Camera.h"

namespace {

/// The one-cell levels of the plant chains, which neither hatch nor grow by themselves.
constexpr int PlantChains[] = {11001, 11002, 11003, 11102, 11103, 11105, 11106};
constexpr int PlantLevels = 7;
constexpr int CreatureChains[] = {25001, 25002, 25003, 25004, 25005};
constexpr int CreatureLevels = 8;
/// Long enough for every opening, hatching and bubble to come to rest.
constexpr double SettleSeconds = 60;

CampBase& Board() {
    CampBase* camp = CampEngine::IsInited() ? CampEngine::GetCamp() : nullptr;
    if (!camp) throw DriveError("there is no board");
    return *camp;
}

Vec2 ViewMiddle() {
    return Vec2(CampEngine::WorldCamera().Object().Position());
}

void Settle(Driver& driver) {
    if (!driver.WaitUntil([] { return CampEngine::Mod_SkillMgr().IsStable(); }, SettleSeconds)) {
        throw DriveError("the board does not come to rest");
    }
}

/// Neighbours differ, so that no three equal things stand together and the board looks played on.
int PlantFor(int index) {
    const int chain = PlantChains[index % std::size(PlantChains)];
    const int level = 1 + (index / static_cast<int>(std::size(PlantChains))) % PlantLevels;
    return chain * 100 + level;
}

void AddObjects(int count) {
    const std::vector<CampCell*> empty = CellsNearest(ViewMiddle(), &CampCell::IsEmptyAndActive);
    if (std::cmp_less(empty.size(), count)) {
        throw DriveError(fmt::format("{} objects do not fit on {} empty cells", count, empty.size()));
    }
    for (int i = 0; i < count; ++i) {
        if (!CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(empty[i], PlantFor(i), eAttachType::TEST)) {
            throw DriveError(fmt::format("object {} could not be put down", PlantFor(i)));
        }
    }
}

/// Each on its own piece of land near the view, where the player would see them wander.
void AddCreatures(int count) {
    const std::vector<CampCell*> land = CellsNearest(ViewMiddle(), &CampCell::IsActiveGrid);
    if (count > 0 && land.empty()) throw DriveError("the board has no land");
    ModuleCreatureManager& creatures = CampEngine::Mod_CreatureMgr();
    for (int i = 0; i < count; ++i) {
        const int chain = CreatureChains[i % std::size(CreatureChains)];
        const int level = 1 + (i / static_cast<int>(std::size(CreatureChains))) % CreatureLevels;
        const Handle<RoruzeBase> creature = creatures.MakeCreatureByID(chain * 100 + level);
        if (!creature) throw DriveError(fmt::format("creature {} could not be made", chain * 100 + level));
        creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
        creature->SetPosition(land[static_cast<std::size_t>(i) % land.size()]->DisplayPos());
    }
}

/// One object a bubble: bubbles of equal things made together would share one.
void AddBubbles(int count) {
    for (int i = 0; i < count; ++i) {
        const auto object = CampEngine::Mod_ObjectFct().Make(PlantFor(i));
        if (!object) throw DriveError(fmt::format("object {} cannot be made", PlantFor(i)));
        CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubbles({object}, Vec3(ViewMiddle(), 0), 400);
    }
}

}  // namespace

void OpenWholeCamp(Driver& driver) {
    driver.Run("lobby\nskip-lessons\nwait 3");
    const auto spec = Global::SpecMgr().CampSpec();
    if (!spec) throw DriveError("the camp has no design data");
    ModuleCampManager& camps = CampEngine::Mod_CampMgr();
    for (const auto& area : spec->Areas) camps.OpenCampArea(area->ID, 0);
    for (const auto& area : spec->PremiumAreas) camps.OpenPremiumLand(area->ID);
    Settle(driver);
    // Long since healed.
    for (CampCell* cell : Board().Cells()) {
        if (cell->IsRequiredHeal() && !cell->IsClouded()) cell->ClarifyByMerge();
    }
    Settle(driver);
}

void FillCamp(Driver& driver, const CampSize& size) {
    AddObjects(size.objects - static_cast<int>(Board().GetAllCampObjects().size()));
    AddCreatures(size.creatures - CampEngine::Mod_CreatureMgr().CountRoruze());
    AddBubbles(size.bubbles - static_cast<int>(CampEngine::Mod_FloatingObjectMgr().FloatingObjs().size()));
    driver.Wait(5);
    Settle(driver);
}

Vec2 ObjectNearMiddle() {
    const Vec2 middle = ViewMiddle();
    const CampCell* nearest = nullptr;
    float nearestDistance = 0;
    for (const CampCell* cell : Board().Cells()) {
        if (!cell->Campobject() || cell->Campobject()->Campcell() != cell) continue;
        const float distance = glm::distance(Vec2(cell->DisplayPos()), middle);
        if (!nearest || distance < nearestDistance) {
            nearest = cell;
            nearestDistance = distance;
        }
    }
    if (!nearest) throw DriveError("no object stands on the board");
    return CellPoint(nearest->PosX(), nearest->PosY());
}
