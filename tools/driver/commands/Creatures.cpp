#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "board/creatures/CreatureHouse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/ModuleRelic.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/HudBands.h"
#include "board/engine/lobby/ShownBoardWidgets.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ObjectSkin.h"
#include "data/specs/objects/Classification.h"
#include "driver/Driver.h"
#include "driver/commands/CellPoints.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSystem.h"
#include "save/creatures/SCreatureData.h"
#include "ui/world/ReadableOnBoard.h"

namespace {

ModuleCreatureManager& Creatures() {
    if (!CampEngine::IsInited()) throw DriveError("there is no board");
    return CampEngine::Mod_CreatureMgr();
}

Handle<RoruzeBase> CreatureArgument(Arguments& arguments) {
    const int uid = arguments.Integer();
    const Handle<RoruzeBase> creature = Creatures().TryGetCreature(uid);
    if (!creature) throw DriveError(fmt::format("there is no creature {}", uid));
    return creature;
}

/// A set-up shortcut: a creature that has worked itself tired.
void SetStamina(Driver&, Arguments& arguments) {
    const Handle<RoruzeBase> creature = CreatureArgument(arguments);
    creature->SetStamina(arguments.Integer());
}

/// Where a given creature stands: on the cell given next, or else on the open, empty cell nearest the middle of the
/// view, or on the nearest land when none is free, since a creature needs no free cell. Land is a cell whose tile
/// shows, as for the board's test of what a creature's shadow falls on; the rest of the grid is sky.
Vec3 StandingPlace(Arguments& arguments) {
    const CampBase* camp = CurrentCamp();
    if (!camp) throw DriveError("there is no board");
    if (!arguments.IsEmpty()) {
        const int x = arguments.Integer();
        const int y = arguments.Integer();
        const CampCell& cell = CellAt(x, y);
        if (!cell.IsActiveGrid()) throw DriveError(fmt::format("cell ({}, {}) is not land", x, y));
        return cell.DisplayPos();
    }
    const std::vector<CampCell*> land =
        CellsNearest(Vec2(CampEngine::WorldCamera().Object().Position()), &CampCell::IsActiveGrid);
    if (land.empty()) throw DriveError("the board has no land");
    const auto free = std::ranges::find_if(land, &CampCell::IsEmptyAndActive);
    return (free != land.end() ? *free : land.front())->DisplayPos();
}

/// A set-up shortcut: a new creature, as a shop would grant it, standing on a cell near the view.
void GiveCreature(Driver&, Arguments& arguments) {
    const int creatureID = arguments.Integer();
    ModuleCreatureManager& creatures = Creatures();
    const Vec3 place = StandingPlace(arguments);
    const Handle<RoruzeBase> creature = creatures.MakeCreatureByID(creatureID);
    if (!creature) throw DriveError(fmt::format("creature {} could not be made", creatureID));
    creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
    creature->SetPosition(place);
}

/// A set-up shortcut: a relic that is owned and worn by the creatures of its chain.
void WearRelic(Driver&, Arguments& arguments) {
    const int relicID = arguments.Integer();
    if (!CampEngine::IsInited()) throw DriveError("there is no board");
    ModuleRelic& relics = CampEngine::Mod_Relic();
    if (!Utils::IsRelic(relicID) || !relics.GetRelicData(relicID)) {
        throw DriveError(fmt::format("{} is no relic", relicID));
    }
    relics.AddRelic(relicID);
    relics.EquipRelic(relicID);
}

Json CreatureCount(Driver&) {
    return CampEngine::IsInited() ? Json(CampEngine::Mod_CreatureMgr().CountRoruze()) : Json();
}

/// Those running, well above their walking pace.
Json RunningCount(Driver&) {
    if (!CampEngine::IsInited()) return {};
    const auto creatures = CampEngine::Mod_CreatureMgr().TryGetAllCreatureList();
    return std::ranges::count_if(creatures, [](const Handle<RoruzeBase>& creature) { return creature->IsHurrying(); });
}

/// Those kicking up dust as they run, where a walk to the Spring Angel is at its quickest.
Json DustyCount(Driver&) {
    if (!CampEngine::IsInited()) return {};
    const auto creatures = CampEngine::Mod_CreatureMgr().TryGetAllCreatureList();
    return std::ranges::count_if(creatures,
                                 [](const Handle<RoruzeBase>& creature) { return creature->IsRaisingDust(); });
}

/// Those asleep in a house, not those on their way to one.
Json SleeperCount(Driver&) {
    if (!CampEngine::IsInited()) return {};
    int count = 0;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        if (creature->CurrentStateID() == RoruzeBase::STATE::SLEEP_ING) ++count;
    }
    return count;
}

