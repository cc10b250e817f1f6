// Where bubbles come down and rest: the landing of a thrown bubble, bubbles kept apart from one another, and bubbles
// moved aside from what the player reads, watches or is shown.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "base/Log.h"
#include "base/Random.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lobby/HudBands.h"
#include "board/engine/lobby/ShownBoardWidgets.h"
#include "board/extras/floating/LandingRules.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/utils/Ids.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/DrawnBounds.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/widgets/WidgetSystem.h"
#include "save/DataManager.h"

namespace {

/// The directions from its place's middle, and the rings around it, that a thrown bubble's landing is chosen from.
constexpr int LandingDirections = 36;
constexpr int LandingRings = 10;
/// Beyond its place, the rings that a thrown bubble's landing is chosen from lie this far apart, as far out as these.
constexpr float LandingOuterStep = 40;
constexpr int LandingOuterRings = 30;
/// Where the land in sight near its place is full, the points over a cell that a landing is chosen from, along each
/// of its sides; and how much farther than the nearest sound one the cells are still weighed.
constexpr int LandingCellSteps = 5;
constexpr float LandingCellReach = 200;
/// How long a bubble takes to move aside from what a lesson points at.
constexpr float AsideSeconds = 0.4f;
/// How far a bubble moving aside goes for free land, in its own widths.
constexpr float AsideReach = 2;
/// How far, in bubble widths, a bubble goes at most to make room for a thing that needs none of a lesson's marks: a
/// bubble that would fly further stays where the player saw it.
constexpr float NearAsideReach = 3;
/// The mission level of the first lessons.
constexpr int FirstLessonsMission = 1;
/// Around a bubble's glass, from its place.
constexpr Vec2 GlassMiddle{0, 10};
constexpr Vec2 GlassSize{170, 170};
/// Where a creature shows, from its feet: its body to each side, its head, and the gauge over it while it works.
constexpr float CreatureHalfWidth = 40;
constexpr float CreatureHeight = 160;

/// Whether a creature has just come out of its egg or a merge, which the player watches: it stands where it came out,
/// or steps out from under what hides it there.
bool IsJustOut(const RoruzeBase& creature) {
    using State = RoruzeBase::STATE;
    const State state = creature.CurrentStateID();
    const State before = creature.PrevStateID();
    return state == State::INIT_HATCH || state == State::INIT_MERGE ||
           (state == State::IDLE && (before == State::INIT_HATCH || before == State::INIT_MERGE));
}

/// Whether a creature stands working at a harvest, its gauge over it. One at rest steps out from under a bubble that
/// comes over it by itself, but not from one that was there before it; one that roams stops often, and a bubble moved
/// for each stop would chase it about.
bool IsAtWork(const RoruzeBase& creature) {
    using State = RoruzeBase::STATE;
    const State state = creature.CurrentStateID();
    return !creature.IsWalking() &&
           (state == State::HARVEST_ING || state == State::A_HARVEST_ING || state == State::HARVEST_WAIT_DROP);
}

/// A point over a cell, by its share of the way along each of the cell's sides from its lowest corner.
Vec2 CellPoint(Vec2Int cell, Vec2 share) {
    const Vec2 corner(CampEngine::CellPositionToWorldPosition(cell));
    const Vec2 alongX = Vec2(CampEngine::CellPositionToWorldPosition(cell + Vec2Int(1, 0))) - corner;
    const Vec2 alongY = Vec2(CampEngine::CellPositionToWorldPosition(cell + Vec2Int(0, 1))) - corner;
    const Vec2 middle(CampEngine::CellMiddlePosition(cell));
    return middle + alongX * (share.x - 0.5f) + alongY * (share.y - 0.5f);
}

/// Where a bubble would come to rest over the cloud bank off the screen or under the HUD, out of sight where the
/// player never finds it, the place nearest `place` whole in the open view to come that keeps the other rules of the
/// landing: its shell clear of every other's, by the land, never out in the sky, off what the player reads or watches
/// and off the islands. Where the view has no such place the bubble keeps the place the rules gave: a bubble over
/// another's glass, over a gauge or a sinking island would hide as much, and a clear's heap can hold more bubbles than
/// any view. Points a fifth of a bubble's width apart.
std::optional<Vec2> InViewOverTheCloudBank(const LandingRules& weigh, Vec2 place, std::span<const Rect> uncovered) {
    const Rect& open = weigh.OpenView();
    const Rect extent = weigh.Whole(Vec2(0));
    const Vec2 from = open.min - extent.min;
    const Vec2 to = open.max - extent.max;
    const float step = extent.Size().x / 5;
    if (step <= 0 || from.x > to.x || from.y > to.y) return std::nullopt;
    const ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    std::optional<Vec2> best;
    for (float y = from.y; y <= to.y; y += step) {
        for (float x = from.x; x <= to.x; x += step) {
            const Vec2 at(x, y);
            if (best && glm::distance(at, place) >= glm::distance(*best, place)) continue;
            if (!weigh.IsGlassApart(weigh.Clearance(at)) || !weigh.IsByLand(weigh.NearLand(at))) continue;
            const Rect whole = weigh.Whole(at);
            if (std::ranges::any_of(uncovered, [&](const Rect& area) { return whole.Overlaps(area); })) continue;
            if (!weigh.HidesNothing(at) || weigh.OverLand(at).island) continue;
            if (Vec2(cameras.GetClampToCampBoundary(Vec3(at, 0))) != at) continue;
            best = at;
        }
    }
    return best;
}

}  // namespace

