#include <cmath>

#include <fmt/format.h>

#include "base/TypeName.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/HudBands.h"
#include "board/engine/modules/ModuleCanvasEffectManager.h"
#include "board/extras/skills/CampSkillBase.h"
#include "board/extras/skills/CampSkillClarify2.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/AreaData.h"
#include "data/specs/camps/AreaLists.h"
#include "data/specs/camps/CampSpec.h"
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"
#include "data/specs/events/EventCampSpec.h"
#include "driver/Driver.h"
#include "driver/commands/CellPoints.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/controls/Button.h"
#include "save/DataManager.h"

namespace {

void RequireBoard() {
    if (!CampEngine::IsInited() || !CampEngine::GetCamp()) throw DriveError("there is no board");
}

/// The ordinary area of the camp on show; none for an id that it lacks.
std::shared_ptr<AreaData> FindArea(int id) {
    auto& specs = Global::SpecMgr();
    switch (CampEngine::CurrentCampType()) {
        case eCampType::EVENT: {
            const auto spec = specs.GetEventCampSpec();
            return spec ? AreaLists::Find(spec->listArea, id) : nullptr;
        }
        case eCampType::SUB_CREATURE: {
            const auto spec = specs.CreatureCampSpec();
            return spec ? spec->GetAreaData(id) : nullptr;
        }
        case eCampType::MAIN: break;
    }
    const auto spec = specs.CampSpec();
    return spec ? AreaLists::Find(spec->Areas, id) : nullptr;
}

/// Opens an area of the camp on show. In the main camp, where play shows a padlock over every closed area past the
/// first, it taps that padlock, after bringing the camera over it where it is off the screen; as a set-up, the padlock
/// shows even while the creatures' power still falls short of the area. Elsewhere (the first area, and the event and
/// creature camps, which players open in other ways) it opens the area at once, as a set-up.
void OpenArea(Driver& driver, Arguments& arguments) {
    RequireBoard();
    const int id = arguments.Integer();
    const std::shared_ptr<AreaData> area = FindArea(id);
    if (!area || area->Cells.empty()) throw DriveError(fmt::format("the camp has no area {}", id));
    if (Global::DataMgr().IsAreaUnlocked(CampEngine::CurrentCampType(), id)) {
        throw DriveError(fmt::format("area {} is open", id));
    }
    if (CampEngine::CurrentCampType() != eCampType::MAIN || id == 0) {
        if (!CampEngine::Mod_CampMgr().OpenCampArea(id, 0)) throw DriveError(fmt::format("area {} is open", id));
        return;
    }
    if (!area->IsShowReady()) area->ShowReady();
    if (!area->ReadyItem().IsHeld()) throw DriveError(fmt::format("area {} shows no padlock", id));

    // The padlock goes back to its pool should the area stop being ready while the camera moves, and the pool may
    // hand it on to another area: it is tapped only while this area still shows it.
    const SceneObject* lock = &area->ReadyItem().Object();
    const Handle<Button> padlock = lock->GetComponentInChildren<Button>(Search::All);
    const Handle<Widget> button = padlock ? padlock->Object().GetComponent<Widget>() : nullptr;
    if (!button) throw DriveError(fmt::format("area {} shows no padlock", id));
    const auto isOwn = [&] { return area->IsShowReady() && &area->ReadyItem().Object() == lock && button; };
    const auto isReachable = [&] {
        return isOwn() && WidgetSearch::IsVisible(*button) && !WidgetSearch::CoverOf(*button);
    };
    driver.Step();
    if (!isReachable()) {
        const Vec2Int cell = area->GetPositionCellForUI().Coodinate;
        const Vec3 place = CampEngine::CellPositionToWorldPosition(cell.x, cell.y);
        CampEngine::SetWorldCameraModuleProperty(place.x, place.y, CampEngine::WorldCamera().OrthographicSize());
    }
    if (!driver.WaitUntil(isReachable, 2)) {
        if (!isOwn()) throw DriveError(fmt::format("area {}'s padlock went away while the camera moved", id));
        const Handle<SceneObject> cover = WidgetSearch::CoverOf(*button);
        throw DriveError(cover ? fmt::format("area {}'s padlock is covered by {}", id, cover->Path())
                               : fmt::format("area {}'s padlock is not on the screen", id));
    }
    driver.Tap(*button);
    if (!Global::DataMgr().IsAreaUnlocked(CampEngine::CurrentCampType(), id)) {
        throw DriveError(fmt::format("area {}'s padlock took no tap", id));
    }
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

/// Where the healing orbs in flight or healing go: to a cell whose middle shows in the open part of the view, or not.
Json OrbTargets(Driver&) {
    if (!CampEngine::IsConstructed() || !CampEngine::IsInited()) return {};
    const Rect open = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
    int inSight = 0, outOfSight = 0;
    for (const auto& skill : CampEngine::Mod_SkillMgr().RunningSkills()) {
        const auto* heal = dynamic_cast<const CampSkillClarify2*>(skill.get());
        if (!heal) continue;
        for (const auto& orb : heal->Orbs()) {
            const bool isSeen = open.Contains(Vec2(orb->targetcell->DisplayPos()) + CampEngine::CellMiddle);
            ++(isSeen ? inSight : outOfSight);
        }
    }
    return Json::Object{{"inSight", inSight}, {"outOfSight", outOfSight}};
}

/// Each healing orb: its target cell, the power it still carries, its generation, whether it has begun to pour into its
/// cell, the heal that cell still waits for, and where in the window the orb shows and its cell's middle lies, in
/// pixels from the top left as taps take them.
Json Orbs(Driver&) {
    if (!CampEngine::IsConstructed() || !CampEngine::IsInited()) return {};
    Json::Array orbs;
    for (const auto& skill : CampEngine::Mod_SkillMgr().RunningSkills()) {
        const auto* heal = dynamic_cast<const CampSkillClarify2*>(skill.get());
        if (!heal) continue;
        for (const auto& orb : heal->Orbs()) {
            const CampCell& target = *orb->targetcell;
            Json::Array orbJson{target.PosX(),       target.PosY(),
                                orb->remainedamount, orb->OrbSplitCnt,
                                orb->requiredsplit,  target.RequiredHealCnt() - target.CurrentHealCnt()};
            if (orb->effectcontainer) {
                const float height = World::Current().ScreenSize().y;
                const Vec2 at = CampEngine::WorldCamera().WorldToScreen(Vec2(orb->effectcontainer.Object().Position()));
                const Vec2 aim =
                    CampEngine::WorldCamera().WorldToScreen(Vec2(target.DisplayPos()) + CampEngine::CellMiddle);
                orbJson.insert(orbJson.end(), {std::round(at.x), std::round(height - at.y), std::round(aim.x),
                                               std::round(height - aim.y)});
            }
            orbs.push_back(std::move(orbJson));
        }
    }
    return orbs;
}

/// How many healing orbs pour into their cells from beside them, further from the cell's middle than their circle
/// reaches.
Json OrbsBeside(Driver&) {
    if (!CampEngine::IsConstructed() || !CampEngine::IsInited()) return {};
    constexpr float CircleReach = 30;
    int beside = 0;
    for (const auto& skill : CampEngine::Mod_SkillMgr().RunningSkills()) {
        const auto* heal = dynamic_cast<const CampSkillClarify2*>(skill.get());
        if (!heal) continue;
        for (const auto& orb : heal->Orbs()) {
            if (!orb->requiredsplit || !orb->effectcontainer) continue;
            const Vec2 middle = Vec2(orb->targetcell->DisplayPos()) + CampEngine::CellMiddle;
            beside += glm::distance(Vec2(orb->effectcontainer.Object().Position()), middle) > CircleReach;
        }
    }
    return beside;
}

/// The heal that the open dead land still waits for.
Json HealNeeded(Driver&) {
    const CampBase* camp = CurrentCamp();
    if (!camp) return {};
    int needed = 0;
    for (const CampCell* cell : camp->FineDeathUnlockedCell()) {
        if (!cell->IsCompleteDead()) needed += cell->RequiredHealCnt() - cell->CurrentHealCnt();
    }
    return needed;
}

/// How tall the letters of the gain that rises over the board stand on the screen, in window pixels, as a "+4" over
/// a coin just tapped; null while none shows.
Json GainPixels(Driver&) {
    if (!CampEngine::IsInited()) return {};
    const Handle<Widget> amount = WidgetSearch::FindVisible("textAmount");
    const Handle<Label> label = amount ? amount->Object().GetComponent<Label>() : nullptr;
    if (!label) return {};
    const float pixelsPerUnit = CampEngine::WorldCamera().WorldToScreenMapping().xAxis.x;
    return static_cast<int>(std::lround(WidgetSearch::ShownPixelSize(*label) * pixelsPerUnit));
}

const Register<Command> OpenAreaCommand(
    "open-area", {"N",
                  "open an area of the camp: in the main camp, tap its padlock (set up: the padlock shows even while "
                  "the power falls short, and the camera moves over it); elsewhere and for area 0, set up: open it "
                  "at once",
                  OpenArea});
const Register<Command> ThrowOrbsCommand("throw-orbs",
                                         {"X Y POWER SPLIT", "throw healing orbs from a cell", ThrowOrbs});
const Register<Command> HealCellCommand("heal-cell", {"X Y", "set up: heal one dead cell at once", HealCell});
const Register<Command> LookAtCellCommand("look-at-cell",
                                          {"X Y SIZE", "put the camera over a cell, at a zoom", LookAtCell});
const Register<Command> AnnounceCommand("announce", {"N", "play the announcement of this kind", Announce});
const Register<StateKey> GainPixelsKey("gainPixels", {GainPixels});
const Register<StateKey> SkillsRunningKey("skillsRunning", {SkillsRunning});
const Register<StateKey> SkillsKey("skills", {Skills});
const Register<StateKey> HealNeededKey("healNeeded", {HealNeeded});
const Register<StateKey> OrbsKey("orbs", {Orbs});
const Register<StateKey> OrbsBesideKey("orbsBeside", {OrbsBeside});
const Register<StateKey> OrbTargetsKey("orbTargets", {OrbTargets});

}  // namespace
