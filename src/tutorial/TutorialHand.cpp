#include "tutorial/TutorialHand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/tweens/Tweens.h"
#include "tutorial/ModuleTutorialManager.h"

REGISTER_COMPONENT(TutorialHand);

namespace {

constexpr float AppearSeconds = 0.2f;
constexpr float PressSeconds = 0.25f;
constexpr float CarrySeconds = 1.1f;
constexpr float LetGoSeconds = 0.3f;
constexpr float RestSeconds = 0.45f;
/// How far the hand rises off the target as it lets go, in world units.
constexpr float LiftHeight = 30;
constexpr float PressedScale = 0.82f;
/// The ring under the object to move keeps inside its cell, and sinks this far with each press.
constexpr float RingScale = 0.85f;
constexpr float PressedRingScale = 0.66f;
constexpr float GhostAlpha = 0.6f;
/// A hand at least this opaque is plain to see.
constexpr float SeenAlpha = 0.5f;
/// The hand stands over an object when this share of it covers the object's picture.
constexpr float OverShare = 0.3f;
/// A press this soon after the hand stood over a lit object follows what the hand showed.
constexpr double LatelySeconds = 1;
/// Places along the carry at which the hand's picture is weighed against the other lit objects.
constexpr int CarrySamples = 16;

/// The picture of the object on the cell, if it has one.
std::optional<Rect> PictureOn(Vec2Int cell) {
    const CampCell* const campCell = CampEngine::GetCampCellOnCoordinate(cell);
    const Handle<CampObjectBase> object = campCell ? campCell->Campobject() : nullptr;
    const Handle<SpriteRenderer> picture =
        object && object->NewSkin() ? object->NewSkin()->GetSpriteRenderer() : Handle<SpriteRenderer>{};
    return picture ? picture->Bounds() : std::nullopt;
}

/// Sideways bows of the carry, in world units at its middle, tried in this order: the straight one first.
constexpr std::array CarryBows{0.f,   40.f,   -40.f, 80.f,   -80.f, 120.f, -120.f,
                               160.f, -160.f, 200.f, -200.f, 240.f, -240.f};

/// Where along its carry the hand is at `progress`: on the straight line, bowed aside towards its middle.
Vec2 AlongCarry(Vec2 path, float bow, float progress) {
    const float length = glm::length(path);
    const Vec2 aside = length > 0 ? Vec2(-path.y, path.x) / length : Vec2(0);
    return path * progress + aside * (bow * 4 * progress * (1 - progress));
}

/// How much of the hand, standing at `hand` and carried along its bowed path, lies over the other pictures, summed.
float CoverAlong(const Rect& hand, Vec2 path, float bow, const std::vector<Rect>& others) {
    float covered = 0;
    for (int sample = 0; sample <= CarrySamples; ++sample) {
        const Vec2 shift = AlongCarry(path, bow, static_cast<float>(sample) / CarrySamples);
        const Rect at{hand.min + shift, hand.max + shift};
        for (const Rect& other : others) {
            const Rect over = at.Intersection(other);
            if (!over.IsEmpty()) covered += over.Size().x * over.Size().y;
        }
    }
    return covered;
}

/// A move that the step accepts.
std::pair<Vec2Int, Vec2Int> MoveOf(const TutorialAnimationController& step) {
    return step.IsJustDim() ? JoiningMove(step.LitCells()) : std::pair{step.MoveCell(), step.TargetCell()};
}

}  // namespace

void TutorialHand::Bind() {
    _hand = Require("hand");
    _handSprite = Require<SpriteRenderer>("hand/sprite");
    _ghost = Optional<SpriteRenderer>("hand/ghost");
    _target = Optional("target");
    _press = Optional("press");
}

void TutorialHand::OnEnable() {
    _over.clear();
    StartRoutine(Point());
}

void TutorialHand::Update() {
    if (!_handSprite || _handSprite->Alpha() < SeenAlpha) return;
    const std::optional<Rect> hand = _handSprite->Bounds();
    if (!hand || hand->IsEmpty()) return;
    const float handArea = hand->Size().x * hand->Size().y;
    const TutorialAnimationController& step = CampEngine::Mod_TutorialMgr().AnimationController();
    for (const Vec2Int cell : step.LitObjectCells()) {
        if (cell == _move.first) continue;
        const std::optional<Rect> bounds = PictureOn(cell);
        if (!bounds) continue;
        const Rect covered = hand->Intersection(*bounds);
        if (covered.IsEmpty() || covered.Size().x * covered.Size().y < OverShare * handArea) continue;
        const auto known = std::ranges::find(_over, cell, &std::pair<Vec2Int, double>::first);
        if (known != _over.end()) {
            known->second = Time::RealNow();
        } else {
            _over.emplace_back(cell, Time::RealNow());
        }
    }
}

