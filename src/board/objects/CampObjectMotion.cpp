/*
 * Moves and scales an object on three levels, so that the motions can overlap: tweens move the
 * whole object, curves scale its pivot, and curves or the pull-back tween move the skin. Scaling
 * and skin motion each have a player in _now that runs one motion at a time, so starting a new one
 * cancels the last and tells its callback. Curves come from the specs by type, and each user
 * decides what happens when one is missing. Pooled effects hang on the pivot and go back through
 * DestroyFX.
 */
#include <algorithm>

#include "base/Ambient.h"
#include "base/time/Clock.h"
#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/pools/PoolItemDespawner.h"
#include "data/specs/SpecManager.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr float MoveSeconds = 0.2f;
// Measured from the last squash that played: with selections at 0, 0.15 and 0.3 seconds, the first
// and third play.
constexpr float SelectSquashInterval = 0.2f;
constexpr float TapEffectSeconds = 1;
/// What a value of 1 on a direction's curve stands for.
constexpr float DirectionUnit = 100;
// Shorter directions count as none, because normalizing a zero vector would divide by zero.
constexpr float ShortestDirection = 0.00001f;

struct FlightCurves {
    CurveType move;
    CurveType scaleX;
    CurveType scaleY;
};

constexpr FlightCurves MergeFlight{CurveType::OBJECT_MERGE, CurveType::OBJECT_MERGE_SCALE_X,
                                   CurveType::OBJECT_MERGE_SCALE_Y};
constexpr FlightCurves LumoraFlight{CurveType::OBJECT_LUMORAMERGE, CurveType::OBJECT_LUMORAMERGE_X,
                                    CurveType::OBJECT_LUMORAMERGE_Y};

std::shared_ptr<const Curve> FindCurve(CurveType type) {
    auto curve = Global::SpecMgr().TryGetCurve(type);
    if (!curve) SRLog::LogErrorFormat("There is no curve {}", type);
    return curve;
}

// Loop wins over PingPong whichever curve has it: PingPong with Loop gives Loop. Anything else
// plays once.
WrapMode JointWrapMode(const Curve& a, const Curve& b) {
    for (const WrapMode mode : {WrapMode::Loop, WrapMode::PingPong}) {
        if (a.PostWrapMode() == mode || b.PostWrapMode() == mode) return mode;
    }
    return WrapMode::Clamp;
}

// Drops the flag, so the callback runs when the motion is cancelled as well as when it ends. The
// lifetime is read first, because the callback is then moved into the lambda.
Callback<bool> EitherWay(Callback<> callback) {
    Lifetime life = callback.Life();
    return {std::move(life), [callback = std::move(callback)](bool) { callback(); }};
}

void ReturnEffect(const Handle<CampPoolItemContainer>& effect) {
    if (effect) effect->Release();
}

}  // namespace

void CampObjectBase::SetMoveTo(Vec3 displayPos, Callback<CampObjectBase&> onComplete) {
    // Two tweens on the same object would fight over its position.
    _now->currentTween.Kill();
    if (_skin && CampEngine::IsHoveringObject(*this)) _skin->SetSortOrder(GameConst::CAMPOBJECTBASE_TOP_SORTORDER);
    _displayPos = displayPos;
    _now->latestMoveStart = MoveStart{Object().Position(), Time::Now()};
    _now->currentTween = Tweens::MoveLocal(Object(), displayPos, MoveSeconds);
    // Tied to this object's lifetime, since the handler passes the object on.
    if (onComplete)
        _now->currentTween.OnComplete({this, [this, onComplete = std::move(onComplete)] { onComplete(*this); }});
}

// Gives the middle of the drawn picture, at depth 0, and only while the held look is shown.
// Without a skin, a renderer or bounds there is no answer.
std::optional<Vec3> CampObjectBase::HeldUpMiddle() const {
    const Handle<SpriteRenderer> picture = _skin && _skin->IsHeldLookShown() ? _skin->GetSpriteRenderer() : nullptr;
    const std::optional<Rect> drawn = picture ? picture->Bounds() : std::nullopt;
    return drawn ? std::optional(Vec3(drawn->Centre(), 0)) : std::nullopt;
}

void CampObjectBase::ReturnToCampCell() {
    if (IsAssignedToCell()) SetMoveTo(Campcell()->DisplayPos());
}

void CampObjectBase::AppearOnCell() {
    RefreshPosition();
    ReturnToCampCell();
    PlayGenerate();
}

