#include <algorithm>
#include <cmath>
#include <optional>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/HudBands.h"
#include "board/engine/lobby/ShownBoardWidgets.h"
#include "board/extras/missions/Module_missionAngel.h"
#include "board/objects/CampObjectBase.h"
#include "core/pools/CampPoolItemContainer.h"
#include "driver/Driver.h"
#include "driver/commands/CellPoints.h"
#include "driver/commands/Lessons.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "tutorial/ModuleTutorialManager.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/dialogue/PopupDialogue.h"
#include "ui/hud/GivesWayToBubbles.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr float HandInSightAlpha = 0.5f;

Json Cell(Vec2Int cell) {
    return Json::Array{cell.x, cell.y};
}

/// The cells of the step, with those whose objects it lights, whose middle or corners lie under a widget or off the
/// screen, as a player would miss them.
Json HiddenCells(const TutorialAnimationController& step) {
    auto cells =
        step.IsJustDim() ? step.LitCells() : TutorialAnimationController::Cells{step.MoveCell(), step.TargetCell()};
    for (const Vec2Int lit : step.LitObjectCells()) {
        if (std::ranges::count(cells, lit) == 0) cells.push_back(lit);
    }
    const Vec2 origin(CampEngine::CellPositionToWorldPosition({0, 0}));
    const Vec2 alongX = Vec2(CampEngine::CellPositionToWorldPosition({1, 0})) - origin;
    const Vec2 alongY = Vec2(CampEngine::CellPositionToWorldPosition({0, 1})) - origin;
    // A little inside each corner, where the lit outline is still plain to see.
    constexpr float Inside = 0.4f;
    const Vec2 corners[] = {(alongX + alongY) * Inside, -(alongX + alongY) * Inside, (alongX - alongY) * Inside,
                            (alongY - alongX) * Inside, Vec2(0)};
    Json::Array hidden;
    for (const Vec2Int cell : cells) {
        const Vec2 middle(CampEngine::CellMiddlePosition(cell));
        if (std::ranges::any_of(corners, [&](Vec2 corner) { return !OpenScreenPoint(middle + corner); })) {
            hidden.push_back(Cell(cell));
        }
    }
    return hidden;
}

/// Whether a tutorial plays, how many wait, and the move that the hand or the dim asks for.
Json Tutorial(Driver&) {
    if (!CampEngine::IsConstructed()) return nullptr;
    ModuleTutorialManager& tutorials = CampEngine::Mod_TutorialMgr();
    const TutorialAnimationController& step = tutorials.AnimationController();
    Json::Object state{{"playing", tutorials.IsTutorialPlaying()},
                       {"queued", static_cast<int>(tutorials.QueuedTutorialCount())},
                       {"guiding", step.LimitControl()}};
    if (step.LimitControl()) {
        state.emplace_back("dimOnly", step.IsJustDim());
        state.emplace_back("from", Cell(step.MoveCell()));
        state.emplace_back("to", Cell(step.TargetCell()));
        const auto shown = step.AnimationObject();
        state.emplace_back("shown", shown ? Json(shown->Object().Name()) : Json(nullptr));
        if (shown) state.emplace_back("hidden", HiddenCells(step));
        // Whether the hand itself is in plain sight, and not only the dim and the lit cells.
        const Handle<SceneObject> sprite = shown ? shown->Object().FindDescendant("hand/sprite") : nullptr;
        const Handle<SpriteRenderer> hand = sprite ? sprite->GetComponent<SpriteRenderer>() : nullptr;
        state.emplace_back("handInSight", hand && hand->IsEnabled() && hand->Alpha() >= HandInSightAlpha);
        // The cell whose ground is marked as where the drag begins.
        const Handle<TutorialHand> guide = shown ? shown->Object().GetComponentInChildren<TutorialHand>() : nullptr;
        const std::optional<Vec2Int> press = guide ? guide->PressMarkCell() : std::nullopt;
        state.emplace_back("pressAt", press ? Cell(*press) : Json(nullptr));
        // How wide of the straight line the hand swings as it carries, as a share of the carry.
        state.emplace_back("handSwing", guide ? Json(guide->CarrySwing()) : Json(nullptr));
        // The creatures that stand on a cell of the move, where they hide what the hand points at.
        int onMove = 0;
        for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
            const Vec2Int at = CampEngine::WorldPositionToCellPosition(creature->Object().Position());
            if (at == step.MoveCell() || at == step.TargetCell()) ++onMove;
        }
        state.emplace_back("creaturesOnMove", onMove);
    }
    return state;
}

