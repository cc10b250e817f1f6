#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/HudBands.h"
#include "board/engine/lobby/ShownBoardWidgets.h"
#include "board/engine/merge/MergeGuide.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "data/specs/objects/ObjectSpec.h"
#include "driver/Driver.h"
#include "driver/commands/CellPoints.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetSystem.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"
#include "save/containers/MPKeyValuePair.h"
#include "tutorial/ModuleTutorialManager.h"

namespace {

Vec2 CellArgument(Arguments& arguments) {
    const int x = arguments.Integer();
    return CellPoint(x, arguments.Integer());
}

void TapCell(Driver& driver, Arguments& arguments) {
    driver.Tap(CellArgument(arguments));
}

/// One step of a drag aimed at cells, so that a script can look at the board while the finger is held.
template <FingerEvent::Action Action>
void PointerAtCell(Driver& driver, Arguments& arguments) {
    driver.Send(FingerEvent{Action, CellArgument(arguments)});
}

/// Taps the cell of the object of an id nearest the view's middle, wherever the game's course has put it.
void TapObject(Driver& driver, Arguments& arguments) {
    const int objectID = arguments.Integer();
    const CampBase* camp = CurrentCamp();
    if (!camp) throw DriveError("no camp is shown");
    const Vec2 middle(CampEngine::WorldCamera().Object().Position());
    const CampCell* nearest = nullptr;
    for (const CampCell* cell : camp->Cells()) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        if (!object || object->ObjectID() != objectID || object->Campcell() != cell) continue;
        if (!nearest ||
            glm::distance(Vec2(cell->DisplayPos()), middle) < glm::distance(Vec2(nearest->DisplayPos()), middle)) {
            nearest = cell;
        }
    }
    if (!nearest) throw DriveError(fmt::format("no object {} stands on the board", objectID));
    driver.Tap(CellPoint(nearest->PosX(), nearest->PosY()));
}

void DragCell(Driver& driver, Arguments& arguments) {
    const Vec2 from = CellArgument(arguments);
    const Vec2 to = CellArgument(arguments);
    arguments.IsEmpty() ? driver.Drag(from, to) : driver.Drag(from, to, arguments.Seconds());
}

void ExpectCell(Driver&, Arguments& arguments) {
    const int x = arguments.Integer();
    const int y = arguments.Integer();
    const int expected = arguments.Integer();
    const Handle<CampObjectBase>& object = CellAt(x, y).Campobject();
    const int actual = object ? object->ObjectID() : 0;
    if (actual != expected) throw DriveError(fmt::format("cell ({}, {}) holds {}", x, y, actual));
}

/// A set-up shortcut: a new object on an open, empty cell.
void PutObject(Driver&, Arguments& arguments) {
    const int x = arguments.Integer();
    const int y = arguments.Integer();
    const int objectID = arguments.Integer();
    // A quest statue draws a quest of its own unless it is given one, as a merge gives the statue of a set quest.
    const int questID = arguments.IsEmpty() ? 0 : arguments.Integer();
    CampCell& cell = CellAt(x, y);
    if (!cell.IsEmptyAndActive()) throw DriveError(fmt::format("cell ({}, {}) is not open and empty", x, y));
    const Handle<CampObjectBase> object = CampEngine::Mod_ObjectFct().Make(objectID, 0, questID);
    if (!object || !CampEngine::TrySetObjectToCellBubblingGuranteed(*object, &cell, eAttachType::TEST)) {
        throw DriveError(fmt::format("object {} could not be put there", objectID));
    }
}

/// A set-up shortcut: a cell made open and empty, for a play that needs it so whatever came there before: its object
/// leaves the board for good, and its dead land is healed.
void ClearCell(Driver&, Arguments& arguments) {
    const int x = arguments.Integer();
    const int y = arguments.Integer();
    CampCell& cell = CellAt(x, y);
    if (const Handle<CampObjectBase> object = cell.Campobject()) object->Terminate();
    if (cell.IsRequiredHeal()) cell.ClarifyBySkill(cell.RequiredHealCnt() - cell.CurrentHealCnt());
}

/// A set-up shortcut: a new object on every open, empty cell of the board, which leaves it full.
void FillBoard(Driver&, Arguments& arguments) {
    const int objectID = arguments.Integer();
    const CampBase* camp = CurrentCamp();
    if (!camp) throw DriveError("the board is not built");
    for (CampCell* cell : camp->Cells()) {
        if (!cell->IsEmptyAndActive()) continue;
        if (!CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(cell, objectID, eAttachType::TEST)) {
            throw DriveError(
                fmt::format("object {} could not be put on ({}, {})", objectID, cell->PosX(), cell->PosY()));
        }
    }
}