std::optional<Vec2Int> TutorialHand::PressMarkCell() const {
    if (!_press || !_press->IsActive()) return std::nullopt;
    return CampEngine::WorldPositionToCellPosition(_press->Position());
}

bool TutorialHand::WasLatelyOver(Vec2Int cell) const {
    const auto known = std::ranges::find(_over, cell, &std::pair<Vec2Int, double>::first);
    return known != _over.end() && Time::RealNow() - known->second <= LatelySeconds;
}

void TutorialHand::Replay() {
    StopAllRoutines();
    // The loop was waiting on the hand's tweens: they stop with it, or the new loop would start under a hand still
    // sliding or fading.
    if (_hand) Tweens::Kill(*_hand);
    if (_handSprite) Tweens::Kill(*_handSprite);
    if (_ghost) Tweens::Kill(*_ghost);
    if (_press) Tweens::Kill(*_press);
    // Starting over, it shows its own object again: what it crossed before no longer counts.
    _over.clear();
    StartRoutine(Point());
}

Routine TutorialHand::Point() {
    const TutorialAnimationController& step = CampEngine::Mod_TutorialMgr().AnimationController();
    const auto [moveCell, targetCell] = MoveOf(step);
    _move = {moveCell, targetCell};
    // The item stands on the step's first cell; a dim-only step's move may start on another.
    const Vec3 item = CampEngine::CellPositionToWorldPosition(step.IsJustDim() ? step.LitCells().front() : moveCell);
    const Vec3 from = CampEngine::CellPositionToWorldPosition(moveCell);
    const Vec2 start = Vec2(from - item);
    const Vec2 path = Vec2(CampEngine::CellPositionToWorldPosition(targetCell) - from);
    // The light lies on the target's ground, as the outline of a dragged object would.
    if (_target) _target->SetLocalPosition(Vec2(CampEngine::CellMiddlePosition(targetCell) - item));
    // The start of the drag is marked on the ground as its end is, for the whole round: caught in mid-carry, the
    // hand alone would not tell which of the alike objects around it the drag begins on.
    if (_press) {
        _press->SetLocalPosition(Vec2(CampEngine::CellMiddlePosition(moveCell) - item));
        _press->SetLocalScale(RingScale);
    }

    CopyObjectAt(moveCell, from);

    // The hand is there as soon as its dim is: a dimmed board with no hand on it would leave the player waiting.
    _hand->SetLocalPosition(start);
    _hand->SetLocalScale(1);
    // It hangs to the side of its finger where it passes over no other lit object: over one, even for a moment, it
    // seems to press that one, and a player follows the one it seemed to press.
    const float bow = HangClearOf(Vec2(from), path, moveCell, targetCell);
    _swing = glm::length(path) > 0 ? std::abs(bow) / glm::length(path) : 0;
    _handSprite->SetAlpha(1);
    if (_ghost) _ghost->SetAlpha(0);
    while (true) {
        // Each round starts in sight over the object to carry, and the hand lets go and fades at the target in one
        // motion, then comes back over the object at once and rests there: caught at any moment, an open hand is over
        // the object it means, never beside the target's neighbours, where it would seem to press one of them.
        co_await Seconds(RestSeconds);
        // The press shows on the ground too, as a finger's would: here is where to put it down.
        if (_press) Tweens::Scale(*_press, PressedRingScale, PressSeconds);
        co_await Tweens::Scale(*_hand, PressedScale, PressSeconds);
        if (_ghost) _ghost->SetAlpha(GhostAlpha);
        if (_press) Tweens::Scale(*_press, RingScale, CarrySeconds / 2);
        co_await Tweens::Value(*_hand, 0.f, 1.f, CarrySeconds, [this, start, path, bow](float progress) {
            _hand->SetLocalPosition(start + AlongCarry(path, bow, progress));
        }).Ease(Ease::InOutSine);
        if (_ghost) Tweens::Fade(*_ghost, 0, LetGoSeconds);
        Tweens::MoveLocalBy(*_hand, Vec2(0, LiftHeight), LetGoSeconds);
        co_await Tweens::Fade(*_handSprite, 0, LetGoSeconds);
        _hand->SetLocalPosition(start);
        _hand->SetLocalScale(1);
        if (_ghost) _ghost->SetAlpha(0);
        co_await Tweens::Fade(*_handSprite, 1, AppearSeconds);
    }
}