// Keeping apart.

void ModuleFloatingObjectManager::KeepMadeBubblesApart() {
    // The first lessons keep what floats on a cell of their own.
    const bool keepsPlaces =
        CampEngine::CurrentCampType() == eCampType::MAIN && Global::DataMgr().MissionLevel() == FirstLessonsMission;
    FloatingList resting;
    for (const Handle<FloatingObj>& made : std::exchange(_madeToRest, {})) {
        // One that was thrown on as soon as it was made, as a chest's are, comes down by the rules of its landing.
        if (keepsPlaces || !made || !made->Data() || made->IsFlying()) continue;
        KeepApart(made);
        // One that moves apart is looked at again as it lands.
        if (!made->IsFlying()) resting.push_back(made);
    }
    // The HUD stays whole over a bubble: one made where it stands moves out from under it, as one that lands there.
    if (!resting.empty()) KeepBubblesClearOfTheHud(resting, "it was made where the HUD covers it", false, true);
}

void ModuleFloatingObjectManager::KeepApart(const Handle<FloatingObj>& made) {
    const float glass = LandingRules::DrawnWidth(*made);
    const auto isOverAGlass = [&](Vec2 point) {
        return std::ranges::any_of(_floatingObjs, [&](const Handle<FloatingObj>& other) {
            return other && other.Get() != made.Get() && other->Data() &&
                   Utils::IsBubbleTypeFloating(static_cast<int>(other->Type())) &&
                   glm::distance(Vec2(other->RestingPosition()), point) < glass;
        });
    };
    const Vec2 at(made->Position());
    if (!isOverAGlass(at)) return;
    std::vector<Rect> uncovered = MarkedAreas();
    std::ranges::move(CreatureAreas(), std::back_inserter(uncovered));
    const Vec2 apart = ChooseLanding(*made, at, 0, Vec2(0), uncovered, true);
    // One that shows is not sent out of the window to find room: over another it can still be tapped, out of sight
    // it would be lost to the player.
    const Rect landed{apart + made->Extent().min, apart + made->Extent().max};
    const bool leavesSight =
        CampEngine::WorldCamera().ViewRect().Overlaps(CoveredBy(*made)) && !IsWholeInTheOpen(landed);
    if (!isOverAGlass(apart) && !leavesSight) MoveResting(made, apart, "it was made over another bubble's glass");
}

// The thrown bubble.

void ModuleFloatingObjectManager::AddBubbleAndThrow(const BubbleSpawnInfo& info, Vec3 throwPos, float radius) {
    if (!info.ObjectData) return SRLog::LogError("AddBubbleAndThrow: no record to wrap");
    const auto type = Utils::IsMysteriousSeal(info.ObjectData->ObjectID) ? eFloatingObjType::BUBBLE_DIMENSIONCONSUME
                                                                         : eFloatingObjType::BUBBLE;
    const auto bubble = AddObject(type, info.SpawnPos, SFloatingData::Objects{info.ObjectData});
    if (!bubble) return;
    const Vec2 landing = ChooseLanding(*bubble, Vec2(throwPos), radius, Random::InsideUnitCircle());
    bubble->ThrowByPath(MakeBubbleThrowPathTo(info.SpawnPos, landing, throwPos.z), info.Duration, info.StartEffectPos);
    BoardTutorial::Running().ShowTutorialBubble();
}

void ModuleFloatingObjectManager::ThrowNear(const Handle<FloatingObj>& bubble, Vec2 place, float radius, float seconds,
                                            const Rect& tapped) {
    if (!bubble) return;
    const Vec2 landing = ChooseLanding(*bubble, place, radius, Random::InsideUnitCircle(), std::span(&tapped, 1), false,
                                       nullptr, false, true);
    bubble->ThrowOutOf(tapped, Vec3(landing, bubble->Position().z), seconds);
}

