// How a creature moves when it is not harvesting: roaming, walking home to wait or to sleep, sleeping on after a
// load, waking, gathering at the mission angel, and coming into view to speak.

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <tuple>
#include <vector>

#include "base/Ambient.h"
#include "base/Random.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/creatures/speech/SpeechBubbleEffect.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/HudBands.h"
#include "board/engine/lobby/ShownBoardWidgets.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/SRLog.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/pools/PoolItemDespawner.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/effects/ParticleEmitter.h"
#include "engine/scene/Time.h"
#include "engine/tweens/Tweens.h"
#include "save/creatures/SCreatureData.h"

namespace {

using STATE = RoruzeBase::STATE;
using TRANSITION = RoruzeBase::TRANSITION;

constexpr float WalkFactor = 150;
constexpr float SpeechWalkFactor = 400;
constexpr float SpeechSpread = 200;
constexpr float AngelSpeed = 400;
constexpr float AngelMaxSeconds = 4;
constexpr float AngelStaySeconds = 2;
/// A walk this much above the creature's pace is run, hopping, so that it does not seem to glide or jump.
constexpr float HurryAbovePace = 1.5f;
constexpr float HouseSearchSeconds = 1;
/// How many points a walk about draws to find one on open land; how far apart the points are at which its way is
/// checked, well under a cell's width.
constexpr int StandingDraws = 12;
constexpr float PathCheckStep = 30;
/// Where most of a creature's body is drawn: to each side of its feet, and from above them.
constexpr float StandingBodyHalfWidth = 30;
constexpr float StandingBodyLow = 15;
constexpr float StandingBodyHigh = 75;
/// How far its feet and shadow reach to each side, and its shadow in front of them.
constexpr float StandingFootHalfWidth = 20;
constexpr float StandingShadowFront = 15;
/// How far from the others a creature likes to stand.
constexpr float StandingApart = 90;
/// How far a creature at rest steps aside from something that came down where it stands, and how far at most it steps
/// into sight from under a column of the HUD.
constexpr float StepAsideMin = 100;
constexpr float StepAsideMax = 200;
constexpr float StepIntoSightMax = 300;
/// How long the view stands still after a move before a creature at rest that it left out of sight steps into it.
constexpr float ViewStillSeconds = 0.3f;
/// Keeps the draws of one creature's steps apart from another's.
constexpr std::uint64_t StepAsideSeedStride = 1'000'003;
/// How many cells away the cloud over closed land may be drawn over the open land beside it.
constexpr int CloudReach = 2;

/// A point of the unit disc, evenly spread, drawn from `chance`.
Vec2 InsideUnitCircle(RandomSource& chance) {
    const float angle = chance.NextFraction() * 2 * std::numbers::pi_v<float>;
    const float radius = std::sqrt(chance.NextFraction());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

/// Where most of the body of a creature whose feet are at `feet` is drawn.
Rect BodyAt(Vec2 feet) {
    return {feet + Vec2(-StandingBodyHalfWidth, StandingBodyLow), feet + Vec2(StandingBodyHalfWidth, StandingBodyHigh)};
}

/// Land a creature can be seen standing on: a shown tile of opened, cloudless, active ground, healed or grey, that is
/// not sinking away or still rising.
bool IsLandToStandOn(const CampCell& cell) {
    return cell.Celldata() && cell.IsActiveGrid() && !cell.Isdisabled() && !cell.Isdummy() && !cell.IsClouded() &&
           !cell.IsDeactivated() && (!cell.Isclosed() || cell.IsRequiredHeal());
}

/// Calls `isFound` with where each bubble over the board is drawn once it comes to rest, in the world, until it finds
/// what it looks for: a creature that asks whether one lies over it makes no list of them all.
template <class Found>
bool AnyBubbleAtRest(Found isFound) {
    if (!CampModuleRegistry::running<ModuleFloatingObjectManager>) return false;
    for (const Handle<FloatingObj>& bubble : CampEngine::Mod_FloatingObjectMgr().FloatingObjs()) {
        if (!bubble || !bubble->Data() || !bubble->IsBubble() || !bubble->Object().IsActive()) continue;
        const Vec2 rest(bubble->RestingPosition());
        const Rect extent = bubble->Extent();
        if (isFound(Rect{rest + extent.min, rest + extent.max})) return true;
    }
    return false;
}

/// Every area that `any` gives its test.
template <class Any>
std::vector<Rect> EachArea(Any any) {
    std::vector<Rect> areas;
    any([&areas](const Rect& area) {
        areas.push_back(area);
        return false;
    });
    return areas;
}

/// Where the bubbles over the board are drawn once they come to rest, in the world.
std::vector<Rect> BubblesAtRest() {
    return EachArea([](auto isFound) { return AnyBubbleAtRest(isFound); });
}

/// Calls `isFound` with the area around each thing on the board that wears an arrow, with the arrow and its name, until
/// it finds what it looks for: what the player is asked to tap. A hand that asks for a double tap on a tree is left
/// out, for that tap sends a creature to stand by the tree.
template <class Found>
bool AnyArrowedThing(Found isFound) {
    if (!CampModuleRegistry::running<ModuleFloatingObjectManager>) return false;
    for (const Handle<CampObjectBase>& thing : CampEngine::Mod_FloatingObjectMgr().MarkedThings()) {
        if (!thing || !thing->Campcell() || !thing->IsArrowGuideShown()) continue;
        const std::optional<Rect> area = thing->MarkedArea();
        if (area && isFound(*area)) return true;
    }
    return false;
}

/// Those areas, each of them.
std::vector<Rect> ArrowedThings() {
    return EachArea([](auto isFound) { return AnyArrowedThing(isFound); });
}

/// Whether the cloud of a closed cell near by is drawn over any of the middle and the corners of `body`, in the world.
bool IsCloudOver(const Rect& body) {
    const std::array points{body.Centre(), body.min, body.max, Vec2(body.min.x, body.max.y),
                            Vec2(body.max.x, body.min.y)};
    const Vec2Int at = CampEngine::WorldPositionToCellPosition(Vec3(body.Centre(), 0));
    for (int dx = -CloudReach; dx <= CloudReach; ++dx) {
        for (int dy = -CloudReach; dy <= CloudReach; ++dy) {
            const CampCell* cell = CampEngine::GetCampCellOnCoordinate(at + Vec2Int(dx, dy));
            if (cell && std::ranges::any_of(points, [cell](Vec2 point) { return cell->IsAreaCloudOver(point); })) {
                return true;
            }
        }
    }
    return false;
}

/// Whether a creature whose feet are at `local`, in the layer under `layer`, stands on land it can be seen on.
bool IsOnLandToStandOn(const Handle<SceneObject>& layer, Vec3 local) {
    const Vec2 world = layer ? layer->LocalToWorld().Apply(Vec2(local)) : Vec2(local);
    const CampCell* cell = CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(Vec3(world, 0)));
    return cell && IsLandToStandOn(*cell);
}

}  // namespace