/// Each creature: [uid, creature id, state, stamina, x, y].
Json CreatureList(Driver&) {
    if (!CampEngine::IsInited()) return {};
    Json::Array list;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        const Vec3 position = creature->GetPosition();
        list.emplace_back(Json::Array{creature->UID(), creature->GetCreatureData()->CreatureID,
                                      EnumName(creature->CurrentStateID()), creature->GetCurrentStemina(),
                                      static_cast<int>(position.x), static_cast<int>(position.y)});
    }
    return list;
}

/// Those that fly over the clouds or the sky, with no land under them.
Json FlyingCount(Driver&) {
    if (!CampEngine::IsInited()) return {};
    int count = 0;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        if (creature->IsFlying()) ++count;
    }
    return count;
}

/// Those standing at rest where no land holds them: over the sky, or on land closed to sink away.
Json StrandedCount(Driver&) {
    const CampBase* camp = CurrentCamp();
    if (!camp) return {};
    int count = 0;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        if (creature->CurrentStateID() != RoruzeBase::STATE::IDLE || creature->IsWalking()) continue;
        const CampCell* cell = camp->GetCell(CampEngine::WorldPositionToCellPosition(creature->Object().Position()));
        count += !cell || !cell->IsActiveGrid() || (cell->Isclosed() && !cell->IsRequiredHeal());
    }
    return count;
}

/// The cell under a point of the world where a creature can be seen standing: a shown tile of open or grey land, no
/// cloud over it; none over the sky.
const CampCell* GroundUnder(const CampBase& camp, Vec2 at) {
    const CampCell* cell = camp.GetCell(CampEngine::WorldPositionToCellPosition(Vec3(at, 0)));
    const bool isGround = cell && cell->Celldata() && cell->IsActiveGrid() && !cell->Isdisabled() &&
                          !cell->IsClouded() && !cell->IsDeactivated() && (!cell->Isclosed() || cell->IsRequiredHeal());
    return isGround ? cell : nullptr;
}

/// Those standing at rest on grey land, which is still to heal.
Json OnGreyCount(Driver&) {
    const CampBase* camp = CurrentCamp();
    if (!camp) return {};
    int count = 0;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        if (creature->CurrentStateID() != RoruzeBase::STATE::IDLE || creature->IsWalking()) continue;
        const CampCell* cell = GroundUnder(*camp, Vec2(creature->Object().Position()));
        count += cell && cell->IsRequiredHeal();
    }
    return count;
}

/// Those standing at rest on land with a foot over the sky or a cloud, at the land's edge, or with the shadow in front
/// of their feet over it, on the land's front rim.
Json AtTheEdgeCount(Driver&) {
    const CampBase* camp = CurrentCamp();
    if (!camp) return {};
    int count = 0;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        if (creature->CurrentStateID() != RoruzeBase::STATE::IDLE || creature->IsWalking()) continue;
        const Vec2 feet(creature->Object().Position());
        count += GroundUnder(*camp, feet) &&
                 (!GroundUnder(*camp, feet - Vec2(20, 0)) || !GroundUnder(*camp, feet + Vec2(20, 0)) ||
                  !GroundUnder(*camp, feet - Vec2(0, 15)));
    }
    return count;
}