Vec2 ModuleFloatingObjectManager::ChooseLanding(const FloatingObj& thrown, Vec2 throwPos, float radius, Vec2 drawn,
                                                std::span<const Rect> uncovered, bool isMovingOn, bool* isSound,
                                                bool asideFromItsMark, bool keepsToPlace, bool hudFirst) const {
    // The bubbles of a cleared island all come down on one small place, ten or more at a time over the first
    // missions, and that place lies at the land's far corner, often at the screen's edge under the HUD, beside the
    // island that sinks and leaves open sky. Of many points there, as random as the one drawn, and on rings around it,
    // the one taken best meets these rules, in this order, each weighed only between points that tie on those above:
    // - no more than a third under another bubble, whole, of those that lie there or are on their way;
    // - by the land, the cloud bank beside it counting, never out in the sky;
    // - whole on the screen and clear of the HUD, in the view that the camera is coming to, or off it but for its rim
    //   at a side of the screen;
    // - for a thrown bubble, and one that moves on in the player's sight from by the land in sight: by the land in
    //   sight, its shell clear of every other's;
    // - whole on the screen and clear of the HUD, or wholly off it;
    // - off what the player reads or watches: the creatures, the gauges and names on the board, a lesson's marks, and
    //   for one coming down the Life Sparks, which show through the glass but which a tap there would not take;
    // - for one that moves on from a place whole in view: whole in view still, its shell clear of the others';
    // - its shell clear of every other's, rims and all, at the widest of their sway;
    // - by the land in sight rather than over the cloud bank, which the player takes for lost in the sky, and at
    //   least with its rim over that land where it has no room;
    // - off the land where this island stood and the next one rises, and off dead land;
    // - whole in that view;
    // - over the land in sight rather than at its edge;
    // - over free land rather than the player's things, which it would hide and which leave its contents no room;
    // - on the place;
    // then the least way beyond it, clearest of the others up to a bubble's width, most of itself shown, nearest the
    // place's middle. Where the land in sight about the place is full, the nearest free place by that land is looked
    // for over all of it and the open sky beside it, wherever it lies: the view does not follow, and the player finds
    // the bubble by the land when they look there. Only where that land has no free place at all does the bubble rest
    // over the cloud bank, or its rim over another's. So a shell never comes down over another's where there is room,
    // and a bubble rather shows only its rim at the screen's side than give up the land in sight. Over the cloud bank,
    // though, nothing leads the player to it: one that would rest there not whole in the open view comes down whole
    // in it instead, wherever the view has room for it by these rules but the land in sight.
    // A bubble that moves on keeps what it had: by the land in sight if it lay by it, by the cloud bank if it lay only
    // by that; whole in view if it was; over no thing if it lay over none; and else goes the least way that keeps the
    // rules. One moved as the camp opens, as the view glides or once the player no longer reaches for it, keeps whole
    // in the open view or wholly off it first: where it lay is not what the player sees now.
    LandingRules::Around around;
    for (const auto& other : _floatingObjs) {
        if (!other || other.Get() == &thrown || !other->Data()) continue;
        if (Utils::IsBubbleTypeFloating(static_cast<int>(other->Type()))) {
            around.others.emplace_back(other->RestingPosition());
        }
    }
    // What the player reads or watches on the board, that a bubble would hide: the widgets as they stand in the view
    // to come, and beyond it, where the player finds them over the bubble on looking there.
    const ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    around.shown = CreatureAreas();
    around.widgets = ShownBoardWidgets::Current().RestingAreas();
    std::ranges::copy(MarkedAreas(), std::back_inserter(around.shown));
    // One coming down keeps off the Life Sparks as well; one at rest makes room for a spark by its own rule.
    if (!isMovingOn) std::ranges::copy(SparkAreas(), std::back_inserter(around.shown));
    around.marked = _marked;
    const LandingRules weigh(thrown, throwPos, isMovingOn, asideFromItsMark, hudFirst, std::move(around));

    Vec2 best = throwPos + drawn * radius;
    using Rules = std::tuple<bool, bool, bool, bool, bool, bool, bool, bool, int, bool, bool, bool, bool, bool>;
    using Ties = std::tuple<float, float, float, float>;
    std::optional<std::pair<Rules, Ties>> bestScore;
    // The rules are weighed one after another, and a point stops being weighed as soon as it falls behind the best.
    const auto consider = [&](Vec2 at, float beyond) {
        const Rect whole = weigh.Whole(at);
        if (std::ranges::any_of(uncovered, [&](const Rect& area) { return whole.Overlaps(area); })) return;
        const Rules* const bar = bestScore ? &bestScore->first : nullptr;
        LandingRules::Point point{at};
        point.clearance = weigh.Clearance(at);
        const bool isApart = weigh.IsApart(point.clearance);
        if (bar && isApart < std::get<0>(*bar)) return;
        point.nearLand = weigh.NearLand(at);
        const bool isByLand = weigh.IsByLand(point.nearLand);
        if (bar && std::tuple(isApart, isByLand) < std::tuple(std::get<0>(*bar), std::get<1>(*bar))) return;
        point.shown = weigh.ShownShare(at);
        const bool shownClearOfHud = weigh.IsShownClearOfHud(point);
        if (bar && std::tuple(isApart, isByLand, shownClearOfHud) <
                       std::tuple(std::get<0>(*bar), std::get<1>(*bar), std::get<2>(*bar))) {
            return;
        }
        const bool keepsByTheLand = weigh.KeepsByTheLandInSightApart(point);
        const bool clearOfHud = weigh.IsClearOfHud(point);
        if (bar && std::tuple(isApart, isByLand, shownClearOfHud, keepsByTheLand, clearOfHud) <
                       std::tuple(std::get<0>(*bar), std::get<1>(*bar), std::get<2>(*bar), std::get<3>(*bar),
                                  std::get<4>(*bar))) {
            return;
        }
        const auto over = weigh.OverLand(at);
        const Rules rules{isApart,
                          isByLand,
                          shownClearOfHud,
                          keepsByTheLand,
                          clearOfHud,
                          weigh.HidesNothing(at),
                          weigh.StaysInViewApart(point),
                          weigh.IsGlassApart(point.clearance),
                          weigh.ByTheLandInSight(point),
                          weigh.IsOffTheIslandsAndDeadLand(over),
                          weigh.IsInViewAsItWas(point),
                          weigh.IsOverTheLandInSight(at),
                          weigh.IsOffThings(over),
                          isMovingOn || beyond <= 0};
        const std::pair<Rules, Ties> score{rules,
                                           Ties{-beyond, point.clearance, point.shown, -glm::distance(at, throwPos)}};
        if (bestScore && score <= *bestScore) return;
        // A point that the board's bounds would move is not where the bubble stays.
        if (Vec2(cameras.GetClampToCampBoundary(Vec3(at, 0))) != at) return;
        best = at;
        bestScore = score;
    };
    // Once the best meets every rule that a point farther out can meet, no farther point can do better.
    const auto isUnbeatable = [&](bool onPlaceToo) {
        if (!bestScore) return false;
        Rules rules = bestScore->first;
        if (!onPlaceToo) std::get<13>(rules) = true;
        return rules == Rules{true, true, true, true, true, true, true, true, LandingRules::WhollyByTheLandInSight,
                              true, true, true, true, true};
    };

    // A random point of the disc has a random direction, and the share of the disc nearer the middle than it is even
    // between 0 and 1; turning the one and shifting the other by equal steps keeps them so.
    const float length = glm::length(drawn);
    const Vec2 direction = length > 0 ? drawn / length : Vec2(1, 0);
    const auto turned = [](Vec2 v, float turn) {
        return Vec2(v.x * std::cos(turn) - v.y * std::sin(turn), v.x * std::sin(turn) + v.y * std::cos(turn));
    };
    for (int ring = 0; ring < LandingRings; ++ring) {
        const float shift = static_cast<float>(ring) / LandingRings;
        const Vec2 start = direction * radius * std::sqrt(std::fmod(length * length + shift, 1.0f));
        for (int i = 0; i < LandingDirections; ++i) {
            consider(
                throwPos + turned(start, 2 * std::numbers::pi_v<float> * static_cast<float>(i) / LandingDirections), 0);
        }
    }
    if (isUnbeatable(true)) {
        if (isSound) *isSound = true;
        return best;
    }
    // Whole in view rather than lost over the cloud bank, where the view has room.
    const auto seen = [&](Vec2 landing) {
        LandingRules::Point point{landing};
        point.shown = weigh.ShownShare(landing);
        if (!weigh.IsLostOverTheCloudBank(point)) return landing;
        return InViewOverTheCloudBank(weigh, throwPos, uncovered).value_or(landing);
    };
    if (keepsToPlace) return seen(best);
    // Beyond the place, rings a step apart, each with points about a step apart along it, from the drawn direction.
    for (int ring = 1; ring <= LandingOuterRings; ++ring) {
        const float beyond = LandingOuterStep * static_cast<float>(ring);
        const float ringRadius = radius + beyond;
        const int count = static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> * ringRadius / LandingOuterStep));
        for (int i = 0; i < count; ++i) {
            const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
            consider(throwPos + turned(direction * ringRadius, turn), beyond);
        }
        if (isUnbeatable(false)) break;
    }
    // Where the land in sight near the place is full, the nearest free place by that land, wherever it lies, rather
    // than over the clouds or another bubble's glass: points over each cell of it, and over the open sky beside it,
    // nearest first, a fifth of a cell apart.
    const auto isSoundByTheLandInSight = [&] {
        if (!bestScore) return false;
        const Rules& rules = bestScore->first;
        return std::get<0>(rules) && std::get<1>(rules) && std::get<2>(rules) && std::get<3>(rules) &&
               std::get<4>(rules) && std::get<5>(rules) && std::get<6>(rules) && std::get<7>(rules) &&
               std::get<8>(rules) == LandingRules::WhollyByTheLandInSight;
    };
    if (!isSoundByTheLandInSight()) {
        for (const auto& [away, cell] : weigh.CellsByTheLandInSight(throwPos)) {
            if (bestScore && isSoundByTheLandInSight() &&
                away - radius > -std::get<0>(bestScore->second) + LandingCellReach)
                break;
            for (int u = 0; u < LandingCellSteps; ++u) {
                for (int v = 0; v < LandingCellSteps; ++v) {
                    const Vec2 point = CellPoint(cell, (Vec2(u, v) + 0.5f) / static_cast<float>(LandingCellSteps));
                    consider(point, std::max(glm::distance(point, throwPos) - radius, 0.0f));
                }
            }
        }
    }
    if (isSound) {
        *isSound = bestScore && std::get<0>(bestScore->first) && std::get<1>(bestScore->first) &&
                   std::get<4>(bestScore->first);
    }
    return seen(best);
}