void RoruzeBase::StopMoving() {
    _walkTween.Kill();
    _walkTween = {};
    ShowHurry(0);
    RaiseDust(false);
}

float RoruzeBase::HurriedPace() const {
    return _spec->MoveSpeed * WalkFactor * FeverSpeedFactor() * HurryAbovePace;
}

void RoruzeBase::ShowHurry(float speed) {
    if (_skin) _skin->SetAnimBool("dashing", speed > HurriedPace());
}

void RoruzeBase::RaiseDust(bool isRaised) {
    if (!_dust || isRaised == _isRaisingDust) return;
    _isRaisingDust = isRaised;
    // What is in the air settles by itself; it goes at once only with the creature's life.
    if (!isRaised) {
        _dust->Stop();
    } else if (_dust->Object().IsActiveSelf()) {
        _dust->Play();
    } else {
        _dust->Object().SetActive(true);
    }
}

bool RoruzeBase::IsHurrying() const {
    return _skin && _skin->AnimationState() == "Dash";
}

Routine RoruzeBase::MoveTo(Vec3 target, float factor) {
    const float speed = _spec->MoveSpeed * factor * FeverSpeedFactor();
    const Vec3 from = GetPosition();
    SetLookDir(from.x < target.x);
    const float distance = glm::distance(Vec2(from), Vec2(target));
    const float seconds = speed > 0 ? distance / speed : 0;
    const Vec3 goal(target.x, target.y, target.y);
    _walkTween.Kill();
    _walkGoal = goal;
    _walkTween = Tweens::MoveLocal(Object(), goal, seconds).Ease(Ease::InOutQuad);
    ShowHurry(speed);
    while (_walkTween.IsPlaying()) co_await EndOfFrame();
    ShowHurry(0);
    SetPosition(goal);
}

void RoruzeBase::Throw(Vec3 to, float duration, bool isToLandInSight) {
    _moveTween.Kill();
    StopMoving();
    const Vec3 clamped = CampEngine::Mod_CameraMgr().GetClampToCampBoundary(to);
    // Its depth is where its feet come down, in the layer it stands in, as after a walk.
    const Handle<SceneObject> layer = Object().Parent();
    const float layerDepth = layer ? layer->Position().z : 0;
    _moveTween =
        Tweens::Move(Object(), Vec3(clamped.x, clamped.y, clamped.y + layerDepth), duration).Ease(Ease::OutExpo);
    // Thrown about a house at the land's edge, it may come down under the clouds drawn over it: once down, at rest,
    // it steps out to where it is seen, as a creature that hatches there does.
    if (isToLandInSight) {
        _moveTween = _moveTween.OnComplete({this, [this] {
                                                if (CurrentStateID() == STATE::IDLE) StepIntoSight();
                                            }});
    }
}

Vec3 RoruzeBase::GetRoamingTargetPosition() const {
    const Vec3 position = GetPosition();
    const auto near = [position](Vec2 direction, float share) {
        const float radius = ROAMING_RADIUS_MIN + (ROAMING_RADIUS_MAX - ROAMING_RADIUS_MIN) * share;
        return position + Vec3(direction.x * radius, direction.y * radius, direction.y * radius);
    };
    const Vec2 direction = Random::InsideUnitCircle();
    const Vec3 first = near(direction, Random::Value());
    return ChooseStandingPoint(
        position, first,
        [&near](RandomSource& chance) { return near(InsideUnitCircle(chance), chance.NextFraction()); }, true);
}