void CampObjectBase::PullABit(Vec3 target) {
    if (!IsAssignedToCell()) return;
    CancelCurveMoving();
    if (const auto curve = FindCurve(CurveType::OBJECT_PRE_MERGE)) {
        // Only the direction towards the target counts; how far away it lies makes no difference
        // to the pull.
        DoCurveDirectionMoving(target - Campcell()->DisplayPos(), *curve);
    }
}

void CampObjectBase::CancelPull() {
    // Without a record it is flying into a merge, which must not be cut short.
    if (!_data || !_skin) return;
    CancelCurveMoving();
    _now->pullBack.Kill();
    // Cancelling leaves the skin wherever the pull had brought it, so it still has to glide back
    // to its local zero.
    _now->pullBack = Tweens::MoveLocal(_skin->Object(), Vec3(0), MoveSeconds);
}

void CampObjectBase::SetMergeTo(Vec3 displayPos, bool isLumoraMerge) {
    _now->currentTween.Kill();
    const FlightCurves& flight = isLumoraMerge ? LumoraFlight : MergeFlight;
    const auto move = FindCurve(flight.move);
    const auto scaleX = FindCurve(flight.scaleX);
    const auto scaleY = FindCurve(flight.scaleY);
    // With a curve missing there is no flight whose end could terminate the object, so it is done
    // at once.
    if (!move || !scaleX || !scaleY) return Terminate();

    // The scaling goes first in every frame, because it shifts a skin that is off its pivot.
    DoCurveScaling(*scaleX, *scaleY);
    // Turns a local display position into a world one by adding the remaining way to the pivot.
    // With the pivot at (500, 300), the object at local (100, 50) and displayPos (160, 50), the
    // target is (560, 300).
    const Vec3 target = Pivot().Position() + displayPos - Object().LocalPosition();
    DoCurveMoving(target, *move, {this, &CampObjectBase::OnMergeComplete});
}

// A cancelled flight arrives here with false and must not terminate the object.
void CampObjectBase::OnMergeComplete(bool hasArrived) {
    if (hasArrived) Terminate();
}

void CampObjectBase::PlayGenerate() {
    if (_skin) _skin->SetAnimationTrigger("create");
    const auto scaleX = FindCurve(CurveType::OBJECT_SPAWN_SCALE_X);
    const auto scaleY = FindCurve(CurveType::OBJECT_SPAWN_SCALE_Y);
    if (scaleX && scaleY) DoCurveScaling(*scaleX, *scaleY);
}

void CampObjectBase::Reveal() {
    if (_skin) _skin->Show(true);
    PlayGenerate();
}

void CampObjectBase::Hide() {
    if (_skin) _skin->Show(false);
}

void CampObjectBase::DoSelectTween() {
    const DateTime now = Ambient<Clock>::Get().LocalNow();
    std::optional<DateTime>& latest = _now->latestSelectTweenPlayTime;
    // The absolute value matters when the clock is set back: an hour back gives -3600, which would
    // otherwise count as too soon until the clock had caught up.
    if (latest && std::abs((now - *latest).TotalSeconds()) < SelectSquashInterval) return;
    latest = now;
    ScaleBy(CurveType::OBJECT_SELECT);
}

void CampObjectBase::DoSpawnBehaviourTween() {
    ScaleBy(CurveType::OBJECT_SPAWN_BEHAVIOUR);
}

void CampObjectBase::DoConsumeTween(Callback<> onFinished) {
    ScaleBy(CurveType::OBJECT_USE, std::move(onFinished));
}

void CampObjectBase::DoSoldTween(Callback<> onFinished) {
    ScaleBy(CurveType::OBJECT_DESTROY, std::move(onFinished));
}

void CampObjectBase::ScaleBy(CurveType type, Callback<> onFinished) {
    if (const auto curve = FindCurve(type)) {
        DoCurveScaling(*curve, std::move(onFinished));
    } else {
        // Callers hang the next step on this callback, such as the Despawn in DespawnByConsume, so
        // it has to run even without a curve.
        onFinished();
    }
}

void CampObjectBase::ScalePivot(Vec2 scale) {
    // Multiplying keeps a mirrored base mirrored: base (-1, 1), scale (1.2, 0.8) and shrinking 0.5
    // give (-0.6, 0.4).
    Pivot().SetLocalScale(_now->pivotScaleBase * scale * _now->shrinkingScale);
}