bool ModuleFloatingObjectManager::LiesByLand(Vec2 point, float margin, const std::function<bool(Vec2Int)>& isLand) {
    const Vec2 around[] = {point, point + Vec2(margin, 0), point - Vec2(margin, 0), point + Vec2(0, margin),
                           point - Vec2(0, margin)};
    return std::ranges::any_of(around,
                               [&](Vec2 at) { return isLand(CampEngine::WorldPositionToCellPosition(Vec3(at, 0))); });
}

void ModuleFloatingObjectManager::MoveBubblesAsideFrom(const Rect& area) {
    for (const auto& bubble : GetRestingBubbles()) {
        if (CoveredBy(*bubble).Overlaps(area)) {
            MoveAside(bubble, std::span(&area, 1), "a lesson asks for a press under it", false, true, false, true);
        }
    }
}

void ModuleFloatingObjectManager::MarkLessonMove(const Rect& area) {
    _lessonMove = area;
    MoveBubblesAsideFrom(area);
}

void ModuleFloatingObjectManager::KeepBubblesOffTheLessonMove() {
    if (_lessonMove && !IsPlayerTapping()) MoveBubblesAsideFrom(*_lessonMove);
}

bool ModuleFloatingObjectManager::MoveAside(const Handle<FloatingObj>& bubble, std::span<const Rect> areas,
                                            std::string_view reason, bool staysNear, bool isPressAskedUnder,
                                            bool isNewToThePlayer, bool isLessonsTarget) {
    const Vec2 at(bubble->Position());
    const bool isHeld = std::ranges::any_of(
        _staysOverMark, [&](const auto& held) { return held.first == bubble && held.second == at; });
    if (isHeld) return false;
    // Asked again at the next look: once the pointer has left it, or the game has moved the view, it moves. A press
    // beside it a moment ago may have begun a row of pops, unless a lesson now asks for the next press under it.
    const bool isPressedNear = !isPressAskedUnder && IsPressedNear(*bubble);
    const bool isLookedFor = isNewToThePlayer || isLessonsTarget;
    if (isPressedNear || (!isLookedFor && (IsPointedAt(*bubble) || IsInThePlayersSight(*bubble)))) return false;
    // A mark's name grows as the view zooms out: the bubble keeps half its own width further off, so that it does not
    // come under the name again at the next zoom and move once more.
    const float room = bubble->Extent().Size().x / 2;
    std::vector<Rect> uncovered = CreatureAreas();
    for (const Rect& area : areas) uncovered.push_back({area.min - Vec2(room), area.max + Vec2(room)});
    // Over no thing but the marked one, it goes onto free land, if that lies near; else the least way, as from amid
    // the things.
    bool isSound = false;
    Vec2 aside = ChooseLanding(*bubble, at, 0, Vec2(0), uncovered, true, &isSound, true);
    const float width = bubble->Extent().Size().x;
    const float away = glm::distance(aside, at);
    if (away > AsideReach * width && !staysNear)
        aside = ChooseLanding(*bubble, at, 0, Vec2(0), uncovered, true, &isSound);
    const Rect landed{aside + bubble->Extent().min, aside + bubble->Extent().max};
    // One that the player sees whole stays in sight: out of the window it could be neither seen nor tapped, and the
    // player would not know where it went.
    const bool keepsInSight = staysNear || IsWholeInTheOpen(CoveredBy(*bubble));
    const bool strays = (staysNear && away > NearAsideReach * width) || (keepsInSight && !IsWholeInTheOpen(landed));
    if (!isSound || strays || std::ranges::any_of(uncovered, [&](const Rect& area) { return landed.Overlaps(area); })) {
        // Nowhere else to go that is no worse: it stays, whatever else asks it to move, until it has moved. A creature
        // just out asks at every look while it stays so, and does not hold the bubble against what comes down later.
        if (!isNewToThePlayer) _staysOverMark.emplace_back(bubble, at);
        return false;
    }
    MoveResting(bubble, aside, reason);
    return true;
}