Vec3 RoruzeBase::ChooseStandingPoint(Vec3 from, Vec3 first, const std::function<Vec3(RandomSource&)>& drawAgain,
                                     bool isToLandWhenNone, const Rect* avoid, RandomSource* draws,
                                     bool isStayingInSight, bool isPut) const {
    // A creature is looked for on the land: one that wanders over the sky, onto a cloud, under the HUD or into a tree
    // reads as lost, and cannot be seen or tapped. Of a few points drawn alike, the first best one is taken: it stands
    // on open land, both feet on it; the way there keeps to land; no part of its body is under the HUD where the screen
    // shows it once the view comes to rest, nor under a widget, a bubble or the clouds drawn over the land's edge; no
    // thing is drawn over its body, where the two would hide each other and a tap meant for the thing would take the
    // creature; it stands back from the land's front rim; its cell is healed; nothing stands on its cell; no closed
    // cell beside it; no other creature stands there. With no land among them (a creature left over the sky, where an
    // island sank or a throw ended), it walks to the nearest open cell, when asked to. Asked to stay where it is seen,
    // a creature that stands in sight on open land already stays.

    const Handle<SceneObject> layer = Object().Parent();
    const Affine toWorld = layer ? layer->LocalToWorld() : Affine{};
    const auto cellAt = [&toWorld](Vec3 local) -> const CampCell* {
        const Vec2 world = toWorld.Apply(Vec2(local));
        const CampCell* cell =
            CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(Vec3(world, 0)));
        return cell && IsLandToStandOn(*cell) ? cell : nullptr;
    };
    // The view where it comes to rest: a creature that chose by a view on its way elsewhere would stand under the HUD
    // of the view that follows.
    const Handle<ModuleCameraManager> cameras = CampModuleRegistry::running<ModuleCameraManager>;
    const Handle<Camera> camera = Camera::Main();
    const bool isComing = cameras && cameras->HasCamera();
    const bool hasView = isComing || camera;
    const Rect view = isComing ? Rect::Around(cameras->ComingPosition(),
                                              Vec2(cameras->GetMainCamera().Aspect(), 1) * (2 * cameras->ComingSize()))
                      : camera ? camera->ViewRect()
                               : Rect{};
    const Rect open = hasView ? HudBands::OpenPartOf(view) : Rect{};
    // What hangs over the board and is drawn over a creature: the gauges and labels on its places, and the bubbles;
    // and what it is to keep clear of.
    std::vector<Rect> over = ShownBoardWidgets::Current().Areas();
    if (avoid) over.push_back(*avoid);
    std::ranges::copy(BubblesAtRest(), std::back_inserter(over));
    // A lesson's hand shows the player where to move, and an arrow what to tap: a creature standing there would hide
    // what it points at, and take the tap meant for it.
    const Handle<ModuleFloatingObjectManager> floating = CampModuleRegistry::running<ModuleFloatingObjectManager>;
    const std::optional<Rect> lessonMove = floating ? floating->LessonMove() : std::nullopt;
    if (lessonMove) over.push_back(*lessonMove);
    std::ranges::copy(ArrowedThings(), std::back_inserter(over));
    // All of the body that shows in view is in its open part, and out from under what hangs over the board. A creature
    // asked into sight that shows in view now, if only in part, looks for a place in view: off the screen it would be
    // lost again.
    const bool isToStayInView =
        isStayingInSight && hasView && (isPut || BodyAt(toWorld.Apply(Vec2(from))).Overlaps(view));
    const auto isUnderWhatHangsOver = [&](Vec3 local) {
        const Rect body = BodyAt(toWorld.Apply(Vec2(local)));
        if (hasView && (isToStayInView || body.Overlaps(view)) && body.Intersection(open) != body) return true;
        return std::ranges::any_of(over, [&body](const Rect& area) { return area.Overlaps(body); });
    };
    // The clouds over closed land reach over the edge of the open land beside them: a creature under one is lost in
    // them as much as one under the HUD.
    const auto isHidden = [&](Vec3 local) {
        return isUnderWhatHangsOver(local) || IsCloudOver(BodyAt(toWorld.Apply(Vec2(local))));
    };
    // The clouds over closed land are drawn over the cells beside them.
    const auto isBesideCloud = [](const CampCell& cell) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const CampCell* next = CampEngine::GetCampCellOnCoordinate(cell.Pos() + Vec2Int(dx, dy));
                if (next && (next->Isdisabled() || next->IsClouded() || next->IsDeactivated())) return true;
            }
        }
        return false;
    };
    // A thing drawn over the creature's body, from its own cell or one beside it, hides it or stands in its way.
    const auto isClearOfThings = [&toWorld](const CampCell& cell, Vec3 local) {
        const Rect body = BodyAt(toWorld.Apply(Vec2(local)));
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const CampCell* next = CampEngine::GetCampCellOnCoordinate(cell.Pos() + Vec2Int(dx, dy));
                const Handle<CampObjectBase> thing = next ? next->Campobject() : nullptr;
                const Handle<ObjectSkin> skin = thing ? thing->NewSkin() : nullptr;
                if (!skin) continue;
                for (const Handle<SpriteRenderer>& renderer : skin->TryGetAllSpriteRenderers()) {
                    const std::optional<Rect> drawn =
                        renderer && renderer->IsEnabled() ? renderer->Bounds() : std::nullopt;
                    if (drawn && drawn->Overlaps(body)) return false;
                }
            }
        }
        return true;
    };
    // Both of its feet on land, not one of them over the sky at the land's edge.
    const auto hasFooting = [&](Vec3 local) {
        return cellAt(local - Vec3(StandingFootHalfWidth, 0, 0)) && cellAt(local + Vec3(StandingFootHalfWidth, 0, 0));
    };
    // Its shadow on land in front of its feet: on the front rim of the land, over the sky or a gap in the island, it
    // reads as about to fall.
    const auto isBackFromTheRim = [&](Vec3 local) {
        return cellAt(local - Vec3(0, StandingShadowFront, 0)) != nullptr;
    };
    // Its way is checked every few units: checked at a few points only, a walk could cross a strip of sky or cloud.
    // One put in its place has no way to go.
    const auto keepsToLandAllTheWay = [&](Vec3 to) {
        if (isPut) return true;
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(Vec2(from), Vec2(to)) / PathCheckStep)));
        for (int step = 1; step < steps; ++step) {
            if (!cellAt(glm::mix(from, to, static_cast<float>(step) / steps))) return false;
        }
        return true;
    };

    // Where the others stand, or where the walk of one on its way ends, so that creatures at rest spread over the land
    // rather than crowd on one cell: several stepping into sight at once would otherwise all make for the same place.
    std::vector<Vec2> others;
    for (const Handle<RoruzeBase>& other : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        if (!other || other.Get() == this) continue;
        others.emplace_back(other->IsWalking() ? other->_walkGoal : other->GetPosition());
    }
    const auto isApart = [&others](Vec3 point) {
        return std::ranges::none_of(others,
                                    [point](Vec2 other) { return glm::distance(other, Vec2(point)) < StandingApart; });
    };
    // Another creature drawn over its body hides it as a thing does, and takes the taps meant for it.
    const auto isClearOfOthers = [&others, &toWorld](Vec3 point) {
        const Rect body = BodyAt(toWorld.Apply(Vec2(point)));
        return std::ranges::none_of(others, [&](Vec2 other) { return BodyAt(toWorld.Apply(other)).Overlaps(body); });
    };

    // Grey land holds a creature, but it reads as somewhere not yet opened to it: healed land comes first.
    using Score = std::tuple<bool, bool, bool, bool, bool, bool, bool, bool, bool>;
    const auto scoreOf = [&](Vec3 point) {
        const CampCell* cell = cellAt(point);
        return Score{cell && hasFooting(point),
                     cell && keepsToLandAllTheWay(point),
                     !isHidden(point),
                     cell && isClearOfThings(*cell, point) && isClearOfOthers(point),
                     isBackFromTheRim(point),
                     cell && !cell->IsRequiredHeal(),
                     cell && cell->IsEmpty(),
                     cell && !isBesideCloud(*cell),
                     isApart(point)};
    };
    if (isStayingInSight) {
        // Seen where it stands: both feet on land, out from under what hides it, no thing and no other creature drawn
        // over it, back from the rim, no cloud beside it.
        const Score here = scoreOf(first);
        if (std::get<0>(here) && std::get<2>(here) && std::get<3>(here) && std::get<4>(here) && std::get<7>(here)) {
            return first;
        }
    }
    constexpr Score Perfect{true, true, true, true, true, true, true, true, true};
    Vec3 best = first;
    Score bestScore = scoreOf(first);
    RandomSource& chance = draws ? *draws : Ambient<RandomSource>::Get();
    for (int i = 1; i < StandingDraws && bestScore != Perfect; ++i) {
        const Vec3 point = drawAgain(chance);
        const Score score = scoreOf(point);
        if (score > bestScore) {
            best = point;
            bestScore = score;
        }
    }
    // The draws of a walk about are few: on an island still grey nearly all over, they may find only grey land where
    // healed land lies within its reach, and at the land's edge only places under the clouds drawn over it or under
    // what hangs over the board, or on its front rim. It then walks to the nearest cell within reach that ranks above
    // them. Only a walk about, drawn by the game's chance and sent to land when it finds none: a creature walking into
    // the view to speak must stand in the view, grey land or not.
    const CampBase* camp = CampEngine::GetCamp();
    static const CellList NoCells;
    const bool isWalkAbout = !draws && !avoid && !isStayingInSight && isToLandWhenNone;
    if (isWalkAbout && std::get<0>(bestScore) &&
        (!std::get<2>(bestScore) || !std::get<4>(bestScore) || !std::get<5>(bestScore))) {
        const Affine toLocal = toWorld.Inverse();
        std::optional<Vec3> better;
        for (const CampCell* cell : camp ? camp->Cells() : NoCells) {
            if (!IsLandToStandOn(*cell) || (std::get<2>(bestScore) && cell->IsRequiredHeal())) continue;
            const Vec2 local = toLocal.Apply(Vec2(CampEngine::CellMiddlePosition(cell->Pos())));
            if (glm::distance(local, Vec2(from)) > ROAMING_RADIUS_MAX) continue;
            const Vec3 point(local, local.y);
            const Score score = scoreOf(point);
            if (score > bestScore &&
                (!better || glm::distance(local, Vec2(from)) < glm::distance(Vec2(*better), Vec2(from)))) {
                better = point;
            }
        }
        if (better) return *better;
    }
    // Asked into sight, with no step near by out from under the HUD or from behind a thing, it walks to the nearest
    // cell of open land where it is seen whole; with no footing among the draws, to the nearest cell of open land. From
    // land, only by a way that keeps to it: a short step that finds none stays where it is. A cell that no cloud is
    // drawn over comes first, then one where no thing is drawn over it, an empty cell before one that holds something,
    // and one that no other creature stands by before one that one does.
    const bool isStillOutOfSight = isStayingInSight && hasView && (!std::get<2>(bestScore) || !std::get<3>(bestScore));
    const bool isOnLand = !isPut && cellAt(from) != nullptr;
    const bool isStepCutOff = (isStayingInSight || avoid) && isOnLand && !std::get<1>(bestScore);
    if ((std::get<0>(bestScore) || !isToLandWhenNone) && !isStillOutOfSight && !isStepCutOff) return best;
    const Vec2 here = toWorld.Apply(Vec2(from));
    const auto nearestCell = [&](bool isToBeSeen) -> std::optional<Vec3> {
        const CampCell* nearest = nullptr;
        std::tuple<bool, bool, bool, bool, float> nearestScore{};
        for (const CampCell* cell : camp ? camp->Cells() : NoCells) {
            if (!IsLandToStandOn(*cell)) continue;
            const Vec2 world(CampEngine::CellMiddlePosition(cell->Pos()));
            if (isToBeSeen) {
                const Vec2 local = toWorld.Inverse().Apply(world);
                // Where another stands or is on its way to, the two would stand on one another: with few cells in
                // sight, all those stepping out at once would make for the same one. A cell under the clouds' edge is
                // still seen, if less well, and comes after the others below: where the view shows only such cells,
                // as about a small island zoomed in on, one of them is better than staying under the HUD.
                if (open.Intersection(BodyAt(world)) != BodyAt(world) || isUnderWhatHangsOver(Vec3(local, local.y)) ||
                    !isClearOfOthers(Vec3(local, local.y))) {
                    continue;
                }
            }
            if (isOnLand && !keepsToLandAllTheWay(Vec3(toWorld.Inverse().Apply(world), 0))) continue;
            const Vec2 local = toWorld.Inverse().Apply(world);
            const std::tuple<bool, bool, bool, bool, float> score{
                !IsCloudOver(BodyAt(world)),
                isClearOfThings(*cell, Vec3(local, local.y)) && isClearOfOthers(Vec3(local, local.y)), cell->IsEmpty(),
                isApart(Vec3(local, 0)), -glm::distance(world, here)};
            if (!nearest || score > nearestScore) {
                nearest = cell;
                nearestScore = score;
            }
        }
        if (!nearest) return std::nullopt;
        // Its feet in the middle of the cell: at the cell's tip an edge cell leaves half of it over the sky.
        const Vec2 local = toWorld.Inverse().Apply(Vec2(CampEngine::CellMiddlePosition(nearest->Pos())));
        return Vec3(local, local.y);
    };
    if (isStillOutOfSight) {
        if (const std::optional<Vec3> seen = nearestCell(true)) return *seen;
    }
    if (isStepCutOff) return from;
    if (std::get<0>(bestScore) || !isToLandWhenNone) return best;
    return nearestCell(false).value_or(best);
}