void CampObjectBase::DoCurveScaling(const Curve& curve, Callback<> onFinished) {
    // The curve is captured by value, because the caller's pointer to it is gone before the motion
    // ends.
    const auto pose = [this, curve](float time) { ScalePivot(Vec2(curve.Evaluate(time))); };
    _now->scaling.Play(curve.Length(), WrapMode::Clamp, pose, EitherWay(std::move(onFinished)));
}

void CampObjectBase::DoCurveScaling(const Curve& curveX, const Curve& curveY, Callback<> onFinished) {
    const auto pose = [this, curveX, curveY](float time) {
        ScalePivot({curveX.Evaluate(time), curveY.Evaluate(time)});
    };
    // Lasts as long as the longer curve: 0.3 and 0.5 seconds play for 0.5. If either curve
    // repeats, the motion has no end, and onFinished runs only on cancelling.
    _now->scaling.Play(std::max(curveX.Length(), curveY.Length()), JointWrapMode(curveX, curveY), pose,
                       EitherWay(std::move(onFinished)));
}

void CampObjectBase::DoCurveMoving(Vec3 worldTarget, const Curve& curve, Callback<bool> onFinished) {
    _now->pullBack.Kill();
    // Without a skin nothing moves, but the motion still runs its full time, so onFinished is
    // heard as usual.
    const Vec3 start = _skin ? _skin->Object().Position() : worldTarget;
    const auto pose = [skin = _skin, start, way = worldTarget - start, curve](float time) {
        if (skin) skin->Object().SetPosition(start + way * curve.Evaluate(time));
    };
    _now->moving.Play(curve.Length(), WrapMode::Clamp, pose, std::move(onFinished));
}

void CampObjectBase::DoCurveDirectionMoving(Vec3 direction, const Curve& curve, Callback<bool> onFinished) {
    _now->pullBack.Kill();
    const bool hasDirection = glm::length(direction) > ShortestDirection;
    Vec3 way = hasDirection ? glm::normalize(direction) * DirectionUnit : Vec3(0);
    // Under a mirrored pivot, left is right.
    way.x *= _now->pivotScaleBase.x;
    const auto pose = [skin = _skin, way, curve](float time) {
        if (skin) skin->Object().SetLocalPosition(way * curve.Evaluate(time));
    };
    // Uses the curve's own wrap mode, so a pull may repeat until something cancels it.
    _now->moving.Play(curve.Length(), curve.PostWrapMode(), pose, std::move(onFinished));
}

CampObjectBase::PooledEffect CampObjectBase::AttachEffect(const std::string& name) {
    const PooledEffect item = CampEngine::Mod_PrefabFct().GetItem(name);
    if (item) item->GetItem().SetParent(Pivot());
    return item;
}

void CampObjectBase::ShowFXEffectByName(const std::string& name, float duration) {
    if (const PooledEffect item = AttachEffect(name)) {
        item->Object().AddComponent<PoolItemDespawner>().Tick(item, duration);
    }
}

void CampObjectBase::ShowDoubleTabEffect() {
    ShowFXEffectByName("EffTap", TapEffectSeconds);
}

void CampObjectBase::ShowTabHarvestEffect() {
    // The check keeps a repeated call from stacking a second effect.
    if (!_now->fxTabHarvest) _now->fxTabHarvest = AttachEffect("EffTapHarvest");
}

void CampObjectBase::HideTabHarvestEffect() {
    ReturnEffect(_now->fxTabHarvest);
}

void CampObjectBase::ShowSpitChargeEffect() {
    // A skin that does not take the "Tab" trigger gets the squash instead.
    if (!_skin || !_skin->SetAnimationTrigger("Tab")) DoSelectTween();
}

void CampObjectBase::ShowChargedEffect() {
    // The skin's own charged animation comes first; the pooled effect is for skins without one.
    if ((_skin && _skin->SetAnimationBool("Charged", true)) || _now->fxCharged) return;
    _now->fxCharged = AttachEffect(Size() == eSizeType::ONE_ONE ? "EffReadytocollect_1" : "EffReadytocollect_2");
}

void CampObjectBase::HideChargedEffect() {
    // Either form may have been shown, so both are taken back.
    if (_skin) _skin->SetAnimationBool("Charged", false);
    ReturnEffect(_now->fxCharged);
}

void CampObjectBase::DestroyFX() {
    _now->currentTween.Kill();
    HideGuides();
    ReturnEffect(_now->fxTabHarvest);
    ReturnEffect(_now->fxCharged);
}