bool ModuleFloatingObjectManager::IsWholeInTheOpen(const Rect& covered) {
    const ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    if (!cameras.HasCamera()) return false;
    const Rect open = HudBands::OpenPartOf(cameras.GetMainCamera().ViewRect());
    return covered.Intersection(open) == covered;
}

Rect ModuleFloatingObjectManager::CoveredBy(const FloatingObj& bubble) {
    const Vec2 at(bubble.Position());
    return {at + bubble.Extent().min, at + bubble.Extent().max};
}

Rect ModuleFloatingObjectManager::GlassAt(Vec2 at) {
    return Rect::Around(at + GlassMiddle, GlassSize);
}

bool ModuleFloatingObjectManager::IsPlayerTapping() const {
    return Time::RealNow() - _pressedAt < ModuleCameraManager::TapRhythmSeconds;
}

bool ModuleFloatingObjectManager::IsPoppingBubbles(double seconds) const {
    return Time::RealNow() - _bubblePressedAt < seconds && !GetBubbles().empty();
}

std::optional<Vec2> ModuleFloatingObjectManager::MiddleOfTheBubbleBeside(Vec2 where) const {
    std::optional<Vec2> middle;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Handle<FloatingObj>& bubble : GetBubbles()) {
        if (!bubble) continue;
        const Rect covered = CoveredBy(*bubble);
        const float away = glm::distance(glm::clamp(where, covered.min, covered.max), where);
        if (away <= bubble->Extent().Size().x / 2 && away < nearest) {
            nearest = away;
            middle = covered.Centre();
        }
    }
    return middle;
}