Routine RoruzeBase::Roam() {
    _roamTarget = GetRoamingTargetPosition();
    co_await MoveTo(_roamTarget, WalkFactor);
    Fire(TRANSITION::ARRIVED);
}

void RoruzeBase::GiveWayTo(const Rect& area) {
    // What the game has just made is what the player looks for next: a creature that stood on it would hide it and
    // take the tap meant for it. A creature at rest steps aside and rests on; one that put the thing down itself, or
    // walks about to where it came down, steps aside as its rest begins. One at work, asleep or held by the player
    // stays.
    const Handle<SceneObject> layer = Object().Parent();
    const Affine toWorld = layer ? layer->LocalToWorld() : Affine{};
    const auto isOver = [&](Vec3 local) { return BodyAt(toWorld.Apply(Vec2(local))).Overlaps(area); };
    const auto stepAsideOnRest = [&] {
        _stepAsideFrom =
            _stepAsideFrom ? _stepAsideFrom->Including(area.min).Including(area.max) : std::optional<Rect>(area);
    };
    switch (CurrentStateID()) {
        case STATE::IDLE:
            if (isOver(GetPosition())) StepAside(area);
            break;
        case STATE::ROAMING:
            if (isOver(_roamTarget)) stepAsideOnRest();
            break;
        case STATE::HARVEST_MOVE_DROP:
        case STATE::A_HARVEST_MOVE_DROP:
        case STATE::HARVEST_WAIT_DROP:
            if (isOver(GetPosition())) stepAsideOnRest();
            break;
        default: break;
    }
}

