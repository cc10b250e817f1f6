#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/HudBands.h"
#include "board/engine/lobby/ShownBoardWidgets.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/LandingRules.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "core/Global.h"
#include "driver/Driver.h"
#include "driver/commands/CellPoints.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSystem.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"
#include "save/objects/MPFloatingObj.h"
#include "save/objects/SCampObjectData.h"
#include "save/objects/SFloatingData.h"
#include "ui/world/ReadableOnBoard.h"

namespace {

ModuleFloatingObjectManager& Floating() {
    if (!CampEngine::IsInited()) throw DriveError("there is no board");
    return CampEngine::Mod_FloatingObjectMgr();
}

/// Wraps new objects into bubbles over the middle of the view, as if they had found no cell.
void MakeBubble(Driver&, Arguments& arguments) {
    const int objectID = arguments.Integer();
    const int count = arguments.Integer();
    auto& floating = Floating();
    CampEngine::Objects objects;
    for (int i = 0; i < count; ++i) {
        const auto object = CampEngine::Mod_ObjectFct().Make(objectID);
        if (!object) throw DriveError(fmt::format("object {} cannot be made", objectID));
        objects.push_back(object);
    }
    floating.SpawnExceptionMakeBubbles(objects, CampEngine::WorldCamera().Object().Position(), 150);
}

/// Wraps a new object into a bubble resting over the middle of a cell, as one left there by an earlier clear.
void MakeBubbleOverCell(Driver&, Arguments& arguments) {
    const int objectID = arguments.Integer();
    const int x = arguments.Integer();
    const int y = arguments.Integer();
    const auto object = CampEngine::Mod_ObjectFct().Make(objectID);
    if (!object) throw DriveError(fmt::format("object {} cannot be made", objectID));
    Floating().SpawnExceptionMakeBubble(object, 0, CampEngine::CellMiddlePosition({x, y}));
}

/// Puts the latest floating object over the middle of a cell, or this many window pixels from it, as one drifting by is
/// for a moment, without letting it settle there.
void DriftLatestFloatingOver(Driver&, Arguments& arguments) {
    const int x = arguments.Integer();
    const int y = arguments.Integer();
    Vec2 by(0);
    if (!arguments.IsEmpty()) {
        by.x = static_cast<float>(arguments.Number());
        by.y = static_cast<float>(arguments.Number());
    }
    const auto& list = Floating().FloatingObjs();
    if (list.empty() || !list.back()) throw DriveError("nothing floats");
    const Camera& camera = CampEngine::WorldCamera();
    const Vec2 middle(CampEngine::CellMiddlePosition({x, y}));
    // Window pixels count down from the top; the camera's screen up from the bottom.
    const Vec2 onScreen = camera.WorldToScreen(middle) + Vec2(by.x, -by.y);
    list.back()->SetPosition(Vec3(camera.ScreenToWorld(onScreen), list.back()->Position().z));
}

/// Takes every floating object off the board, so that a script counts only what it makes.
void ClearFloating(Driver&, Arguments&) {
    auto& floating = Floating();
    for (const Handle<FloatingObj>& object : std::vector(floating.FloatingObjs())) {
        if (object) floating.RemoveFloatingObject(*object);
    }
}

/// Taps the latest floating object with the pointer, where it shows.
void TapLatestFloating(Driver& driver) {
    const auto& list = Floating().FloatingObjs();
    if (list.empty() || !list.back()) throw DriveError("nothing floats");
    driver.Tap(CampEngine::WorldCamera().WorldToScreen(Vec2(list.back()->Position())));
}

/// Taps the bubble that pulses to be picked out among the others, where it shows.
void TapPulsingFloating(Driver& driver) {
    const auto& list = Floating().FloatingObjs();
    const auto pulsing =
        std::ranges::find_if(list, [](const auto& floating) { return floating && floating->IsPulsing(); });
    if (pulsing == list.end()) throw DriveError("no bubble pulses");
    driver.Tap(CampEngine::WorldCamera().WorldToScreen(Vec2((*pulsing)->Position())));
}

/// Taps the bubbles in turn where they show, the latest first, until none is left: how many a clear leaves depends on
/// the course of play, and each must open where it was tapped.
void TapEveryBubble(Driver& driver) {
    constexpr double OpeningSeconds = 1.5;
    for (auto bubbles = Floating().GetBubbles(); !bubbles.empty(); bubbles = Floating().GetBubbles()) {
        const Handle<FloatingObj>& latest = bubbles.back();
        if (!latest) throw DriveError("a bubble is gone unopened");
        const Vec2 at = CampEngine::WorldCamera().WorldToScreen(Vec2(latest->Position()));
        driver.Tap(at);
        driver.Wait(OpeningSeconds);
        if (Floating().GetBubbles().size() >= bubbles.size()) {
            throw DriveError(fmt::format("the bubble tapped at {} {} did not open", at.x, at.y));
        }
    }
}

void TapFloating(Driver& driver, Arguments& arguments) {
    if (arguments.Accept("every")) return TapEveryBubble(driver);
    if (arguments.Accept("pulsing")) return TapPulsingFloating(driver);
    TapLatestFloating(driver);
}

/// Moves the view, as a pan by hand would, until the latest floating object shows at a window point.
void BringFloating(Driver&, Arguments& arguments) {
    const auto x = static_cast<float>(arguments.Number());
    const auto y = static_cast<float>(arguments.Number());
    const auto& list = Floating().FloatingObjs();
    if (list.empty() || !list.back()) throw DriveError("nothing floats");
    const Camera& camera = CampEngine::WorldCamera();
    // Window points count from the top; the camera's screen from the bottom.
    const Vec2 by =
        Vec2(list.back()->Position()) - camera.ScreenToWorld({x, static_cast<float>(camera.TargetSize().y) - y});
    const Vec2 at = Vec2(camera.Object().Position()) + by;
    CampEngine::SetWorldCameraModuleProperty(at.x, at.y, camera.OrthographicSize());
}

/// Gathers the bubbles equal to the first one into it, as its magnet button does.
void Magnet(Driver&, Arguments&) {
    const auto& list = Floating().FloatingObjs();
    if (list.empty() || !list.front()) throw DriveError("nothing floats");
    Floating().GatherFloatingObjects(list.front());
}

const Register<Command> MagnetCommand("magnet", {"", "stack the bubbles equal to the first into it", Magnet});
const Register<Command> BubbleCommand("bubble", {"ID N", "wrap N new objects of ID into bubbles at the view's middle",
                                                 MakeBubble});
const Register<Command> BubbleCellCommand("bubble-cell",
                                          {"ID X Y", "set up: a bubble of a new object of ID over cell X Y",
                                           MakeBubbleOverCell});
const Register<Command> DriftFloatingCommand(
    "drift-floating",
    {"X Y [DX DY]",
     "set up: the latest floating object drifts over cell X Y, or DX DY window pixels from its middle, a moment",
     DriftLatestFloatingOver});
const Register<Command> BringFloatingCommand(
    "bring-floating", {"X Y", "pan the view until the latest floating object shows at this point", BringFloating});
const Register<Command> ClearFloatingCommand("clear-floating",
                                             {"", "set up: take every floating object off the board", ClearFloating});
const Register<Command> TapFloatingCommand(
    "tap-floating",
    {"[every|pulsing]",
     "tap the latest floating object where it shows; with every, each bubble in turn until none is left; with "
     "pulsing, the one that pulses",
     TapFloating});
const Register<StateKey> BubblesKey("bubbles", {[](Driver&) -> Json {
                                        if (!CampEngine::IsInited()) return {};
                                        return static_cast<int>(
                                            CampEngine::Mod_FloatingObjectMgr().GetBubbles().size());
                                    }});
/// Whether the main camp's first land is open, and how many trees of life the camp holds on its cells and in bubbles:
/// what a start at the first mission looks at to give the sprout that the creature's lesson had still to give.
const Register<StateKey> FirstLandKey(
    "firstLand", {[](Driver&) -> Json {
        if (!CampEngine::IsInited() || !CampEngine::GetCamp()) return {};
        const auto onCells = CampEngine::GetCamp()->GetAllObjects(eChainType::TREE_OF_LIFE, 0).size();
        const auto inBubbles =
            CampEngine::Mod_FloatingObjectMgr().GetFloatingListByType(eChainType::TREE_OF_LIFE).size();
        return Json::Object{{"open", Global::DataMgr().IsAreaUnlocked(eCampType::MAIN, 0)},
                            {"trees", static_cast<int>(onCells + inBubbles)}};
    }});
/// The ids of every object held in a bubble, stacks included, in order.
/// Whether a bubble on the screen is hidden in part by a widget: its middle, or a point halfway to the edge of its
/// glass, lies under it. "hiddenBubbles" counts those at rest.
bool IsPartlyHidden(const FloatingObj& bubble) {
    constexpr float Reach = 45;
    const Vec2 points[] = {{0, 10}, {Reach, 10}, {-Reach, 10}, {0, 10 + Reach}, {0, 10 - Reach}};
    const Vec2 at(bubble.Position());
    const Vec2 screen = CampEngine::WorldCamera().WorldToScreen(at);
    if (!OpenScreenPoint(at) && !WidgetSystem::Current().HitTest(screen)) return false;  // off the screen
    return std::ranges::any_of(points, [&](Vec2 point) { return !OpenScreenPoint(at + point); });
}
const Register<StateKey> HiddenBubblesKey("hiddenBubbles", {[](Driver&) -> Json {
                                              if (!CampEngine::IsInited()) return {};
                                              return static_cast<int>(std::ranges::count_if(
                                                  Floating().GetBubbles(), [](const auto& bubble) {
                                                      return bubble && !bubble->IsFlying() && IsPartlyHidden(*bubble);
                                                  }));
                                          }});
/// The mission level at which this key first saw each bubble, held by its record so that a bubble gone is let go.
std::vector<std::pair<std::weak_ptr<SFloatingData>, int>>& LevelsFirstSeen() {
    static std::vector<std::pair<std::weak_ptr<SFloatingData>, int>> levels;
    return levels;
}
int LevelFirstSeen(const std::shared_ptr<SFloatingData>& data, int level) {
    auto& levels = LevelsFirstSeen();
    const auto known = std::ranges::find_if(
        levels, [&](const auto& entry) { return !entry.first.owner_before(data) && !data.owner_before(entry.first); });
    if (known != levels.end()) return known->second;
    levels.emplace_back(data, level);
    return level;
}
/// The bubbles that "hiddenBubbles" counts, split by when they came: "earlier" those this key already saw at an
/// earlier mission level, "thisClear" the rest. Asked at each clear's check, it tells the bubbles of the clear that
/// raised the level from those left lying from the clears before; one it first sees late counts as this clear's.
const Register<StateKey> HiddenBubblesByClearKey(
    "hiddenBubblesByClear", {[](Driver&) -> Json {
        if (!CampEngine::IsInited()) return {};
        std::erase_if(LevelsFirstSeen(), [](const auto& entry) { return entry.first.expired(); });
        const int level = Global::DataMgr().MissionLevel();
        int thisClear = 0;
        int earlier = 0;
        for (const auto& bubble : Floating().GetBubbles()) {
            if (!bubble || !bubble->Data()) continue;
            const bool isEarlier = LevelFirstSeen(bubble->Data(), level) < level;
            if (bubble->IsFlying() || !IsPartlyHidden(*bubble)) continue;
            (isEarlier ? earlier : thisClear) += 1;
        }
        return Json::Object{{"thisClear", thisClear}, {"earlier", earlier}};
    }});
/// The bubbles at rest over a creature at work on a harvest, its head and gauge included, or just come out.
const Register<StateKey> BubblesOverCreaturesKey(
    "bubblesOverCreatures", {[](Driver&) -> Json {
        if (!CampEngine::IsInited()) return {};
        using Which = ModuleFloatingObjectManager::WhichCreatures;
        std::vector<Rect> creatures = ModuleFloatingObjectManager::CreatureAreas(Which::AtWork);
        std::ranges::move(ModuleFloatingObjectManager::CreatureAreas(Which::JustOut), std::back_inserter(creatures));
        return static_cast<int>(std::ranges::count_if(Floating().GetBubbles(), [&](const auto& bubble) {
            if (!bubble || bubble->IsFlying()) return false;
            const Rect covered = ModuleFloatingObjectManager::CoveredBy(*bubble);
            return std::ranges::any_of(creatures, [&](const Rect& area) { return covered.Overlaps(area); });
        }));
    }});
/// Of the bubbles drawn over the thing that the player drags or over the outline of where it would land, how many there
/// are, and how many draw their glass at full strength over it.
const Register<StateKey> BubblesOverTheHeldKey(
    "bubblesOverTheHeld", {[](Driver&) -> Json {
        if (!CampEngine::IsInited()) return {};
        const std::vector<Rect> held = ModuleFloatingObjectManager::HeldAreas();
        int over = 0;
        int whole = 0;
        for (const Handle<FloatingObj>& bubble : Floating().GetBubbles()) {
            const std::optional<Rect> picture = bubble ? bubble->PictureBounds() : std::nullopt;
            if (!picture || std::ranges::none_of(held, [&](const Rect& area) { return area.Overlaps(*picture); }))
                continue;
            ++over;
            const auto renderers = bubble->Object().GetComponentsInChildren<SpriteRenderer>();
            whole += std::ranges::any_of(renderers, [](const Handle<SpriteRenderer>& renderer) {
                return renderer->Object().Name() == "glass" && renderer->Fade() * renderer->Alpha() >= 1;
            });
        }
        return Json::Object{{"over", over}, {"whole", whole}};
    }});
/// How many bubbles draw their glass thinner than it is.
const Register<StateKey> ThinnedBubblesKey(
    "thinnedBubbles", {[](Driver&) -> Json {
        if (!CampEngine::IsInited()) return {};
        return static_cast<int>(std::ranges::count_if(Floating().GetBubbles(), [](const Handle<FloatingObj>& bubble) {
            const auto renderers = bubble->Object().GetComponentsInChildren<SpriteRenderer>();
            return std::ranges::any_of(renderers, [](const Handle<SpriteRenderer>& renderer) {
                return renderer->Object().Name() == "glass" && renderer->Fade() < 1;
            });
        }));
    }});
/// How far the two nearest bubbles at rest overlap, as a share of a bubble's width: 0 when none touches another.
const Register<StateKey> BubbleOverlapKey("bubbleOverlap", {[](Driver&) -> Json {
                                              if (!CampEngine::IsInited()) return {};
                                              std::vector<Handle<FloatingObj>> resting;
                                              for (const auto& bubble : Floating().GetBubbles()) {
                                                  if (bubble && !bubble->IsFlying()) resting.push_back(bubble);
                                              }
                                              double most = 0;
                                              for (size_t i = 0; i < resting.size(); ++i) {
                                                  const float width = resting[i]->Extent().Size().x;
                                                  for (size_t j = i + 1; j < resting.size() && width > 0; ++j) {
                                                      const float apart = glm::distance(Vec2(resting[i]->Position()),
                                                                                        Vec2(resting[j]->Position()));
                                                      most = std::max(most, 1.0 - std::min(apart / width, 1.0f));
                                                  }
                                              }
                                              return std::round(most * 100) / 100;
                                          }});
/// How far the two nearest bubbles at rest overlap as they are drawn, as a share of the shell's width: 0 when no glass
/// touches another. The shell's rim lies 87.5 from its middle in a picture 220 across.
const Register<StateKey> GlassOverlapKey(
    "glassOverlap", {[](Driver&) -> Json {
        if (!CampEngine::IsInited()) return {};
        std::vector<std::pair<Vec2, float>> shells;
        for (const auto& bubble : Floating().GetRestingBubbles()) {
            float width = 0;
            for (const auto& picture : bubble->Object().GetComponentsInChildren<SpriteRenderer>(Search::All)) {
                const std::optional<Rect> drawn =
                    picture->Object().Name() == "glass" ? picture->Bounds() : std::nullopt;
                if (drawn) width = std::max(width, drawn->Size().x * 175 / 220);
            }
            if (width > 0) shells.emplace_back(Vec2(bubble->Position()), width);
        }
        double most = 0;
        for (size_t i = 0; i < shells.size(); ++i) {
            for (size_t j = i + 1; j < shells.size(); ++j) {
                const float width = (shells[i].second + shells[j].second) / 2;
                const float apart = glm::distance(shells[i].first, shells[j].first);
                most = std::max(most, 1.0 - std::min(apart / width, 1.0f));
            }
        }
        return std::round(most * 100) / 100;
    }});
/// Where each bubble at rest shows, in window pixels from the top left as the commands take them, and the cell under
/// its middle: a script that taps bubbles finds them so.
const Register<StateKey> BubblePlacesKey(
    "bubblePlaces", {[](Driver&) -> Json {
        if (!CampEngine::IsInited()) return {};
        const Camera& camera = CampEngine::WorldCamera();
        Json::Array places;
        for (const auto& bubble : Floating().GetRestingBubbles()) {
            const Vec2 at(bubble->Position());
            const Vec2 touch = at + (bubble->Extent().min + bubble->Extent().max) * 0.5f;
            const Vec2 screen = camera.WorldToScreen(touch);
            const Vec2Int cell = CampEngine::WorldPositionToCellPosition(Vec3(at, 0));
            places.push_back(Json::Array{std::lround(screen.x), std::lround(World::Current().ScreenSize().y - screen.y),
                                         cell.x, cell.y});
        }
        return places;
    }});
/// The bubbles at rest out in the sky: neither over the camp's own land, the islands' aside, nor within half a bubble's
/// width of it.
const Register<StateKey> SkyBubblesKey("skyBubbles", {[](Driver&) -> Json {
                                           if (!CampEngine::IsInited()) return {};
                                           const CampBase* camp = CampEngine::GetCamp();
                                           const auto isLand = [camp](Vec2Int cell) {
                                               const CampCell* campCell = camp ? camp->GetCell(cell) : nullptr;
                                               return campCell && campCell->IsActiveGrid() &&
                                                      !(campCell->Celldata() && campCell->Celldata()->IsMissionCell());
                                           };
                                           int inSky = 0;
                                           for (const auto& bubble : Floating().GetBubbles()) {
                                               if (!bubble || bubble->IsFlying()) continue;
                                               const float margin = bubble->Extent().Size().x / 2;
                                               inSky += !ModuleFloatingObjectManager::LiesByLand(
                                                   Vec2(bubble->Position()), margin, isLand);
                                           }
                                           return inSky;
                                       }});
/// Whether a bubble could rest over the land in sight, whole in the open part of the view and its shell clear of every
/// bubble at rest and off the creatures and what a lesson marks, as bubbles keep: points a fifth of a cell apart
/// over each open cell that no cloud covers and no island holds.
bool IsLandInSightFreeInTheOpen(const Rect& open) {
    const CampBase* camp = CampEngine::GetCamp();
    const auto resting = Floating().GetRestingBubbles();
    if (!camp || resting.empty()) return false;
    const Rect extent = resting.front()->Extent();
    const float spacing = LandingRules::DrawnWidth(*resting.front());
    // A bubble keeps half its width further off a lesson's mark than its edge, as the mark's name grows with a zoom.
    const Vec2 room(extent.Size().x / 2);
    std::vector<Rect> keptOff;
    for (const Rect& area : Floating().MarkedAreas()) keptOff.push_back({area.min - room, area.max + room});
    std::ranges::move(ModuleFloatingObjectManager::CreatureAreas(), std::back_inserter(keptOff));
    constexpr int Steps = 5;
    for (const CampCell* cell : camp->Cells()) {
        const bool isInSight = cell->IsActiveGrid() && !(cell->Celldata() && cell->Celldata()->IsMissionCell()) &&
                               !cell->IsClouded() && !cell->IsDeactivated() && !cell->Isdisabled();
        if (!isInSight) continue;
        const Vec2 corner(CampEngine::CellPositionToWorldPosition(cell->Pos()));
        const Vec2 alongX = Vec2(CampEngine::CellPositionToWorldPosition(cell->Pos() + Vec2Int(1, 0))) - corner;
        const Vec2 alongY = Vec2(CampEngine::CellPositionToWorldPosition(cell->Pos() + Vec2Int(0, 1))) - corner;
        for (int u = 0; u < Steps; ++u) {
            for (int v = 0; v < Steps; ++v) {
                const Vec2 at = corner + alongX * ((u + 0.5f) / Steps) + alongY * ((v + 0.5f) / Steps);
                if (CampEngine::WorldPositionToCellPosition(Vec3(at, 0)) != cell->Pos()) continue;
                const Rect whole{at + extent.min, at + extent.max};
                if (whole.Intersection(open) != whole ||
                    std::ranges::any_of(keptOff, [&](const Rect& area) { return whole.Overlaps(area); }))
                    continue;
                const bool isApart = std::ranges::none_of(resting, [&](const auto& bubble) {
                    return glm::distance(Vec2(bubble->RestingPosition()), at) < spacing;
                });
                if (isApart) return true;
            }
        }
    }
    return false;
}
/// Where the bubbles at rest lie for the player, each counted once, the first that holds: "whole" in the part of the
/// screen that the HUD's bands leave open, "underHud" on the screen but not whole in that part, "offScreen"; and
/// besides, how many lie with their middle over a cloud ("clouds"), and of those how many are not whole in the open
/// either ("lost"), and of those over a cloud how many lie there while a point of the land in sight is still free in
/// the open view, its shell clear of every other's ("cloudsBesideFreeLand"), how many cover a creature's feet or head
/// ("creatures"), how many overlap a gauge or name shown on the board ("widgets"), how many have a thing on the
/// player's land under their middle ("things"), and of the lost how many no pan at this zoom brings whole into the open
/// part of the view ("beyondPan").
const Register<StateKey> BubbleSightKey(
    "bubbleSight", {[](Driver&) -> Json {
        if (!CampEngine::IsInited()) return {};
        const Camera& camera = CampEngine::WorldCamera();
        const Rect view = camera.ViewRect();
        const Rect open = HudBands::OpenPartOf(view);
        const CampBase* camp = CampEngine::GetCamp();
        std::vector<Vec2> creatures;
        for (const auto& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
            if (!creature || !creature->Object().IsActive()) continue;
            const Vec2 feet(creature->Object().Position());
            creatures.push_back(feet + Vec2(0, 10));
            creatures.push_back(feet + Vec2(0, 100));
        }
        const std::vector<Rect>& widgets = ShownBoardWidgets::Current().Areas();
        const Vec3 eye = camera.Object().Position();
        // The view a pan brings nearest to `at`: the camera over it, as far as the camp's bounds let it go.
        const auto panTo = [&](Vec2 at) {
            const Vec2 shift = Vec2(CampEngine::Mod_CameraMgr().GetClampToCampBoundary(Vec3(at, eye.z)) - eye);
            return HudBands::OpenPartOf({view.min + shift, view.max + shift});
        };
        int beyondPan = 0;
        int whole = 0, underHud = 0, offScreen = 0, clouds = 0, lost = 0, overCreatures = 0, overWidgets = 0,
            overThings = 0;
        for (const auto& bubble : Floating().GetRestingBubbles()) {
            const Vec2 at(bubble->Position());
            const Rect extent{at + bubble->Extent().min, at + bubble->Extent().max};
            const bool isWhole = extent.Intersection(open) == extent;
            if (isWhole) {
                ++whole;
            } else if (extent.Intersection(view).IsEmpty()) {
                ++offScreen;
            } else {
                ++underHud;
            }
            const CampCell* cell = camp ? camp->GetCell(CampEngine::WorldPositionToCellPosition(Vec3(at, 0))) : nullptr;
            const bool isOverCloud =
                cell && cell->IsActiveGrid() && (cell->IsClouded() || cell->IsDeactivated() || cell->Isdisabled());
            clouds += isOverCloud;
            lost += isOverCloud && !isWhole;
            beyondPan += isOverCloud && !isWhole && extent.Intersection(panTo(at)) != extent;
            overCreatures += std::ranges::any_of(creatures, [&](Vec2 point) { return extent.Contains(point); });
            overWidgets += std::ranges::any_of(widgets, [&](const Rect& area) { return extent.Overlaps(area); });
            overThings += cell && !cell->Isdummy() && !cell->IsLocked() && !cell->IsEmpty();
        }
        const bool isLandFree = clouds > 0 && IsLandInSightFreeInTheOpen(open);
        return Json::Object{{"whole", whole},
                            {"underHud", underHud},
                            {"offScreen", offScreen},
                            {"clouds", clouds},
                            {"cloudsBesideFreeLand", isLandFree ? clouds : 0},
                            {"creatures", overCreatures},
                            {"widgets", overWidgets},
                            {"things", overThings},
                            {"lost", lost},
                            {"beyondPan", beyondPan}};
    }});
/// The lesson's words over the latest floating object, while they show: how much of them shows, in hundredths, and
/// whether they lie whole in the part of the view that the HUD's bands leave open.
const Register<StateKey> FloatingWordsKey(
    "floatingWords", {[](Driver&) -> Json {
        if (!CampEngine::IsInited() || Floating().FloatingObjs().empty()) return {};
        const Handle<FloatingObj> latest = Floating().FloatingObjs().back();
        const Handle<SceneObject> plate = latest ? latest->Object().FindDescendant("wordsPlate") : nullptr;
        if (!plate || !plate->IsActive()) return {};
        const Rect words = Widget::Of(*plate).WorldRect();
        const Rect open = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
        const auto readable = plate->GetComponent<ReadableOnBoard>();
        return Json::Object{{"shown", readable ? static_cast<int>(std::lround(readable->Alpha() * 100)) : 100},
                            {"whole", words.Intersection(open) == words}};
    }});
/// The bubbles, at rest or on their way, whose place to rest overlaps a gauge or name where it shows on the board. The
/// widgets give way to bubbles at rest, so this is asked while the bubbles of a clear fly, before they move aside.
const Register<StateKey> LandingOverWidgetsKey(
    "landingOverWidgets", {[](Driver&) -> Json {
        if (!CampEngine::IsInited()) return {};
        const std::vector<Rect>& widgets = ShownBoardWidgets::Current().Areas();
        int over = 0;
        for (const auto& bubble : Floating().GetBubbles()) {
            const Vec2 at(bubble->RestingPosition());
            const Rect extent{at + bubble->Extent().min, at + bubble->Extent().max};
            over += std::ranges::any_of(widgets, [&](const Rect& area) { return extent.Overlaps(area); });
        }
        return over;
    }});
/// The ids of the objects that the saved bubbles hold, in order.
std::vector<int> BubbledIds() {
    std::vector<int> ids;
    for (const auto& bubble : Global::DataMgr().FloatingData()->Datas) {
        if (!bubble) continue;
        for (const auto* list : {&bubble->ObjectDatas, &bubble->OverlappingData}) {
            for (const auto& record : *list) {
                if (record) ids.push_back(record->ObjectID);
            }
        }
    }
    std::ranges::sort(ids);
    return ids;
}

const Register<StateKey> BubbledKey("bubbled", {[](Driver&) -> Json {
                                        if (!CampEngine::IsInited()) return {};
                                        const std::vector<int> ids = BubbledIds();
                                        return Json::Array(ids.begin(), ids.end());
                                    }});
/// How many of each object the saved bubbles hold, by id, so that a script can tell that a gift came exactly once
/// among bubbles that the sky keeps bringing: bubbledCount.1210103 is 1, or null for none.
const Register<StateKey> BubbledCountKey("bubbledCount", {[](Driver&) -> Json {
                                             if (!CampEngine::IsInited()) return {};
                                             Json counts = Json::Object{};
                                             for (const int id : BubbledIds()) {
                                                 Json& count = counts[fmt::format("{}", id)];
                                                 count = count.IsNull() ? 1 : count.AsInt() + 1;
                                             }
                                             return counts;
                                         }});
/// What each bubble that pulses to be picked out among the others holds, by object ids, in order.
const Register<StateKey> PulsingKey("pulsing", {[](Driver&) -> Json {
                                        if (!CampEngine::IsInited()) return {};
                                        Json::Array pulsing;
                                        for (const auto& bubble : CampEngine::Mod_FloatingObjectMgr().FloatingObjs()) {
                                            if (!bubble || !bubble->IsPulsing() || !bubble->Data()) continue;
                                            std::vector<int> ids;
                                            for (const auto& record : bubble->Data()->ObjectDatas) {
                                                if (record) ids.push_back(record->ObjectID);
                                            }
                                            pulsing.push_back(Json::Array(ids.begin(), ids.end()));
                                        }
                                        return pulsing;
                                    }});
/// Where each drifting thing shows on the window, from the top left: the middle of its picture, as a finger taps it.
const Register<StateKey> DriftingPlacesKey(
    "driftingPlaces", {[](Driver&) -> Json {
        if (!CampEngine::IsInited()) return {};
        const Camera& camera = CampEngine::WorldCamera();
        Json::Array places;
        for (const auto& floating : Floating().FloatingObjs()) {
            if (!floating || floating->IsBubble() || !floating->Object().IsActive()) continue;
            const std::optional<Rect> picture = floating->PictureBounds();
            const Vec2 at = picture ? picture->Centre() : Vec2(floating->Position());
            const Vec2 screen = camera.WorldToScreen(at);
            places.push_back(
                Json::Array{std::lround(screen.x), std::lround(World::Current().ScreenSize().y - screen.y)});
        }
        return places;
    }});
/// Where the lessons' arrows over drifting things are drawn, in the world.
std::vector<Rect> DriftingArrows() {
    std::vector<Rect> drawn;
    if (!CampEngine::IsInited()) return drawn;
    for (const auto& floating : Floating().FloatingObjs()) {
        if (!floating || floating->IsBubble() || !floating->Object().IsActive()) continue;
        if (const std::optional<Rect> arrow = floating->ArrowBounds()) drawn.push_back(*arrow);
    }
    return drawn;
}

const Register<StateKey> DriftingArrowsKey("driftingArrows",
                                           {[](Driver&) -> Json { return static_cast<int>(DriftingArrows().size()); }});
/// How many pairs of drifting things have their lessons' arrows drawn over each other.
const Register<StateKey> DriftingArrowsStackedKey("driftingArrowsStacked", {[](Driver&) -> Json {
                                                      if (!CampEngine::IsInited()) return {};
                                                      const std::vector<Rect> drawn = DriftingArrows();
                                                      int stacked = 0;
                                                      for (std::size_t i = 0; i < drawn.size(); ++i) {
                                                          for (std::size_t j = i + 1; j < drawn.size(); ++j)
                                                              stacked += drawn[i].Overlaps(drawn[j]) ? 1 : 0;
                                                      }
                                                      return stacked;
                                                  }});
const Register<StateKey> FloatingKey("floating", {[](Driver&) -> Json {
                                         if (!CampEngine::IsInited()) return {};
                                         return static_cast<int>(
                                             CampEngine::Mod_FloatingObjectMgr().FloatingObjs().size());
                                     }});

}  // namespace