/// The cells of the objects that show a mark of the lessons: an arrow over them, or a hand asking for a double tap.
Json Marks(Driver&) {
    const CampBase* camp = CampEngine::IsInited() ? CampEngine::GetCamp() : nullptr;
    if (!camp) return nullptr;
    const auto cellsOf = [camp](bool (CampObjectBase::*shows)() const) {
        Json::Array cells;
        for (const auto& object :
             camp->GetAllObjects([shows](const CampObjectBase& each) { return (each.*shows)(); })) {
            if (object->Campcell()) cells.push_back(Cell(object->Campcell()->Pos()));
        }
        return cells;
    };
    return Json::Object{{"arrows", cellsOf(&CampObjectBase::IsArrowGuideShown)},
                        {"hands", cellsOf(&CampObjectBase::IsDoubleTabGuideShown)}};
}

/// The cells whose hand asking for a double tap is drawn now. One that waits for a tap that would be answered, or
/// gives way to the arrow at the view's edge, is not.
Json HandsDrawn(Driver&) {
    const CampBase* camp = CampEngine::IsInited() ? CampEngine::GetCamp() : nullptr;
    if (!camp) return nullptr;
    Json::Array cells;
    for (const auto& object : camp->GetAllObjects([](const CampObjectBase& each) {
             const Handle<SceneObject> hand = each.Pivot().FindDescendant("hand");
             return each.IsDoubleTabGuideShown() && hand && hand->IsActive();
         })) {
        if (object->Campcell()) cells.push_back(Cell(object->Campcell()->Pos()));
    }
    return cells;
}

/// The cells whose arrow or hand, down to the middle of its thing, is drawn but does not show whole: partly off the
/// window, or under the HUD. A mark that gives way to the arrow at the view's edge is not drawn. The board beside a
/// side column, away from its buttons, lies in plain sight.
Json MarksOutOfSight(Driver&) {
    const CampBase* camp = CampEngine::IsInited() ? CampEngine::GetCamp() : nullptr;
    if (!camp) return nullptr;
    const HudBands::OpenView open = HudBands::OpenView::Of(CampEngine::WorldCamera());
    const auto isDrawn = [](const CampObjectBase& each, bool (CampObjectBase::*shows)() const, const char* picture) {
        const Handle<SceneObject> mark = each.Pivot().FindDescendant(picture);
        return (each.*shows)() && (!mark || mark->IsActive());
    };
    const auto isArrowDrawn = [&](const CampObjectBase& each) {
        return isDrawn(each, &CampObjectBase::IsArrowGuideShown, "arrow");
    };
    Json::Array cells;
    for (const auto& object : camp->GetAllObjects([&](const CampObjectBase& each) {
             return isArrowDrawn(each) || isDrawn(each, &CampObjectBase::IsDoubleTabGuideShown, "hand");
         })) {
        const Rect mark = object->ReachOfGuide(/*isArrow=*/isArrowDrawn(*object));
        if (object->Campcell() && !open.Contains(mark)) {
            cells.push_back(Cell(object->Campcell()->Pos()));
        }
    }
    return cells;
}

using Quillmara::UI::Dialogue::PopupDialogue;

/// The dialogue popup while a conversation plays in it.
Handle<PopupDialogue> Talking() {
    const auto popup =
        PopupManager::Registered() ? PopupManager::Instance().Get<PopupDialogue>(E_Resource::Popup_Dialogue) : nullptr;
    return popup && popup->IsPlaying() ? popup : nullptr;
}

/// The page of the conversation on screen, from 1; null when none plays.
Json Dialogue(Driver&) {
    const auto popup = Talking();
    return popup ? Json(popup->CurrentIndex() + 1) : Json(nullptr);
}

/// Which conversation plays; null when none does.
Json Conversation(Driver&) {
    const auto popup = Talking();
    return popup ? Json(EnumName(popup->CurrentType())) : Json(nullptr);
}

/// Taps the middle of the mission angel, where she shows, or of the light where she is to come down; or the point of
/// her figure this far from her feet, in the world's units (her halo stands some 200 over them).
void TapAngel(Driver& driver, Arguments& arguments) {
    const Handle<Module_missionAngel> angel = CampEngine::IsInited() ? CampEngine::MissionAngel() : nullptr;
    const Handle<SceneObject> herald = CampEngine::IsInited() ? CampEngine::AngelHerald() : nullptr;
    Handle<SceneObject> at;
    if (angel && angel->IsActive()) {
        at = Handle<SceneObject>(angel->Object());
    } else if (herald && herald->IsActive()) {
        at = herald;
    } else {
        throw DriveError("the angel does not show");
    }
    Vec2 point{0, 110};
    if (!arguments.IsEmpty()) {
        point.x = static_cast<float>(arguments.Number());
        point.y = static_cast<float>(arguments.Number());
    }
    driver.Tap(CampEngine::WorldCamera().WorldToScreen(Vec2(at->Position()) + point));
}