void RoruzeBase::LeaveSinkingLand() {
    // An island that sinks away under a creature would leave it standing in the sky as the blocks fall.
    const Handle<SceneObject> layer = Object().Parent();
    switch (CurrentStateID()) {
        case STATE::IDLE:
            if (!IsOnLandToStandOn(layer, GetPosition())) StepIntoSight();
            break;
        case STATE::ROAMING:
            // Its rest begins where it is, with the step into sight that takes it back onto land.
            if (!IsOnLandToStandOn(layer, _roamTarget)) Fire(TRANSITION::ARRIVED);
            break;
        default: break;
    }
}

Rect RoruzeBase::BodyAtFeet(Vec2 feet) {
    return BodyAt(feet);
}

bool RoruzeBase::HasFootingAt(Vec2 feet) {
    const auto isLand = [](Vec2 at) {
        const CampCell* cell =
            CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(Vec3(at, 0)));
        return cell && IsLandToStandOn(*cell);
    };
    return isLand(feet - Vec2(StandingFootHalfWidth, 0)) && isLand(feet + Vec2(StandingFootHalfWidth, 0));
}

Rect RoruzeBase::BodyArea() const {
    const Handle<SceneObject> layer = Object().Parent();
    const Affine toWorld = layer ? layer->LocalToWorld() : Affine{};
    return BodyAt(toWorld.Apply(Vec2(GetPosition())));
}