/// Those standing at rest where the cloud over closed land beside is drawn over them.
Json UnderCloudCount(Driver&) {
    if (!CampEngine::IsInited()) return {};
    int count = 0;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        if (creature->CurrentStateID() != RoruzeBase::STATE::IDLE || creature->IsWalking()) continue;
        count += creature->IsUnderACloud();
    }
    return count;
}

/// Those standing at rest where a bubble at rest covers them.
Json UnderBubbleCount(Driver&) {
    if (!CampEngine::IsInited()) return {};
    int count = 0;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        if (creature->CurrentStateID() != RoruzeBase::STATE::IDLE || creature->IsWalking()) continue;
        count += creature->IsUnderABubble();
    }
    return count;
}

/// What each creature is doing, such as ROAMING or HARVEST_ING.
Json CreatureStates(Driver&) {
    if (!CampEngine::IsInited()) return {};
    Json::Array states;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        states.emplace_back(EnumName(creature->CurrentStateID()));
    }
    return states;
}

/// Where each creature stands: [state, ground, covered]. The ground is "land" over an open cell, "dead" over one that
/// is still dead or locked, "off" over the clouds or the sky; covered is whether a widget that takes the touch lies
/// over its middle.
Json CreatureGround(Driver&) {
    const CampBase* camp = CurrentCamp();
    if (!camp) return {};
    Json::Array list;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        const Vec3 at = creature->Object().Position();
        const CampCell* cell = camp->GetCell(CampEngine::WorldPositionToCellPosition(at));
        const char* ground = !cell || !cell->IsActiveGrid() ? "off" : cell->IsLocked() ? "dead" : "land";
        const Vec2 middle = Vec2(at) + Vec2(0, 50);
        const bool covered =
            static_cast<bool>(WidgetSystem::Current().HitTest(CampEngine::WorldCamera().WorldToScreen(middle)));
        list.emplace_back(Json::Array{EnumName(creature->CurrentStateID()), ground, covered});
    }
    return list;
}

/// The creatures at rest whose body and the picture of a thing on their cell or one beside it overlap, so that one
/// hides the other.
Json HidingCount(Driver&) {
    const CampBase* camp = CurrentCamp();
    if (!camp) return {};
    int count = 0;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        if (creature->CurrentStateID() != RoruzeBase::STATE::IDLE) continue;
        const Rect body = creature->BodyArea();
        const Vec2Int at = CampEngine::WorldPositionToCellPosition(creature->Object().Position());
        bool isHiding = false;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const CampCell* cell = camp->GetCell(at + Vec2Int(dx, dy));
                const Handle<CampObjectBase> thing = cell ? cell->Campobject() : nullptr;
                const Handle<ObjectSkin> skin = thing ? thing->NewSkin() : nullptr;
                if (!skin) continue;
                for (const Handle<SpriteRenderer>& renderer : skin->TryGetAllSpriteRenderers()) {
                    const std::optional<Rect> drawn =
                        renderer && renderer->IsEnabled() ? renderer->Bounds() : std::nullopt;
                    isHiding = isHiding || (drawn && drawn->Overlaps(body));
                }
            }
        }
        count += isHiding;
    }
    return count;
}

/// The creatures at rest, or waiting by the angel, that the HUD's bands or the board's widgets hide some of, in the
/// view as it is.
Json UnderHudCount(Driver&) {
    if (!CampEngine::IsInited() || !Camera::Main()) return {};
    const Rect view = Camera::Main()->ViewRect();
    const Rect open = HudBands::OpenPartOf(view);
    const std::vector<Rect>& widgets = ShownBoardWidgets::Current().Areas();
    int count = 0;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        const RoruzeBase::STATE state = creature->CurrentStateID();
        const bool isByTheAngel = state == RoruzeBase::STATE::MOVE_TO_ANGEL && !creature->IsWalking();
        if (state != RoruzeBase::STATE::IDLE && !isByTheAngel) continue;
        const Rect body = creature->BodyArea();
        const bool isUnderBand = body.Overlaps(view) && body.Intersection(open) != body;
        count += isUnderBand || std::ranges::any_of(widgets, [&](const Rect& area) { return area.Overlaps(body); });
    }
    return count;
}