/// The hand's item, while it shows a move.
Handle<SceneObject> ShownHand() {
    const auto shown =
        CampEngine::IsInited() ? CampEngine::Mod_TutorialMgr().AnimationController().AnimationObject() : nullptr;
    const Handle<SceneObject> target = shown ? shown->Object().Find("target") : nullptr;
    return target && target->IsActive() ? Handle<SceneObject>(shown->Object()) : nullptr;
}

}  // namespace

std::optional<std::pair<Vec2Int, Vec2Int>> ShownHandMove() {
    const Handle<SceneObject> hand = ShownHand();
    const Handle<TutorialHand> shown = hand ? hand->GetComponentInChildren<TutorialHand>() : nullptr;
    if (!shown) return std::nullopt;
    return shown->ShownMove();
}

namespace {

/// Makes the move that the lesson's hand shows: from where the hand presses to the cell that it points at. It gives
/// the hand a moment to come, as a player would.
void FollowHand(Driver& driver, Arguments&) {
    constexpr double PatienceSeconds = 2;
    if (!driver.WaitUntil([] { return static_cast<bool>(ShownHand()); }, PatienceSeconds)) {
        throw DriveError("no hand shows");
    }
    // Let it settle where it presses.
    driver.Wait(0.2);
    const auto move = ShownHandMove();
    if (!move) throw DriveError("the hand went away");
    driver.Drag(CellPoint(move->first), CellPoint(move->second));
}

const Register<Command> FollowHandCommand("follow-hand",
                                          {"", "make the move that the lesson's hand shows", FollowHand});
const Register<Command> TapAngelCommand(
    "tap-angel",
    {"[DX DY]", "tap the mission angel where she shows or is to come down; or this far from her feet", TapAngel});
const Register<StateKey> TutorialKey("tutorial", {Tutorial});
const Register<StateKey> MarksKey("marks", {Marks});
const Register<StateKey> MarksOutOfSightKey("marksOutOfSight", {MarksOutOfSight});
const Register<StateKey> HandsDrawnKey("handsDrawn", {HandsDrawn});
/// How many parts of the HUD and the board give way to what lies under them. A key of its own, as it walks every
/// scene's whole tree, and the lessons' state is asked in every frame while a script waits on it.
const Register<StateKey> GivingWayKey("givingWay", {[](Driver&) -> Json {
                                          const auto widgets = World::Current().Scenes().FindAll<GivesWayToBubbles>();
                                          return static_cast<int>(std::ranges::count_if(
                                              widgets, [](const auto& widget) { return widget->IsGivingWay(); }));
                                      }});
/// Whether each part that may give way does, by its name, such as "diamondBar".
const Register<StateKey> PartsGivingWayKey("partsGivingWay", {[](Driver&) -> Json {
                                               Json::Object parts;
                                               for (const auto& widget :
                                                    World::Current().Scenes().FindAll<GivesWayToBubbles>()) {
                                                   parts.emplace_back(widget->Object().Name(), widget->IsGivingWay());
                                               }
                                               return parts;
                                           }});
/// Where the arrow at the view's edge that points the way to a hint's mark out of sight shows on the window, from the
/// top left; null while none shows.
const Register<StateKey> EdgeArrowKey("edgeArrow", {[](Driver&) -> Json {
                                          const Handle<SceneObject> arrow =
                                              CampEngine::IsInited() ? CampEngine::Mod_CampMgr().EdgeArrow() : nullptr;
                                          if (!arrow) return {};
                                          const Vec2 at =
                                              CampEngine::WorldCamera().WorldToScreen(Vec2(arrow->Position()));
                                          return Json::Array{std::lround(at.x),
                                                             std::lround(World::Current().ScreenSize().y - at.y)};
                                      }});
/// Where the pictures of the arrows that point the way from the view's edge are drawn on the window, as left, top,
/// right and bottom pixels from its top left.
std::vector<Rect> EdgeArrowsOnScreen() {
    std::vector<Rect> shown;
    if (!CampEngine::IsInited()) return shown;
    const float height = World::Current().ScreenSize().y;
    for (const Handle<SceneObject>& arrow : CampEngine::Mod_CampMgr().Arrows().Shown()) {
        const Handle<SceneObject> picture = arrow->FindDescendant("arrow");
        const Handle<SpriteRenderer> drawn = picture ? picture->GetComponent<SpriteRenderer>() : nullptr;
        const std::optional<Rect> bounds = drawn ? drawn->Bounds() : std::nullopt;
        if (!bounds) continue;
        const Vec2 low = CampEngine::WorldCamera().WorldToScreen(bounds->min);
        const Vec2 high = CampEngine::WorldCamera().WorldToScreen(bounds->max);
        shown.push_back({{std::min(low.x, high.x), height - std::max(low.y, high.y)},
                         {std::max(low.x, high.x), height - std::min(low.y, high.y)}});
    }
    return shown;
}

const Register<StateKey> EdgeArrowsKey("edgeArrows", {[](Driver&) -> Json {
                                           Json::Array rects;
                                           for (const Rect& at : EdgeArrowsOnScreen()) {
                                               rects.push_back(Json::Array{std::lround(at.min.x), std::lround(at.min.y),
                                                                           std::lround(at.max.x),
                                                                           std::lround(at.max.y)});
                                           }
                                           return rects;
                                       }});
/// How many pairs of those arrows lie over each other, and how many of them do not lie whole inside the window.
const Register<StateKey> EdgeArrowsStackedKey("edgeArrowsStacked", {[](Driver&) -> Json {
                                                  const std::vector<Rect> shown = EdgeArrowsOnScreen();
                                                  int stacked = 0;
                                                  for (std::size_t i = 0; i < shown.size(); ++i) {
                                                      for (std::size_t j = i + 1; j < shown.size(); ++j) {
                                                          if (!shown[i].Intersection(shown[j]).IsEmpty()) ++stacked;
                                                      }
                                                  }
                                                  return stacked;
                                              }});
const Register<StateKey> EdgeArrowsOffWindowKey("edgeArrowsOffWindow", {[](Driver&) -> Json {
                                                    const Vec2 window = World::Current().ScreenSize();
                                                    return static_cast<int>(std::ranges::count_if(
                                                        EdgeArrowsOnScreen(), [&](const Rect& at) {
                                                            return at.min.x < 0 || at.min.y < 0 ||
                                                                   at.max.x > window.x || at.max.y > window.y;
                                                        }));
                                                }});
/// How many of those arrows lie over a widget of the board, such as a locked area's gauge.
const Register<StateKey> EdgeArrowsOverWidgetsKey(
    "edgeArrowsOverWidgets", {[](Driver&) -> Json {
        const float height = World::Current().ScreenSize().y;
        std::vector<Rect> widgets;
        for (const Rect& area : ShownBoardWidgets::Current().Areas()) {
            const Vec2 low = CampEngine::WorldCamera().WorldToScreen(area.min);
            const Vec2 high = CampEngine::WorldCamera().WorldToScreen(area.max);
            widgets.push_back({{std::min(low.x, high.x), height - std::max(low.y, high.y)},
                               {std::max(low.x, high.x), height - std::min(low.y, high.y)}});
        }
        return static_cast<int>(std::ranges::count_if(EdgeArrowsOnScreen(), [&](const Rect& arrow) {
            return std::ranges::any_of(widgets, [&](const Rect& widget) { return widget.Overlaps(arrow); });
        }));
    }});
/// Whether an arrow from the view's edge points the way to the mission angel, or to the light where she will come.
const Register<StateKey> AngelEdgeArrowKey("angelEdgeArrow", {[](Driver&) -> Json {
                                               const Handle<Module_missionAngel> angel =
                                                   CampEngine::IsInited() ? CampEngine::MissionAngel() : nullptr;
                                               if (!angel) return false;
                                               return static_cast<bool>(
                                                   CampEngine::Mod_CampMgr().Arrows().ArrowOf(angel.Get()));
                                           }});
/// How many double-tap hands show over the board's objects.
const Register<StateKey> HandCountKey("handCount", {[](Driver& driver) -> Json {
                                          const Json marks = Marks(driver);
                                          return marks.IsNull()
                                                     ? Json()
                                                     : Json(static_cast<int>(marks["hands"].Elements().size()));
                                      }});
const Register<StateKey> DialogueKey("dialogue", {Dialogue});
const Register<StateKey> ConversationKey("conversation", {Conversation});

}  // namespace