bool RoruzeBase::IsUnderACloud() const {
    return IsCloudOver(BodyArea());
}

bool RoruzeBase::IsUnderABubble() const {
    const Rect body = BodyArea();
    return AnyBubbleAtRest([&body](const Rect& area) { return area.Overlaps(body); });
}

bool RoruzeBase::IsUnderAWidget() const {
    const Rect body = BodyArea();
    return std::ranges::any_of(ShownBoardWidgets::Current().Areas(),
                               [&body](const Rect& area) { return area.Overlaps(body); });
}

bool RoruzeBase::IsOnAMarkedThing() const {
    const Rect body = BodyArea();
    return AnyArrowedThing([&body](const Rect& area) { return area.Overlaps(body); });
}

void RoruzeBase::StepAside(const Rect& area) {
    StepTo(&area);
}

void RoruzeBase::StepIntoSight(bool isAtOnce) {
    StepTo(nullptr, isAtOnce);
}

void RoruzeBase::StepTo(const Rect* away, bool isAtOnce) {
    // In the air it cannot step; where it comes down is where it is judged.
    if (_moveTween.IsPlaying()) return;
    const Vec3 from = GetPosition();
    const float most = away ? StepAsideMax : StepIntoSightMax;
    const auto near = [from, most](RandomSource& chance) {
        const float angle = chance.NextFraction() * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        const float radius = StepAsideMin + (most - StepAsideMin) * chance.NextFraction();
        return from + Vec3(direction.x * radius, direction.y * radius, direction.y * radius);
    };
    // Its own draws, so that the game's other chances come out as they would have without the step.
    SeededRandom chance(static_cast<std::uint64_t>(UID()) * StepAsideSeedStride + ++_stepsAside);
    // Away from an area, the first point is a step off; into sight, where it stands, unless it is out of sight there.
    // Into sight from over no land, it makes for the nearest open cell when no step near by reaches land.
    const Vec3 to = away ? ChooseStandingPoint(from, near(chance), near, false, away, &chance)
                         : ChooseStandingPoint(from, from, near, true, nullptr, &chance, true, isAtOnce);
    if (to == from) return;
    if (isAtOnce) {
        _walkTween.Kill();
        SetPosition(to);
        return;
    }
    const float speed = _spec->MoveSpeed * WalkFactor * FeverSpeedFactor();
    const float seconds = speed > 0 ? glm::distance(Vec2(from), Vec2(to)) / speed : 0;
    SetLookDir(from.x < to.x);
    _walkTween.Kill();
    _walkGoal = Vec3(to.x, to.y, to.y);
    _walkTween = Tweens::MoveLocal(Object(), _walkGoal, seconds).Ease(Ease::InOutQuad);
}