bool ModuleFloatingObjectManager::IsReachedFor(const FloatingObj& bubble) const {
    return IsPressedNear(bubble) || IsPointedAt(bubble);
}

bool ModuleFloatingObjectManager::IsPressedNear(const FloatingObj& bubble) const {
    const Rect covered = CoveredBy(bubble);
    // A player popping a row of bubbles one by one taps the middle of the next one a bubble's width or so from the
    // last: its neighbours of the row are the next taps'. The press is measured from the middle of the bubble it
    // came down on, so that a tap on either half of it holds the same neighbours.
    const Vec2 nearest = glm::clamp(_pressedWhere, covered.min, covered.max);
    return Time::RealNow() - _pressedDownAt < NearPressSeconds &&
           glm::distance(nearest, _pressedWhere) <= bubble.Extent().Size().x;
}

bool ModuleFloatingObjectManager::IsPointedAt(const FloatingObj& bubble) const {
    // Over a widget, the tap would go to the widget.
    return CoveredBy(bubble).Contains(_aimedAt) && !WidgetSystem::Current().IsPointerOverWidget();
}

bool ModuleFloatingObjectManager::IsInThePlayersSight(const FloatingObj& bubble) {
    const ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    if (!cameras.HasCamera() || !cameras.IsViewMovedByHand()) return false;
    const Rect open = HudBands::OpenPartOf(cameras.GetMainCamera().ViewRect());
    return !CoveredBy(bubble).Intersection(open).IsEmpty();
}

std::vector<Rect> ModuleFloatingObjectManager::CreatureAreas(WhichCreatures which) {
    std::vector<Rect> areas;
    for (const auto& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        if (!creature || !creature->Object().IsActive()) continue;
        if (which == WhichCreatures::AtWork && !IsAtWork(*creature)) continue;
        if (which == WhichCreatures::JustOut && !IsJustOut(*creature)) continue;
        const Vec2 feet(creature->Object().Position());
        areas.push_back({feet - Vec2(CreatureHalfWidth, 0), feet + Vec2(CreatureHalfWidth, CreatureHeight)});
    }
    return areas;
}

void ModuleFloatingObjectManager::KeepBubblesOff(Handle<CampObjectBase> marked) {
    if (marked && std::ranges::find(_marked, marked) == _marked.end()) _marked.push_back(std::move(marked));
}

std::vector<Rect> ModuleFloatingObjectManager::MarkedAreas() const {
    std::vector<Rect> areas;
    for (const Handle<CampObjectBase>& object : _marked) {
        if (!object || !object->Campcell()) continue;  // off the board, in a bubble or in the hand
        if (const std::optional<Rect> area = object->MarkedArea()) areas.push_back(*area);
    }
    return areas;
}

void ModuleFloatingObjectManager::KeepBubblesOffMarkedThings() {
    std::erase_if(_staysOverMark,
                  [](const auto& held) { return !held.first || Vec2(held.first->Position()) != held.second; });
    std::erase_if(_marked,
                  [](const Handle<CampObjectBase>& object) { return !object || !object->ShownGuidePosition(); });
    std::erase_if(_movedAsideFrom, [this](const auto& moved) {
        return !moved.first || std::ranges::find(_marked, moved.second) == _marked.end();
    });
    if (_marked.empty() || IsPlayerTapping()) return;
    const FloatingList resting = GetRestingBubbles();
    if (resting.empty()) return;
    std::vector<std::pair<Handle<CampObjectBase>, Rect>> marks;
    for (const Handle<CampObjectBase>& object : _marked) {
        if (!object->Campcell()) continue;  // off the board, in a bubble or in the hand
        if (const std::optional<Rect> area = object->MarkedArea()) marks.emplace_back(object, *area);
    }
    // While a lesson points, what wears its arrow is what the player is asked to act on next: a bubble over it goes,
    // even in a view the player moved. The board's own hints wait meanwhile, and their arrows leave a bubble that the
    // player may be aiming at where it is.
    const bool isLessonPointing = BoardTutorial::Running().IsLessonPointing();
    std::vector<Rect> areas;
    areas.reserve(marks.size());
    for (const auto& mark : marks) areas.push_back(mark.second);
    for (const auto& bubble : resting) {
        const Rect covered = CoveredBy(*bubble);
        const auto mark = std::ranges::find_if(marks, [&](const auto& mark) {
            return covered.Overlaps(mark.second) &&
                   std::ranges::find(_movedAsideFrom, std::pair(bubble, mark.first)) == _movedAsideFrom.end();
        });
        if (mark != marks.end() &&
            MoveAside(bubble, areas, "a lesson marks what lies under it", false, false, false, isLessonPointing)) {
            _movedAsideFrom.emplace_back(bubble, mark->first);
        }
    }
}