/// The creatures awake and shown that the player sees whole, in the open part of the view.
Json InViewCount(Driver&) {
    if (!CampEngine::IsInited() || !Camera::Main()) return {};
    const Rect open = HudBands::OpenPartOf(Camera::Main()->ViewRect());
    int count = 0;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        const Handle<CreatureSkin> skin = creature->Skin();
        if (!creature->IsAwakeState() || !skin || !skin->Object().IsActiveSelf()) continue;
        const Rect body = creature->BodyArea();
        count += body.Intersection(open) == body;
    }
    return count;
}

/// The harvests that creatures hold and have not put on a cell: they are saved, and the quit puts them down.
Json CarriedCount(Driver&) {
    if (!CampEngine::IsInited()) return {};
    int count = 0;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        const Handle<CampObjectBase> carried = creature->CarriedResult();
        if (carried && !carried->IsAssignedToCell()) ++count;
    }
    return count;
}

/// Taps with the pointer the middle of the picture of what a creature carries to its drop cell.
void TapCarried(Driver& driver, Arguments&) {
    for (const Handle<RoruzeBase>& creature : Creatures().TryGetAllCreatureList()) {
        const Handle<CampObjectBase> carried = creature->CarriedResult();
        const Handle<ObjectSkin> skin = carried && !carried->IsAssignedToCell() ? carried->NewSkin() : nullptr;
        const Handle<SpriteRenderer> picture = skin ? skin->GetSpriteRenderer() : nullptr;
        if (const std::optional<Rect> drawn = picture ? picture->Bounds() : std::nullopt) {
            driver.Tap(CampEngine::WorldCamera().WorldToScreen(drawn->Centre()));
            return;
        }
    }
    throw DriveError("no creature carries anything");
}

/// How many creatures at rest stand over a thing that wears an arrow, or under the arrow or its name.
Json OnMarksCount(Driver&) {
    if (!CampEngine::IsInited()) return {};
    int count = 0;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        const bool isAtRest = creature->CurrentStateID() == RoruzeBase::STATE::IDLE && !creature->IsWalking();
        count += isAtRest && creature->IsOnAMarkedThing();
    }
    return count;
}

/// Each house: [x, y, sleepers, waiting, seconds left to its current sleeper].
Json HouseList(Driver&) {
    const CampBase* camp = CurrentCamp();
    if (!camp) return {};
    Json::Array list;
    for (const Handle<CreatureHouse>& house : camp->TryGetAllCreatureHouse()) {
        const CampCell* cell = house->Campcell();
        list.emplace_back(Json::Array{
            cell ? cell->PosX() : -1, cell ? cell->PosY() : -1, house->InSleepingCount(), house->InWatingCount(),
            house->InSleepingCount() > 0 ? static_cast<int>(house->SleepingInfos().back().remainSec) : 0});
    }
    return list;
}

/// Each shown clock over a house with a sleeper, by the house's cell "x,y": what `read` makes of the clock, given the
/// house too.
template <typename Read>
Json EachNapClock(const Read& read) {
    const CampBase* camp = CurrentCamp();
    if (!camp) return {};
    Json::Object clocks;
    for (const Handle<CreatureHouse>& house : camp->TryGetAllCreatureHouse()) {
        const CampCell* cell = house->Campcell();
        if (!cell || house->InSleepingCount() == 0) continue;
        for (const Handle<ReadableOnBoard>& clock : house->Object().GetComponentsInChildren<ReadableOnBoard>()) {
            if (clock->Object().IsActive()) {
                clocks.emplace_back(fmt::format("{},{}", cell->PosX(), cell->PosY()), read(*house, *clock));
            }
        }
    }
    return clocks;
}

/// How much shows of the clock over each house with a sleeper, in hundredths: it thins where it lies over what the
/// player is to see behind it.
Json NapClocks(Driver&) {
    return EachNapClock([](CreatureHouse&, const ReadableOnBoard& clock) {
        return static_cast<int>(std::lround(clock.Alpha() * 100));
    });
}