void RoruzeBase::KeepInSightOfTheView() {
    // A view that moves while a creature rests can leave it under a column of the HUD, a gauge or the screen's edge,
    // where it cannot be seen or tapped. It steps into sight once the view has stood still a moment: not while the
    // view glides or the player pans, when the place it would step to is not yet known.
    const Handle<ModuleCameraManager> cameras = CampModuleRegistry::running<ModuleCameraManager>;
    const Handle<Camera> camera = cameras && cameras->HasCamera() ? &cameras->GetMainCamera() : Camera::Main();
    if (!camera) return;
    const Rect view = camera->ViewRect();
    if (!_restView) _restView = view;
    if (view != _lastView) {
        _lastView = view;
        _viewStillSeconds = 0;
        return;
    }
    _viewStillSeconds += Time::Delta();
    if (_viewStillSeconds < ViewStillSeconds || IsWalking()) return;
    // A bubble that drifts to rest over it hides it as the HUD does, and takes the taps meant for it: it steps out
    // from under it once, as the bubble comes.
    const Rect body = BodyArea();
    const bool isUnderABubble = IsUnderABubble();
    const bool hasABubbleCome = isUnderABubble && !_wasUnderABubble;
    _wasUnderABubble = isUnderABubble;
    // So does a plate or a label that comes to show over it while the view stands still, such as the clock of a nap
    // that begins beside it.
    const bool isUnderAWidget = IsUnderAWidget();
    const bool hasAWidgetCome = isUnderAWidget && !_wasUnderAWidget;
    _wasUnderAWidget = isUnderAWidget;
    // And an arrow that comes to show on the thing it stands on: the player is asked to tap that thing.
    const bool isOnAMarkedThing = IsOnAMarkedThing();
    const bool hasAMarkCome = isOnAMarkedThing && !_wasOnAMarkedThing;
    _wasOnAMarkedThing = isOnAMarkedThing;
    if (view == _restView && !hasABubbleCome && !hasAWidgetCome && !hasAMarkCome) return;
    _restView = view;
    const bool isUnderTheHud = body.Overlaps(view) && body.Intersection(HudBands::OpenPartOf(view)) != body;
    if (hasABubbleCome || isUnderTheHud || isUnderAWidget || isOnAMarkedThing) StepIntoSight();
}

// Waiting.

void RoruzeBase::OrderWaiting() {
    _waitingOrdered = true;
}

void RoruzeBase::OnGoOut() {
    Fire(TRANSITION::WAIT_FINISH);
}

Routine RoruzeBase::WalkHomeToWait() {
    CampBase* camp = CampEngine::GetCamp();
    _sleepHouse = camp ? camp->TryGetMostLessSleepHouse() : nullptr;
    if (!_sleepHouse) {
        // Standing about in this state would leave it unselectable for good.
        Fire(TRANSITION::CANCEL);
        co_return;
    }
    co_await MoveTo(_sleepHouse->Object().Position(), WalkFactor);
    if (!_sleepHouse) {
        Fire(TRANSITION::CANCEL);
        co_return;
    }
    _sleepHouse->AddWaitingCreatures(*this);
    Fire(TRANSITION::ARRIVED);
}

// Sleep.

Routine RoruzeBase::WalkHomeToSleep() {
    while (true) {
        CampBase* camp = CampEngine::GetCamp();
        _sleepHouse = camp ? camp->TryGetMostLessSleepHouse(_spec->ChainID) : nullptr;
        if (!_sleepHouse) {
            co_await Seconds(HouseSearchSeconds);
            continue;
        }
        WriteComingNapsWakeTime(_sleepHouse.Get());
        co_await MoveTo(_sleepHouse->Object().Position(), WalkFactor);
        if (_sleepHouse && _sleepHouse->Data()) {
            _sleepHouse->AddSleepingCreature(*this);
            Fire(TRANSITION::ARRIVED);
            co_return;
        }
    }
}

void RoruzeBase::WriteComingNapsWakeTime(const CreatureHouse* house) {
    // Only lying down in a house writes the nap's end otherwise: a save made while the creature is tired and not yet
    // home would hold no wake time, and the load would stand a short nap in for the one it owes.
    CampBase* camp = CampEngine::GetCamp();
    Handle<CreatureHouse> found;
    if (!house && camp && _spec) {
        found = camp->TryGetMostLessSleepHouse(_spec->ChainID);
        house = found.Get();
    }
    if (!house || !_data) return;
    const int disturbed = GetSleepDistrubedRemainSec();
    const int nap = disturbed == SCreatureData::NotDisturbed ? house->CalcSleepingTime(*this)
                                                             : std::min(disturbed, house->CalcSleepingTime(*this));
    // Counted from the end of the house's queue: the load lays sleepers in again one after another by their wake
    // times, and one due earlier would take its nap out of theirs.
    double queued = 0;
    for (const SleepInfo& info : house->SleepingInfos()) queued += std::max(0.0f, info.remainSec);
    SetAwakeTick(nap + static_cast<int>(queued));
}

bool RoruzeBase::ContinueSleep(int remainSleepTime) {
    CampBase* camp = CampEngine::GetCamp();
    // 0 is no house.
    Handle<CreatureHouse> house =
        camp && _data && _data->HouseUID != 0 ? camp->TryGetHouseByUID(_data->HouseUID) : nullptr;
    if (!house && camp) house = camp->TryGetMostLessSleepHouse(_spec->ChainID);
    if (!house) {
        SRLog::LogError("[수면] 집찾기 실패!");
        return false;
    }
    _sleepHouse = house;
    // The saved wake time already holds a broken-off rest: this is that rest, not one still owed after it.
    ClearSleepDistrubedRemainSec();
    house->AddContinueSleepingCreature(*this, remainSleepTime);
    Fire(TRANSITION::CONTINUE_SLEEP);
    return true;
}

void RoruzeBase::OnWakeUp() {
    if (_data) _data->AwakeTimeInTicks.reset();
    RestoreStamina();
    Fire(TRANSITION::SLEEP_FINISH);
    CampEngine::Mod_CreatureMgr().InitSleepAdFlag();
}