/// A set-up shortcut: a new mysterious seal around an object or a creature, on an open, empty cell.
void PutSeal(Driver&, Arguments& arguments) {
    const int x = arguments.Integer();
    const int y = arguments.Integer();
    const int contents = arguments.Integer();
    CampCell& cell = CellAt(x, y);
    if (!cell.IsEmptyAndActive()) throw DriveError(fmt::format("cell ({}, {}) is not open and empty", x, y));
    const Handle<CampObjectBase> seal = CampEngine::TryCreateMysteriousSeal(contents);
    if (!seal || !seal->TryAttachToActiveCampCellOnly(&cell, eAttachType::TEST)) {
        throw DriveError(fmt::format("no seal around {} could be put there", contents));
    }
    seal->RefreshPosition();
}

/// A set-up shortcut: a value of the saved key-value store, such as a player's option.
void SetKeyValue(Driver&, Arguments& arguments) {
    const std::string key = arguments.Word();
    Global::DataMgr().KeyValuePair()->SetValue(key, arguments.Word());
}

/// A set-up shortcut for scripts about something else: every lesson counts as played, so none holds the board. A new
/// player's HUD holds back the currencies and some buttons until a first merge: after this they come with
/// the next merge or a relaunch.
/// The lessons named after it are left to be played, so that a script can reach one of them straight away.
void SkipLessons(Driver&, Arguments& arguments) {
    std::vector<eTutorialType> kept;
    while (!arguments.IsEmpty()) kept.push_back(ParseEnum<eTutorialType>(arguments.Word()));
    for (const eTutorialType lesson : EnumValues<eTutorialType>()) {
        if (std::ranges::find(kept, lesson) == kept.end()) CampEngine::Mod_TutorialMgr().CheckAndSetDone(lesson);
    }
}

Json EngineState(Driver&) {
    return CampEngine::IsConstructed() ? Json(EnumName(CampEngine::EngineState())) : Json();
}

/// How many matches show, while a drag lasts, that they join the drop.
Json MergeGuides(Driver&) {
    const auto guides = World::Current().Scenes().FindAll<MergeGuide>();
    return static_cast<double>(
        std::ranges::count_if(guides, [](const auto& guide) { return guide->Object().IsActive(); }));
}

/// Whether the thing held in a drag is drawn where the view shows it, clear of the bars; null without a drag.
Json HeldInSight(Driver&) {
    if (!CampEngine::IsConstructed() || CampEngine::EngineState() != eEngineState::HOVERINGOBJECT) return {};
    const Handle<CampObjectBase> held = CampEngine::HoveringObject();
    if (!held) return {};
    const CampCell* drawnOver = CampEngine::GetNearestCampCell(held->Object().Position());
    return drawnOver && CampEngine::ShowsInTheOpen(*drawnOver);
}

Json CameraView(Driver&) {
    if (!CampEngine::IsConstructed() || !CampEngine::Mod_CameraMgr().HasCamera()) return {};
    const Camera& camera = CampEngine::WorldCamera();
    const Vec3 position = camera.Object().Position();
    return Json::Object{{"x", position.x}, {"y", position.y}, {"size", camera.OrthographicSize()}};
}

/// Each object on the board once, at its pivot cell: [x, y, id].
Json BoardObjects(Driver&) {
    const CampBase* camp = CurrentCamp();
    if (!camp) return {};
    Json::Array objects;
    for (const CampCell* cell : camp->Cells()) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        if (object && object->Campcell() == cell) {
            objects.emplace_back(Json::Array{cell->PosX(), cell->PosY(), object->ObjectID()});
        }
    }
    return objects;
}

/// The cells on which an object could be put: [x, y] each.
Json EmptyCells(Driver&) {
    const CampBase* camp = CurrentCamp();
    if (!camp) return {};
    Json::Array cells;
    for (const CampCell* cell : camp->Cells()) {
        if (cell->IsEmptyAndActive()) cells.emplace_back(Json::Array{cell->PosX(), cell->PosY()});
    }
    return cells;
}

/// The paint of each cell that is painted in another colour than the land's own, by cell: [colour, decoration].
Json PaintedCells(Driver&) {
    const CampBase* camp = CurrentCamp();
    if (!camp) return {};
    const std::string unpainted = CampCellData().CellPaint();
    Json::Object cells;
    for (const CampCell* cell : camp->Cells()) {
        const auto& record = cell->Celldata();
        if (!record || record->CellPaint() == unpainted) continue;
        cells.emplace_back(fmt::format("{},{}", cell->PosX(), cell->PosY()),
                           Json::Array{record->CellPaint(), record->CellDecoLV()});
    }
    return cells;
}