void ModuleFloatingObjectManager::KeepBubblesOffSparks() {
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp || IsPlayerTapping()) return;
    const FloatingList resting = GetRestingBubbles();
    if (resting.empty()) return;
    MoveRestingAsideFrom(resting, SparkAreas(), "a Life Spark lies under it");
}

std::vector<Rect> ModuleFloatingObjectManager::SparkAreas() {
    std::vector<Rect> sparks;
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp) return sparks;
    for (const CampCell* cell : camp->Cells()) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        if (!object || object->ConsumeType() != eConsumeType::ORB || cell->IsClouded()) continue;
        const Handle<ObjectSkin> skin = object->NewSkin();
        const Handle<SpriteRenderer> picture = skin ? skin->GetSpriteRenderer() : nullptr;
        if (const std::optional<Rect> drawn = picture ? picture->Bounds() : std::nullopt) sparks.push_back(*drawn);
    }
    return sparks;
}

void ModuleFloatingObjectManager::MakeRoomFor(const Handle<CampObjectBase>& thing) {
    if (thing) _comingDown.push_back(thing);
}

void ModuleFloatingObjectManager::KeepBubblesOffNewcomers() {
    if (_comingDown.empty() || IsPlayerTapping()) return;
    const FloatingList resting = GetRestingBubbles();
    std::vector<Rect> landed;
    // A thing is let go once no bubble at rest covers it; one that a bubble still covers, as one the player keeps in
    // sight, is asked again at the next look.
    std::erase_if(_comingDown, [&](const Handle<CampObjectBase>& thing) {
        const CampCell* cell = thing ? thing->Campcell() : nullptr;
        if (!cell) return true;
        // Its picture is where it shows at rest only once it stands there.
        if (Vec2(thing->Object().Position()) != Vec2(cell->DisplayPos())) return false;
        const Handle<ObjectSkin> skin = thing->NewSkin();
        const Handle<SpriteRenderer> picture = skin ? skin->GetSpriteRenderer() : nullptr;
        const std::optional<Rect> drawn = picture ? picture->Bounds() : std::nullopt;
        if (!drawn ||
            std::ranges::none_of(resting, [&](const auto& bubble) { return CoveredBy(*bubble).Overlaps(*drawn); }))
            return true;
        landed.push_back(*drawn);
        return false;
    });
    MoveRestingAsideFrom(resting, landed, "a thing has just come down under it");
}

void ModuleFloatingObjectManager::KeepBubblesOffWorkingCreatures() {
    if (IsPlayerTapping()) return;
    const FloatingList resting = GetRestingBubbles();
    if (resting.empty()) return;
    MoveRestingAsideFrom(resting, CreatureAreas(WhichCreatures::AtWork), "a creature works under it");
    // A creature that has just come out is new to the player, who looks for it where it came out, and whose pointer
    // still rests there after the drop that merged it: its bubble moves off it even in their sight and under the
    // pointer. It steps out from under the glass as well, and counts wherever its step has brought it.
    MoveRestingAsideFrom(resting, CreatureAreas(WhichCreatures::JustOut), "a creature has just come out under it",
                         true);
}

std::vector<Rect> ModuleFloatingObjectManager::HeldAreas() {
    std::vector<Rect> areas;
    if (!CampEngine::IsInited()) return areas;
    if (CampEngine::EngineState() == eEngineState::HOVERINGOBJECT) {
        if (const Handle<CampObjectBase> held = CampEngine::HoveringObject()) {
            if (const std::optional<Rect> drawn = DrawnBounds(held->Object())) areas.push_back(*drawn);
        }
    }
    // The outline shows only while something is dragged: a thing, or a creature to its work.
    if (const std::optional<Rect> outline = CampEngine::GridHighlightBounds()) areas.push_back(*outline);
    return areas;
}

