#include <fmt/format.h>

#include "base/TypeName.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/modules/ModuleCanvasEffectManager.h"
#include "board/extras/skills/CampSkillBase.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "driver/Driver.h"

namespace {

void RequireBoard() {
    if (!CampEngine::IsInited() || !CampEngine::GetCamp()) throw DriveError("there is no board");
}

void OpenArea(Driver&, Arguments& arguments) {
    RequireBoard();
    const int area = arguments.Integer();
    const int snow = arguments.IsEmpty() ? 0 : arguments.Integer();
    if (!CampEngine::Mod_CampMgr().OpenCampArea(area, snow)) throw DriveError(fmt::format("area {} is open", area));
}

void ThrowOrbs(Driver&, Arguments& arguments) {
    RequireBoard();
    const int x = arguments.Integer();
    const int y = arguments.Integer();
    CampCell* origin = CampEngine::GetCampCell(x, y);
    if (!origin) throw DriveError(fmt::format("there is no cell ({}, {})", x, y));
    const int amount = arguments.Integer();
    CampEngine::Mod_SkillMgr().AddCampClarifySkill(*origin, amount, arguments.Integer());
}

/// A set-up shortcut: one dead cell gets all the heal it waits for, as a healing orb landing on it would give.
void HealCell(Driver&, Arguments& arguments) {
    RequireBoard();
    const int x = arguments.Integer();
    const int y = arguments.Integer();
    CampCell* cell = CampEngine::GetCampCell(x, y);
    if (!cell || !cell->IsRequiredHeal()) throw DriveError(fmt::format("cell ({}, {}) needs no heal", x, y));
    cell->ClarifyBySkill(cell->RequiredHealCnt() - cell->CurrentHealCnt());
}

void LookAtCell(Driver&, Arguments& arguments) {
    RequireBoard();
    const int x = arguments.Integer();
    const Vec3 place = CampEngine::CellPositionToWorldPosition(x, arguments.Integer());
    CampEngine::SetWorldCameraModuleProperty(place.x, place.y, static_cast<float>(arguments.Integer()));
}

void Announce(Driver&, Arguments& arguments) {
    RequireBoard();
    const auto type = static_cast<ModuleCanvasEffectManager::eType>(arguments.Integer());
    CampEngine::Mod_CanvasEffectMgr().PlayCanvasEffect(type);
}

Json SkillsRunning(Driver&) {
    return CampEngine::IsConstructed() ? Json(!CampEngine::Mod_SkillMgr().IsStable()) : Json();
}

/// The kinds of the effects that play on the board, such as the flight of healing orbs.
Json Skills(Driver&) {
    if (!CampEngine::IsConstructed()) return {};
    Json::Array kinds;
    for (const auto& skill : CampEngine::Mod_SkillMgr().RunningSkills()) {
        const CampSkillBase& running = *skill;
        kinds.emplace_back(TypeName(typeid(running)));
    }
    return kinds;
}

/// The heal that the open dead land still waits for.
Json HealNeeded(Driver&) {
    const CampBase* camp = CampEngine::IsInited() ? CampEngine::GetCamp() : nullptr;
    if (!camp) return {};
    int needed = 0;
    for (const CampCell* cell : camp->FineDeathUnlockedCell()) {
        if (!cell->IsCompleteDead()) needed += cell->RequiredHealCnt() - cell->CurrentHealCnt();
    }
    return needed;
}

const Register<Command> OpenAreaCommand("open-area",
                                        {"N [SNOW]", "unlock an area of the camp, with snow to fall", OpenArea});
const Register<Command> ThrowOrbsCommand("throw-orbs",
                                         {"X Y POWER SPLIT", "throw healing orbs from a cell", ThrowOrbs});
const Register<Command> HealCellCommand("heal-cell", {"X Y", "set up: heal one dead cell at once", HealCell});
const Register<Command> LookAtCellCommand("look-at-cell",
                                          {"X Y SIZE", "put the camera over a cell, at a zoom", LookAtCell});
const Register<Command> AnnounceCommand("announce", {"N", "play the announcement of this kind", Announce});
const Register<StateKey> SkillsRunningKey("skillsRunning", {SkillsRunning});
const Register<StateKey> SkillsKey("skills", {Skills});
const Register<StateKey> HealNeededKey("healNeeded", {HealNeeded});

}  // namespace