Json Selected(Driver&) {
    const Handle<CampObjectBase> selected = CampEngine::SelectedObject();
    return selected ? Json(selected->ObjectID()) : Json();
}

/// The largest share of the selected thing's picture that one of the board's shown widgets covers, widgets that it
/// carries itself included; null with nothing selected.
Json SelectedCovered(Driver&) {
    const Handle<CampObjectBase> selected = CampEngine::SelectedObject();
    const Handle<ObjectSkin> skin = selected ? selected->NewSkin() : nullptr;
    const Handle<SpriteRenderer> picture = skin ? skin->GetSpriteRenderer() : nullptr;
    const std::optional<Rect> drawn = picture ? picture->Bounds() : std::nullopt;
    if (!drawn || drawn->Size().x <= 0 || drawn->Size().y <= 0) return {};
    float most = 0;
    for (const Rect& shown : ShownBoardWidgets::Current().Areas()) {
        const Vec2 low = glm::max(shown.min, drawn->min);
        const Vec2 high = glm::min(shown.max, drawn->max);
        if (high.x <= low.x || high.y <= low.y) continue;
        most = std::max(most, (high.x - low.x) * (high.y - low.y) / (drawn->Size().x * drawn->Size().y));
    }
    return std::round(most * 100) / 100;
}

/// Where the things on the board that `counts` picks show: whole in the open part of the view, partly under the HUD's
/// bands, or off the screen; and how many a tap on their middle would not reach, a widget or a bubble taking it.
template <typename Counts>
Json Sight(Counts counts) {
    const CampBase* camp = CurrentCamp();
    if (!camp) return {};
    const Camera& camera = CampEngine::WorldCamera();
    const Rect view = camera.ViewRect();
    const Rect open = HudBands::OpenPartOf(view);
    int whole = 0, underHud = 0, offScreen = 0, untappable = 0;
    for (const CampCell* cell : camp->Cells()) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        if (!object || cell->IsClouded() || !counts(*object)) continue;
        const Handle<ObjectSkin> skin = object->NewSkin();
        const Handle<SpriteRenderer> picture = skin ? skin->GetSpriteRenderer() : nullptr;
        const std::optional<Rect> drawn = picture ? picture->Bounds() : std::nullopt;
        if (!drawn) continue;
        if (drawn->Intersection(open) == *drawn) {
            ++whole;
        } else if (drawn->Intersection(view).IsEmpty()) {
            ++offScreen;
            continue;
        } else {
            ++underHud;
        }
        const Vec2 middle = drawn->Centre();
        const bool isUnderBubble = std::ranges::any_of(
            CampEngine::Mod_FloatingObjectMgr().GetRestingBubbles(), [&](const Handle<FloatingObj>& bubble) {
                const Vec2 at(bubble->Position());
                return Rect{at + bubble->Extent().min, at + bubble->Extent().max}.Contains(middle);
            });
        untappable += isUnderBubble || WidgetSystem::Current().HitTest(camera.WorldToScreen(middle));
    }
    return Json::Object{{"whole", whole}, {"underHud", underHud}, {"offScreen", offScreen}, {"untappable", untappable}};
}

/// The Life Sparks.
Json SparkSight(Driver&) {
    return Sight([](const CampObjectBase& object) { return object.ConsumeType() == eConsumeType::ORB; });
}

/// Where in the window each Life Spark's picture shows, by its middle in pixels from the top left as taps take them,
/// with its cell.
Json SparkPlaces(Driver&) {
    const CampBase* camp = CurrentCamp();
    if (!camp) return {};
    const Camera& camera = CampEngine::WorldCamera();
    Json::Array places;
    for (const CampCell* cell : camp->Cells()) {
        const Handle<CampObjectBase>& spark = cell->Campobject();
        if (!spark || spark->ConsumeType() != eConsumeType::ORB) continue;
        const Handle<ObjectSkin> skin = spark->NewSkin();
        const Handle<SpriteRenderer> picture = skin ? skin->GetSpriteRenderer() : nullptr;
        const std::optional<Rect> drawn = picture ? picture->Bounds() : std::nullopt;
        if (!drawn) continue;
        const Vec2 at = camera.WorldToScreen(drawn->Centre());
        places.push_back(Json::Array{cell->PosX(), cell->PosY(), std::round(at.x),
                                     std::round(World::Current().ScreenSize().y - at.y)});
    }
    return places;
}

/// The fifth mission's pig eggs, which its magnet lesson gathers.
Json EggSight(Driver&) {
    constexpr int PigEggChain = 5001;
    return Sight([](const CampObjectBase& object) { return object.Spec() && object.Spec()->ChainID == PigEggChain; });
}