void RoruzeBase::OnSleepFinishedToWait() {
    if (_data) _data->AwakeTimeInTicks.reset();
    RestoreStamina();
    Fire(TRANSITION::HOME_WAIT);
}

void RoruzeBase::OnHomeDestroyed() {
    Fire(TRANSITION::HOME_DESTROY);
}

void RoruzeBase::OnSleepDisturbed(float remainSleepSec) {
    SetSleepDistrubedRemainSec(static_cast<int>(remainSleepSec));
    Fire(TRANSITION::SLEEP_FINISH);
}

void RoruzeBase::AWakeByWatchAd() {
    if (_sleepHouse) _sleepHouse->SetSleepAd(false, UID());
    CampEngine::Mod_SkillMgr().AddCampAwakeRoruzeEffetSkill(GetPosition());
}

void RoruzeBase::SetAdAwakeRoruze() {
    if (_sleepHouse) _sleepHouse->SetSleepAd(true, UID());
}

// The mission angel.

void RoruzeBase::MoveToAngel(bool isRight, Vec3 pivotPos, bool showEmote) {
    _isRightDir = isRight;
    _pivotPos = pivotPos;
    _showEmote = showEmote;
    Fire(TRANSITION::MOVE_TO_ANGEL);
}

Routine RoruzeBase::GoToAngel() {
    const Vec3 from = GetPosition();
    const Vec3 goal(_pivotPos.x, _pivotPos.y, _pivotPos.y);
    const float distance = glm::distance(Vec2(from), Vec2(goal));
    const float seconds = distance == 0 ? 1 : std::min(distance / AngelSpeed, AngelMaxSeconds);
    SetLookDir(goal.x > from.x);
    _walkTween.Kill();
    _walkGoal = goal;
    _walkTween = Tweens::MoveLocal(Object(), goal, seconds).Ease(Ease::InOutCubic);
    ShowHurry(distance / seconds);
    // The ease packs the middle of a long way into a moment: the dust it kicks up then draws the way it ran, so that
    // it reads as a dash across the land, not a leap over it.
    Vec3 last = GetPosition();
    while (_walkTween.IsPlaying()) {
        co_await NextFrame();
        const Vec3 now = GetPosition();
        RaiseDust(Time::Delta() > 0 && glm::distance(Vec2(now), Vec2(last)) / Time::Delta() > HurriedPace());
        last = now;
    }
    RaiseDust(false);
    ShowHurry(0);
    SetLookDir(_isRightDir);
    if (std::exchange(_showEmote, false)) ShowEmoteEffect();
    co_await Seconds(AngelStaySeconds);
    Fire(TRANSITION::WAIT_FINISH);
}

// Speech.

void RoruzeBase::StartSpeech(int speechId, int duration) {
    _speechId = speechId;
    _speechDuration = duration;
    Fire(TRANSITION::SPEECH_BUBBLE);
}

Routine RoruzeBase::Speak() {
    while (true) {
        // In view, and on land where the middle of the view has some.
        co_await MoveTo(ChooseStandingPoint(
                            GetPosition(), GetCameraCenterPosition(),
                            [](RandomSource& chance) { return CameraCenterPosition(InsideUnitCircle(chance)); }, false),
                        SpeechWalkFactor);
        if (CheckInTheCamera()) break;
    }
    ShowSpeechBubbleEffect(_speechDuration, -1);
    co_await Seconds(_speechDuration);
    Fire(TRANSITION::WAIT_FINISH);
}

void RoruzeBase::ShowSpeechBubbleEffect(int duration, int speechId) {
    if (speechId != -1) _speechId = speechId;
    const Handle<CampPoolItemContainer> item = CampEngine::Mod_PrefabFct().GetItem("Eff_SpeechBubble");
    if (!item) return;
    item->GetItem().SetParent(Object());
    if (const auto bubble = item->GetItem().GetComponent<SpeechBubbleEffect>()) bubble->SetText(_speechId);
    item->Object().GetOrAddComponent<PoolItemDespawner>().Tick(item, static_cast<float>(duration));
}

float RoruzeBase::GetSpeechStartFactor() const {
    const Vec3 target = GetCameraCenterPosition();
    const float fever = _isSoloFever || CampEngine::IsCampFeverTime() ? 2.0f : 1.0f;
    return glm::distance(Vec2(GetPosition()), Vec2(target)) / (_spec->MoveSpeed * SpeechWalkFactor * fever);
}

Vec3 RoruzeBase::GetCameraCenterPosition() const {
    return CameraCenterPosition(Random::InsideUnitCircle());
}

Vec3 RoruzeBase::CameraCenterPosition(Vec2 offset) {
    const Handle<Camera> camera = Camera::Main();
    const Vec2 centre = camera ? camera->ViewRect().Centre() : Vec2(0);
    const Vec2 point = centre + offset * SpeechSpread;
    return Vec3(point, point.y);
}

bool RoruzeBase::CheckInTheCamera() const {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Rect view = camera->ViewRect();
    const Vec2 position(Object().Position());
    return position.x > view.min.x && position.x < view.max.x && position.y > view.min.y && position.y < view.max.y;
}