/// For the clock over each house with a sleeper: how far its panel stands aside from where the house put it, in
/// hundredths of the panel's width, and where its tail points: "house" while the tail shows under the panel with its
/// middle over the house's picture, "none" while no tail shows, else "elsewhere".
Json NapPanels(Driver&) {
    return EachNapClock([](CreatureHouse& house, const ReadableOnBoard& clock) -> Json {
        const Handle<SpriteRenderer> picture = house.NewSkin() ? house.NewSkin()->GetSpriteRenderer() : nullptr;
        const std::optional<Rect> drawn = picture ? picture->Bounds() : std::nullopt;
        SceneObject& panel = clock.Object();
        const Rect plate = Widget::Of(panel).WorldRect();
        const Handle<SceneObject> tail = panel.Find("tail");
        const std::optional<Rect> tailShown =
            tail && tail->IsActive() ? std::optional(Widget::Of(*tail).WorldRect()) : std::nullopt;
        const bool isAtHouse = tailShown && drawn && tailShown->Centre().y < plate.min.y &&
                               tailShown->Centre().x >= drawn->min.x && tailShown->Centre().x <= drawn->max.x;
        return Json::Object{{"aside", static_cast<int>(std::lround(clock.SteppedAside() * 100))},
                            {"alpha", static_cast<int>(std::lround(clock.Alpha() * 100))},
                            {"tail", !tailShown  ? "none"
                                     : isAtHouse ? "house"
                                                 : "elsewhere"}};
    });
}

const Register<Command> TapCarriedCommand("tap-carried",
                                          {"", "tap what a creature carries where it shows", TapCarried});
const Register<Command> StaminaCommand("stamina", {"UID N", "set up: give a creature this much stamina", SetStamina});
const Register<Command> GiveCreatureCommand(
    "give-creature",
    {"ID [X Y]",
     "set up: a new creature, as a shop grants it, on land cell X Y or else on a free cell near the view's middle",
     GiveCreature});
const Register<Command> RelicCommand("relic",
                                     {"ID", "set up: own a relic, worn by the creatures of its chain", WearRelic});
const Register<StateKey> CreatureCountKey("creatures", {CreatureCount});
const Register<StateKey> SleepersKey("sleepers", {SleeperCount});
const Register<StateKey> NapPanelsKey("napPanels", {NapPanels});
const Register<StateKey> RunningKey("creaturesRunning", {RunningCount});
const Register<StateKey> DustyKey("creaturesRaisingDust", {DustyCount});
const Register<StateKey> FlyingKey("flyingCreatures", {FlyingCount});
const Register<StateKey> StrandedKey("strandedCreatures", {StrandedCount});
const Register<StateKey> OnGreyKey("creaturesOnGrey", {OnGreyCount});
const Register<StateKey> AtTheEdgeKey("creaturesAtTheEdge", {AtTheEdgeCount});
const Register<StateKey> InViewKey("creaturesInView", {InViewCount});
const Register<StateKey> UnderCloudKey("creaturesUnderClouds", {UnderCloudCount});
const Register<StateKey> UnderBubbleKey("creaturesUnderBubbles", {UnderBubbleCount});
const Register<StateKey> CreaturesKey("creatureList", {CreatureList});
const Register<StateKey> HousesKey("houses", {HouseList});
const Register<StateKey> NapClocksKey("napClocks", {NapClocks});
const Register<StateKey> CreatureGroundKey("creatureGround", {CreatureGround});
const Register<StateKey> CreatureStatesKey("creatureStates", {CreatureStates});
const Register<StateKey> CarriedKey("carried", {CarriedCount});
const Register<StateKey> HidingKey("creaturesOverThings", {HidingCount});
const Register<StateKey> UnderHudKey("creaturesUnderHud", {UnderHudCount});
const Register<StateKey> OnMarksKey("creaturesOnMarks", {OnMarksCount});

}  // namespace