void ModuleFloatingObjectManager::ThinOverWhatIsHeld() {
    const std::vector<Rect> held = HeldAreas();
    const auto meetsHeld = [&](const Rect& rect) {
        return std::ranges::any_of(held, [&](const Rect& area) { return area.Overlaps(rect); });
    };
    for (const Handle<FloatingObj>& bubble : _floatingObjs) {
        if (!bubble || !bubble->IsBubble()) continue;
        bool isOver = false;
        if (!held.empty()) {
            // A drag passes a hundred bubbles in a late camp: the drawn picture, a walk of the skin, is asked only of
            // those whose shell, widened by half its size for what the picture draws beyond it, meets what is held.
            const Rect shell = CoveredBy(*bubble);
            const Vec2 margin = shell.Size() / 2.0f;
            if (meetsHeld({shell.min - margin, shell.max + margin})) {
                const std::optional<Rect> picture = bubble->PictureBounds();
                isOver = picture && meetsHeld(*picture);
            }
        }
        bubble->SetThinned(isOver);
    }
}

void ModuleFloatingObjectManager::MoveRestingAsideFrom(const FloatingList& resting, std::span<const Rect> areas,
                                                       std::string_view reason, bool isNewToThePlayer) {
    if (areas.empty()) return;
    for (const auto& bubble : resting) {
        const Rect covered = CoveredBy(*bubble);
        if (std::ranges::any_of(areas, [&](const Rect& area) { return covered.Overlaps(area); })) {
            MoveAside(bubble, areas, reason, true, false, isNewToThePlayer);
        }
    }
}

void ModuleFloatingObjectManager::MoveResting(const Handle<FloatingObj>& bubble, Vec2 to, std::string_view reason,
                                              bool atOnce) {
    const Vec3 from = bubble->Position();
    Log::Info("A bubble moves from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}): {}", from.x, from.y, to.x, to.y, reason);
    if (atOnce) {
        bubble->SetPosition(CampEngine::Mod_CameraMgr().GetClampToCampBoundary(Vec3(to, from.z)));
    } else {
        bubble->Throw(Vec3(to, from.z), AsideSeconds);
    }
}

bool ModuleFloatingObjectManager::IsUnderTheComingHud(const Rect& whole) {
    const ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    if (!cameras.HasCamera()) return false;
    const Rect view =
        Rect::Around(cameras.ComingPosition(), Vec2(cameras.GetMainCamera().Aspect(), 1) * (2 * cameras.ComingSize()));
    return whole.Intersection(HudBands::OpenPartOf(view)) != whole && !whole.Intersection(view).IsEmpty();
}

void ModuleFloatingObjectManager::KeepBubblesClearOfTheHud(const FloatingList& bubbles, std::string_view reason,
                                                           bool atOnce, bool landed) {
    // The first lessons keep what floats on a cell of their own.
    const bool keepsPlaces =
        CampEngine::CurrentCampType() == eCampType::MAIN && Global::DataMgr().MissionLevel() == FirstLessonsMission;
    std::vector<Rect> uncovered;
    for (const auto& bubble : bubbles) {
        if (!bubble || !IsUnderTheComingHud(CoveredBy(*bubble))) continue;
        const bool isReached = !keepsPlaces && !atOnce && IsReachedFor(*bubble);
        if (!keepsPlaces && !isReached) {
            if (uncovered.empty()) {
                uncovered = MarkedAreas();
                std::ranges::move(CreatureAreas(), std::back_inserter(uncovered));
            }
            const Vec2 at(bubble->Position());
            bool isSound = false;
            const Vec2 clear = ChooseLanding(*bubble, at, 0, Vec2(0), uncovered, true, &isSound, false, false, !landed);
            if (isSound && !IsUnderTheComingHud({clear + bubble->Extent().min, clear + bubble->Extent().max})) {
                MoveResting(bubble, clear, reason, atOnce);
                continue;
            }
        }
        // The game leaves it under the HUD in its own view, where the first lessons keep it or no sound place is
        // clear, or where the player reaches for it, to move on once they no longer do. The HUD stays whole over it.
        bubble->SetPutWhereItLies();
        if (isReached && std::ranges::find(_sparedUnderHud, bubble) == _sparedUnderHud.end()) {
            _sparedUnderHud.push_back(bubble);
        }
    }
}

std::vector<Vec3> ModuleFloatingObjectManager::MakeBubbleThrowPath(Vec3 spawnPos, Vec3 throwPos, float radius) {
    const Vec2 target = Vec2(throwPos) + Random::InsideUnitCircle() * radius;
    return MakeBubbleThrowPathTo(spawnPos, target, throwPos.z);
}

std::vector<Vec3> ModuleFloatingObjectManager::MakeBubbleThrowPathTo(Vec3 spawnPos, Vec2 target, float throwDepth) {
    const float depth = RandomDepth();
    const Vec2 start(spawnPos);
    const Vec2 d = target - start;
    const float length = glm::length(d);
    const Vec2 along = length <= 0.00001f ? Vec2(0) : d / length;
    const Vec2 across = length <= 0.00001f ? Vec2(0) : Vec2(-d.y, d.x) / length;
    const float side = Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    const Vec2 middle = start + along * length * 0.5f + across * (length / 5) * side;
    return {spawnPos, Vec3(middle, std::abs((throwDepth + depth - spawnPos.z) * 0.5f)),
            Vec3(target, throwDepth + depth)};
}