float TutorialHand::HangClearOf(Vec2 from, Vec2 path, Vec2Int moveCell, Vec2Int targetCell) {
    // The step may not have set the hand down on the board yet: its picture is taken from where it will start. The
    // picture's pivot is its fingertip, so mirrored about it the hand hangs the other way and points at the same spot.
    const auto hangTo = [this, from](bool left) -> std::optional<Rect> {
        _handSprite->SetFlipX(left);
        const std::optional<Rect> bounds = _handSprite->Bounds();
        if (!bounds) return std::nullopt;
        const Vec2 shift = from - Vec2(_hand->Position());
        return Rect{bounds->min + shift, bounds->max + shift};
    };
    const std::optional<Rect> right = hangTo(false);
    // The object it carries onto is where the hand must end: dodging it, the hand would swing wide of the cell it
    // points at and seem to carry elsewhere.
    std::vector<Rect> others;
    for (const Vec2Int cell : CampEngine::Mod_TutorialMgr().AnimationController().LitObjectCells()) {
        if (cell == moveCell || cell == targetCell) continue;
        if (const std::optional<Rect> picture = PictureOn(cell)) others.push_back(*picture);
    }
    if (others.empty() || !right) return 0;
    const std::optional<Rect> left = hangTo(true);
    bool bestLeft = false;
    float bestBow = 0;
    float least = CoverAlong(*right, path, 0, others);
    for (const float bow : CarryBows) {
        for (const bool toLeft : {false, true}) {
            if (least <= 0) break;
            if (toLeft && !left) continue;
            const float cover = CoverAlong(toLeft ? *left : *right, path, bow, others);
            if (cover < least) std::tie(least, bestLeft, bestBow) = std::tuple{cover, toLeft, bow};
        }
    }
    hangTo(bestLeft);
    return bestBow;
}

void TutorialHand::CopyObjectAt(Vec2Int cell, Vec3 start) {
    if (!_ghost) return;
    _ghost->SetEnabled(false);
    const CampCell* const campCell = CampEngine::GetCampCellOnCoordinate(cell);
    const Handle<CampObjectBase> object = campCell ? campCell->Campobject() : nullptr;
    const Handle<SpriteRenderer> picture =
        object && object->NewSkin() ? object->NewSkin()->GetSpriteRenderer() : Handle<SpriteRenderer>{};
    if (!picture) return;
    _ghost->SetSprite(picture->GetSprite());
    _ghost->SetSize(picture->Size());
    _ghost->SetFlipX(picture->FlipX());
    _ghost->SetFlipY(picture->FlipY());
    _ghost->Object().SetLocalPosition(Vec2(picture->Object().Position() - start));
    _ghost->Object().SetLocalScale(picture->Object().Scale());
    _ghost->SetEnabled(true);
}

std::pair<Vec2Int, Vec2Int> JoiningMove(const std::vector<Vec2Int>& lit) {
    if (lit.empty()) return {};
    constexpr std::array Sides{Vec2Int{1, 0}, Vec2Int{-1, 0}, Vec2Int{0, 1}, Vec2Int{0, -1}};
    // Dropped on a lit cell that keeps a lit neighbour once it has left its own, the object makes three together.
    // Of gathered objects in a row that is an end one carried onto the middle, never the middle one carried off.
    for (const Vec2Int from : lit) {
        const auto isOther = [&](Vec2Int cell) { return cell != from && std::ranges::count(lit, cell) > 0; };
        for (const Vec2Int to : lit) {
            if (!isOther(to)) continue;
            if (std::ranges::any_of(Sides, [&](Vec2Int side) { return isOther(to + side); })) return {from, to};
        }
    }
    const auto other = std::ranges::find_if(lit, [&](Vec2Int cell) { return cell != lit.front(); });
    return {lit.front(), other != lit.end() ? *other : lit.front()};
}