/// Where the open areas of the camp show, by area id: how many of their cells show the middle of their ground where
/// the HUD leaves the view open (clear of its bands and of the parts of it that show), and how many do not.
Json AreaSight(Driver&) {
    const CampBase* camp = CurrentCamp();
    if (!camp) return {};
    const HudBands::OpenView clear = HudBands::OpenView::Of(CampEngine::WorldCamera());
    std::map<int, std::pair<int, int>> areas;
    for (const CampCell* cell : camp->Cells()) {
        if (!cell->Celldata() || cell->IsClouded()) continue;
        auto& [open, hidden] = areas[cell->Areaid()];
        ++(clear.Contains(Vec2(cell->DisplayPos()) + CampEngine::CellMiddle) ? open : hidden);
    }
    Json::Object sight;
    for (const auto& [area, counts] : areas) {
        sight.emplace_back(std::to_string(area), Json::Object{{"open", counts.first}, {"hidden", counts.second}});
    }
    return sight;
}

/// How many Life Sparks stand on open land that the cloud of a locked cell beside it hides.
Json SparksUnderClouds(Driver&) {
    const CampBase* camp = CurrentCamp();
    if (!camp) return {};
    return static_cast<int>(std::ranges::count_if(camp->Cells(), [camp](const CampCell* cell) {
        const Handle<CampObjectBase>& spark = cell->Campobject();
        return spark && spark->ConsumeType() == eConsumeType::ORB && !cell->IsClouded() &&
               !camp->AreaCloudsOver(*cell).empty();
    }));
}

const Register<Command> TapCellCommand("tap-cell", {"X Y", "tap the middle of a cell of the board", TapCell});
const Register<Command> TapObjectCommand("tap-object",
                                         {"ID", "tap the cell of the object of ID nearest the view's middle",
                                          TapObject});
const Register<Command> PressCellCommand("press-cell", {"X Y", "put the pointer down on a cell and keep it there",
                                                        PointerAtCell<FingerEvent::Action::Press>});
const Register<Command> MoveCellCommand("move-cell", {"X Y", "move the held pointer to a cell",
                                                      PointerAtCell<FingerEvent::Action::Move>});
const Register<Command> ReleaseCellCommand("release-cell", {"X Y", "lift the pointer over a cell",
                                                            PointerAtCell<FingerEvent::Action::Release>});
const Register<Command> DragCellCommand("drag-cell", {"X Y X Y [S]", "drag from one cell to another", DragCell});
const Register<Command> ExpectCellCommand("expect-cell",
                                          {"X Y ID", "assert the object on a cell; 0 for none", ExpectCell});
const Register<Command> PutCommand("put", {"X Y ID [QUEST]",
                                           "set up: put a new object on an open, empty cell; a quest statue with that "
                                           "quest",
                                           PutObject});
const Register<Command> ClearCommand("clear-cell",
                                     {"X Y", "set up: make a cell open and empty, whatever stands on it", ClearCell});
const Register<Command> FillCommand("fill", {"ID", "set up: put a new object on every open, empty cell", FillBoard});
const Register<Command> PutSealCommand("put-seal",
                                       {"X Y ID", "set up: put a new mysterious seal holding ID on a cell", PutSeal});
const Register<Command> SetValueCommand("set-value", {"KEY VALUE", "set up: store a value in the saved key-value store",
                                                      SetKeyValue});
const Register<Command> SkipLessonsCommand("skip-lessons",
                                           {"[LESSON...]", "set up: mark every lesson but those named as played",
                                            SkipLessons});
const Register<StateKey> EngineStateKey("engineState", {EngineState});
const Register<StateKey> CameraKey("camera", {CameraView});
const Register<StateKey> HeldInSightKey("heldInSight", {HeldInSight});
const Register<StateKey> MergeGuidesKey("mergeGuides", {MergeGuides});
const Register<StateKey> SelectedKey("selected", {Selected});
const Register<StateKey> SelectedCoveredKey("selectedCovered", {SelectedCovered});
const Register<StateKey> BoardKey("board", {BoardObjects});
const Register<StateKey> EmptyCellsKey("emptyCells", {EmptyCells});
const Register<StateKey> SparkSightKey("sparkSight", {SparkSight});
const Register<StateKey> AreaSightKey("areaSight", {AreaSight});
const Register<StateKey> SparkPlacesKey("sparkPlaces", {SparkPlaces});
const Register<StateKey> EggSightKey("eggSight", {EggSight});
const Register<StateKey> SparksUnderCloudsKey("sparksUnderClouds", {SparksUnderClouds});
const Register<StateKey> PaintedCellsKey("paint", {PaintedCells});

}  // namespace
