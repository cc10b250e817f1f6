#include "board/extras/floating/FloatingObj.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/Random.h"
#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/lobby/HudBands.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/extras/floating/FloatingObjectSkin.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/language/LocalizationText.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/utils/Ids.h"
#include "core/utils/TypeAssist.h"
#include "data/specs/CampEngineConfig.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/DrawnBounds.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "save/DataManager.h"

REGISTER_COMPONENT(FloatingObj);

namespace {

constexpr float BurstSeconds = 1;
/// How much of a bubble shows while what the player drags lies under it: as much as of a part of the HUD that gives
/// way to a bubble.
constexpr float ThinnedFade = 0.3f;
/// How long a pulse that picks out one bubble among several takes to swell and settle.
constexpr float PulseSeconds = 0.8f;
constexpr float PathLingerSeconds = 1;
constexpr float PathFlightSeconds = 1;
constexpr float TrailAfterglowSeconds = 0.2f;
constexpr float FireflyCheckSeconds = 5;
/// How long after a chest is tapped open a second tap on it is the same double tap.
constexpr double DoubleTapSeconds = 0.5;
/// What a plain bubble's description says while the land has room for what it holds, and while it has none.
constexpr int ContentsFitString = 512081;
constexpr int ContentsWaitForRoomString = 512082;

/// What the arrow says over a bubble, and over a Life Seed drifting by, which a tap catches and sets on the land.
constexpr int PopTheBubbleWords = 653007;
constexpr int CatchTheSeedWords = 653010;
/// A Life Seed's parachute stands this much higher over its pivot than a bubble's glass does: the arrow stands as
/// much higher, so that it points at the seed rather than covering it.
constexpr float SeedArrowRise = 110;

bool IsDrifting(eFloatingObjType type) {
    return type == eFloatingObjType::FLOWER_SEED || type == eFloatingObjType::EVENT_BALLOON ||
           type == eFloatingObjType::ADS_BALLOON;
}

void ReleaseLater(const Handle<CampPoolItemContainer>& item, float seconds) {
    if (!item) return;
    Tweens::DelayedCall(seconds, {item.Get(), [item] {
                                      if (item) CampEngine::Mod_PrefabFct().ReleaseItem(item);
                                  }});
}

}  // namespace

void FloatingObj::Bind() {
    _shadow = Require("shadow");
    _tutorialArrow = Require("tutorialArrow");
    _arrowWords = Optional<LocalizationText>("words");
    _arrowAt = _tutorialArrow->LocalPosition();
    _wordsPlate = Require("wordsPlate");
    _wordsAt = _wordsPlate->LocalPosition();
    _canvas = Require("canvas");
    _textCount = Optional<Label>("textCount");
    _collider = Object().GetComponent<Collider>();
    _glassTouch = Optional<Collider>("glassTouch");
}

void FloatingObj::OnRecycle() {
    SetThinned(false);
    // A pulse cut short leaves the skin swollen, and the next bubble to wear it would look bigger than its kind.
    if (_skin) _skin->Object().SetLocalScale(1);
    // Taken or gone while the words about it are read: they would go on saying "this bubble" of nothing.
    if (const std::function<void()> whenGone = std::exchange(_whenGoneWhilePulsing, {})) whenGone();
    _data = nullptr;
    _objSpec = nullptr;
    _objSpeed = 0;
    _isSelfMoveable = false;
}

void FloatingObj::SetThinned(bool isThinned) {
    if (std::exchange(_isThinned, isThinned) == isThinned) return;
    const float fade = isThinned ? ThinnedFade : 1;
    if (_skin) {
        for (const Handle<Renderer>& renderer : _skin->Object().GetComponentsInChildren<Renderer>(Search::All))
            renderer->SetFade(fade);
    }
    if (const Handle<SpriteRenderer> shadow = _shadow ? _shadow->GetComponent<SpriteRenderer>() : nullptr)
        shadow->SetFade(fade);
}

bool FloatingObj::IsBubble() const {
    return _data && Utils::IsBubbleTypeFloating(static_cast<int>(_data->Type));
}

bool FloatingObj::PausesWhenSelected() const {
    return _data && (_data->Type == eFloatingObjType::FLOWER_SEED || _data->Type == eFloatingObjType::EVENT_BALLOON);
}

void FloatingObj::SetData(std::shared_ptr<SFloatingData> data, bool isTutorial) {
    _data = std::move(data);
    _objSpec = Global::SpecMgr().TryGetObjectSpec(static_cast<int>(_data->Type));
    if (_collider) _collider->SetEnabled(true);
    if (_glassTouch) _glassTouch->SetEnabled(true);
    InitSkin();
    if (isTutorial) {
        ShowArrow(true);
        CampEngine::Mod_CampMgr().IncreaseIdleHandlingCount();
    }
    ShowCount();
}

void FloatingObj::InitSkin() {
    if (!_skin) {
        const std::string name = TypeAssist::ToSkin(static_cast<int>(_data->Type));
        if (name.empty()) {
            return SRLog::LogErrorFormat("FloatingObject::InitSkin() Error Type : {}", _data->Type);
        }
        const Template* prefab = CampEngine::Mod_BindedAssetMgr().GetAssetPrefab(name);
        if (!prefab) return;
        SceneObject& skin = prefab->Instantiate(Object());
        skin.SetLocalPosition(Vec3(0));
        skin.SetLocalRotation(0);
        skin.SetLocalScale(1);
        _skin = skin.GetOrAddComponent<FloatingObjectSkin>();
    }
    if (_data->ObjectDatas.empty()) return;

    _skin->Object().SetActive(false);
    if (IsBubble()) ShowRandomFace();
    _animator = _skin->Object().GetComponent<Animator>();
    _animatorEff = nullptr;
    for (const auto& animator : _skin->Object().GetComponentsInChildren<Animator>(Search::All)) {
        if (animator->Object().Name() == "EffBubble") {
            _animatorEff = animator;
            break;
        }
    }
}

void FloatingObj::ShowRandomFace() {
    const auto face = Random::Pick(_data->ObjectDatas);
    if (!face) return;
    if (_data->Type == eFloatingObjType::BUBBLE_DIMENSIONCONSUME) {
        const int inner = face->DimensionData ? face->DimensionData->ContainedID() : 0;
        _skin->SetSprite_DimensionConsume(face->ObjectID, inner);
    } else {
        _skin->SetSprite(face->ObjectID, face->IsLocked);
    }
}

void FloatingObj::ShowCount() {
    if (!_textCount) return;
    const bool isStack = _data && _data->Overlapping >= 2;
    _canvas->SetActive(isStack);
    if (isStack) _textCount->SetText(fmt::format("x {}", _data->Overlapping));
}

void FloatingObj::Spawn() {
    Object().SetActive(true);
    if (_skin) _skin->Object().SetActive(true);
    if (IsDrifting(_data->Type)) {
        _objSpeed = Random::Range(MOVE_OBJ_SPEED_MIN, MOVE_OBJ_SPEED_MAX);
        _isSelfMoveable = true;
    }
    if (IsBubble() && _data->IsExistsFireFlyItem()) {
        _fireflyCheck.Stop();
        _fireflyCheck = StartRoutine(CheckFireflyBoxes());
    }
    CheckShadow();
}

void FloatingObj::OnUpdate(float dt) {
    KeepArrowInSight();
    if (!_isSelfMoveable || !_data || !IsDrifting(_data->Type)) return;
    Object().SetLocalPosition(Object().LocalPosition() + CampEngineConfig::VEC3_RIGHT * _objSpeed * dt);
    const Vec3 world = Object().Position();
    _data->SetPosition(world.x, world.y, world.z);
    CheckShadow();
    if (Object().LocalPosition().x >= MOVE_OBJ_DISAPEAR_POS_X) {
        _isSelfMoveable = false;
        CampEngine::Mod_FloatingObjectMgr().DisapearMoveObj(*this);
    }
}

void FloatingObj::SetPosition(Vec3 world) {
    Object().SetPosition(world);
    if (_data) _data->SetPosition(world.x, world.y, world.z);
    CheckShadow();
}

void FloatingObj::CheckShadow() {
    if (!_shadow || !Object().IsActive()) return;
    _shadow->SetActive(Utils::TryGetIsUnderCampCell(Object().Position()));
}

void FloatingObj::OnSelect() {
    if (IsBubble() && _animator) {
        _animator->SetTrigger("select");
    } else if (PausesWhenSelected()) {
        _isSelfMoveable = false;
    }
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get(); panes && _objSpec)
        panes->ShowObjectInfo(*_objSpec, DescriptionString());
}

int FloatingObj::DescriptionString() const {
    // A plain bubble holds what found no room, and just as well a gift or a reward: its words say what a tap on it
    // does now.
    if (Type() != eFloatingObjType::BUBBLE || !_data) return _objSpec ? _objSpec->StrIdObjDesc : 0;
    return CampEngine::Mod_FloatingObjectMgr().HasRoomToLetOut(*this) ? ContentsFitString : ContentsWaitForRoomString;
}

void FloatingObj::OnDeSelect() {
    if (PausesWhenSelected()) _isSelfMoveable = true;
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get(); panes && _objSpec) panes->CancelInfo();
}

void FloatingObj::Throw(Vec3 target, float duration, Callback<> onComplete) {
    _moveTween.Kill();
    _thrownOutOf = {};
    _isPutWhereItLies = false;
    const Vec3 clamped = CampEngine::Mod_CameraMgr().GetClampToCampBoundary(target);
    _destination = clamped;
    _moveTween = Tweens::Move(Object(), clamped, duration)
                     .Ease(Ease::OutExpo)
                     .OnComplete({this, [this, clamped, onComplete = std::move(onComplete)] {
                                      SetPosition(clamped);
                                      onComplete();
                                  }});
}

void FloatingObj::ThrowOutOf(const Rect& tapped, Vec3 target, float duration) {
    Throw(target, duration);
    _thrownOutOf = tapped;
    _thrownOutAt = Time::RealNow();
}

bool FloatingObj::IsLeaving(Vec2 world) const {
    // Past a double tap, a finger there is aimed at the bubble the player has seen come out, wherever it is.
    return _moveTween.IsPlaying() && Time::RealNow() - _thrownOutAt < DoubleTapSeconds && _thrownOutOf.Contains(world);
}

Rect FloatingObj::Extent() const {
    if (!_collider) return {Vec2(0), Vec2(0)};
    const Rect bounds = _collider->Bounds();
    const Vec2 at(Position());
    return {bounds.min - at, bounds.max - at};
}

std::optional<Rect> FloatingObj::PictureBounds() const {
    return _skin ? DrawnBounds(_skin->Object()) : std::nullopt;
}

bool FloatingObj::TakesTouchAt(Vec2 world) const {
    return std::ranges::any_of(Object().GetComponentsInChildren<Collider>(), [&](const Handle<Collider>& box) {
        return box->IsEnabled() && box->Tag() == Object().Tag() && box->Contains(world);
    });
}

std::optional<Rect> FloatingObj::ArrowBounds() const {
    return IsTutorialArrowShown() ? DrawnBounds(*_tutorialArrow) : std::nullopt;
}

void FloatingObj::ThrowByPath(std::vector<Vec3> path, float duration, Vec3 startEffectPos) {
    if (path.empty()) return;
    _movePathTween.Kill();
    _isPutWhereItLies = false;
    ReleaseTrail();
    _trail = CampEngine::Mod_PrefabFct().GetItem("EffBubbleTrail");
    if (_trail) {
        SceneObject& trail = _trail->GetItem();
        trail.SetParent(Object());
    }
    const Vec3 destination = path.back();
    _destination = destination;
    const Vec3 first = path.front();
    SetPosition(startEffectPos);
    // The record holds where the bubble comes to rest from the throw on: an island's clear saves as it throws, and a
    // game that ends before the next save brings its bubbles back where they landed, not on the cells they left.
    if (_data) _data->SetPosition(destination.x, destination.y, destination.z);
    _movePathTween = Tweens::Sequence(this)
                         .Append(Tweens::MoveLocal(Object(), first, duration))
                         .AppendInterval(PathLingerSeconds)
                         .Append(Tweens::Path(Object(), std::move(path), PathFlightSeconds).Ease(Ease::Linear))
                         .AppendCallback({this, [this, destination] {
                                              SetPosition(destination);
                                              ReleaseLater(std::exchange(_trail, nullptr), TrailAfterglowSeconds);
                                          }});
}

void FloatingObj::StopThrows() {
    _moveTween.Kill();
    _movePathTween.Kill();
    ReleaseTrail();
}

void FloatingObj::ReleaseTrail() {
    if (const auto trail = std::exchange(_trail, nullptr)) CampEngine::Mod_PrefabFct().ReleaseItem(trail);
}

void FloatingObj::DeSpawn() {
    if (IsBubble()) {
        if (const auto burst = CampEngine::Mod_PrefabFct().GetItem("EffBubbleBurst")) {
            SceneObject& effect = burst->GetItem();
            effect.SetParent(Object().Parent());
            effect.SetPosition(Object().Position());
            ReleaseLater(burst, BurstSeconds);
        }
        if (_animator) _animator->SetBool("burst", true);
    }
    Clear();
}

void FloatingObj::Clear() {
    StopThrows();
    _isPutWhereItLies = false;
    _fireflyCheck.Stop();
    if (_data) Global::DataMgr().RemoveObj(_data);
    Object().SetPosition(Vec3(0));
    if (_tutorialArrow->IsActiveSelf()) CampEngine::Mod_CampMgr().DecreaseIdleHandlingCount();
    SetThinned(false);
    if (_skin) _skin->Object().DestroyImmediate();
    _skin = nullptr;
    _animator = nullptr;
    _animatorEff = nullptr;
    _objSpec = nullptr;
    _isSelfMoveable = false;
    Object().SetActive(false);
    _tutorialArrow->SetActive(false);
}

void FloatingObj::SetTutorialArrow(bool isActive) {
    CampEngine::Mod_CampMgr().IncreaseIdleHandlingCount();
    ShowArrow(isActive);
}

void FloatingObj::ShowArrow(bool isActive) {
    if (isActive) {
        const bool isSeed = _data && _data->Type == eFloatingObjType::FLOWER_SEED;
        _tutorialArrow->SetLocalPosition(_arrowAt + Vec3(0, isSeed ? SeedArrowRise : 0, 0));
        _tutorialArrow->SetLocalScale(1);
        _wordsPlate->SetLocalScale(1);
        _wordsPlate->SetLocalPosition(_wordsAt);
        if (_arrowWords) _arrowWords->SetStringID(ArrowWordsID());
        // A seed's words wait for their turn; a bubble's always show.
        _wordsPlate->SetActive(!isSeed);
        // A seed's arrow that gave way to another's may be this one's again, pooled.
        if (const Handle<SceneObject> picture = _tutorialArrow->FindDescendant("arrow")) {
            if (const Handle<SpriteRenderer> drawn = picture->GetComponent<SpriteRenderer>()) drawn->SetEnabled(true);
        }
    }
    _tutorialArrow->SetActive(isActive);
}

bool FloatingObj::IsFirstSeedWithArrow() const {
    for (const Handle<FloatingObj>& other : CampEngine::Mod_FloatingObjectMgr().FloatingObjs()) {
        if (other && other->_data && other->_data->Type == eFloatingObjType::FLOWER_SEED &&
            other->IsTutorialArrowShown()) {
            return other.Get() == this;
        }
    }
    return false;
}

void FloatingObj::KeepArrowInSight() {
    if (!_data || !IsDrifting(_data->Type) || !IsTutorialArrowShown() || !_skin) return;
    const Handle<SceneObject> touch = _skin->Object().FindDescendant("pictureTouch");
    const Handle<Collider> picture = touch ? touch->GetComponent<Collider>() : nullptr;
    if (!picture) return;
    // The seeds of a wave come each with its arrow: the words that ask for the tap are said over the first of them
    // only, rather than over each, where they lay over one another and over what the seeds drift across.
    if (_data->Type == eFloatingObjType::FLOWER_SEED) _wordsPlate->SetActive(IsFirstSeedWithArrow());
    const Rect open = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
    const Vec2 at(Position());
    // The arrow and its words stand over the thing, and mirrored under it, pointing up, where the top bar would hide
    // them; the middle of the thing's picture is the mirror's line. Words that the bar would hide under it as well
    // stay over it.
    const float middle = picture->Bounds().Centre().y - at.y;
    const float over = _arrowAt.y + SeedArrowRise;
    const float under = 2 * middle - over;
    const Vec2 halfWords = WordsHalfSize();
    const bool isOverHidden = at.y + over + _wordsAt.y + halfWords.y > open.max.y;
    const bool isUnderHidden = at.y + under - _wordsAt.y - halfWords.y < open.min.y;
    const bool isUnder = isOverHidden && !isUnderHidden;
    _tutorialArrow->SetLocalPosition(Vec3(_arrowAt.x, isUnder ? under : over, _arrowAt.z));
    const float flip = isUnder ? -1 : 1;
    if (_tutorialArrow->LocalScale().y != flip) {
        _tutorialArrow->SetLocalScale(Vec2(1, flip));
        // The words read upright either way.
        _wordsPlate->SetLocalScale(Vec2(1, flip));
    }
    if (_data->Type != eFloatingObjType::FLOWER_SEED) return;
    // The seeds of a wave drift close together: an arrow that would lie over the arrow of a seed before it gives way,
    // so that a bunch shows one arrow rather than a stack of them; each comes back as the seeds drift apart.
    const Handle<SceneObject> arrowPart = _tutorialArrow->FindDescendant("arrow");
    const Handle<SpriteRenderer> drawn = arrowPart ? arrowPart->GetComponent<SpriteRenderer>() : nullptr;
    if (!drawn) return;
    const std::optional<Rect> here = drawn->Bounds();
    if (!here) return;
    bool isStacked = false;
    for (const Handle<FloatingObj>& other : CampEngine::Mod_FloatingObjectMgr().FloatingObjs()) {
        if (!other) continue;
        if (other.Get() == this) break;
        if (!other->_data || other->_data->Type != eFloatingObjType::FLOWER_SEED) continue;
        if (const std::optional<Rect> there = other->ArrowBounds(); there && there->Overlaps(*here)) isStacked = true;
    }
    drawn->SetEnabled(!isStacked);
}

std::optional<Rect> FloatingObj::ArrowWordsBounds() const {
    const Handle<Widget> plate = IsTutorialArrowShown() ? _wordsPlate->GetComponent<Widget>() : nullptr;
    return plate && _wordsPlate->IsActive() ? std::optional<Rect>(plate->WorldRect()) : std::nullopt;
}

Vec2 FloatingObj::WordsHalfSize() const {
    const Handle<Widget> plate = _wordsPlate->GetComponent<Widget>();
    return plate ? plate->WorldRect().Size() / 2.0f : Vec2(0);
}

int FloatingObj::ArrowWordsID() const {
    return _data && _data->Type == eFloatingObjType::FLOWER_SEED ? CatchTheSeedWords : PopTheBubbleWords;
}

bool FloatingObj::IsTutorialArrowShown() const {
    return _tutorialArrow && _tutorialArrow->IsActiveSelf();
}

void FloatingObj::DisableAnimator() {
    if (_animator && _animator->IsEnabled()) _animator->SetEnabled(false);
    if (_animatorEff && _animatorEff->IsEnabled()) _animatorEff->SetEnabled(false);
}

void FloatingObj::ChangeObjectData(int targetChinID, int parseChinID) {
    if (!_data) return;
    _data->ChangeObjectData(targetChinID, parseChinID);
    InitSkin();
    if (_skin) _skin->Object().SetActive(true);
}

void FloatingObj::RefreshContents() {
    if (!_data || _data->ObjectDatas.empty()) return;
    InitSkin();
    if (_skin) _skin->Object().SetActive(true);
    ShowCount();
}

void FloatingObj::GatherObject(int count, SFloatingData::Objects overlappingData) {
    if (!_textCount) return SRLog::LogError("FloatingObj::GatherObject() _textCount is null");
    _data->OverlappingData = std::move(overlappingData);
    _data->Overlapping += count;
    ShowCount();
}

void FloatingObj::BecomeEmptyShell() {
    // Leaving the save empties its lists; it keeps its type, and so its look, for the flight.
    if (_data) Global::DataMgr().RemoveObj(_data);
    if (_collider) _collider->SetEnabled(false);
    if (_glassTouch) _glassTouch->SetEnabled(false);
    if (_tutorialArrow->IsActiveSelf()) {
        _tutorialArrow->SetActive(false);
        CampEngine::Mod_CampMgr().DecreaseIdleHandlingCount();
    }
}

void FloatingObj::UseOverlapping() {
    if (!_data || _data->Overlapping <= 1) return;
    if (!_data->ObjectDatas.empty() && _data->ObjectDatas.front()) {
        _data->ObjectDatas.front() = _data->ObjectDatas.front()->Clone();
    }
    if (!_data->OverlappingData.empty()) _data->OverlappingData.erase(_data->OverlappingData.begin());
    --_data->Overlapping;
    ShowCount();
}

std::optional<Rect> FloatingObj::PictureBoundsAtItsFullest() const {
    const std::optional<Rect> drawn = PictureBounds();
    if (!drawn || !_skin || !IsPulsing()) return drawn;
    // The skin swells about its own middle.
    const Vec2 pivot(_skin->Object().Position());
    const float grow = PulseScale / _skin->Object().LocalScale().x;
    return Rect{pivot + (drawn->min - pivot) * grow, pivot + (drawn->max - pivot) * grow};
}

void FloatingObj::PulseWhile(std::function<bool()> isSpokenOf, std::function<void()> whenGone) {
    _pulse.Stop();
    _whenGoneWhilePulsing = std::move(whenGone);
    _pulse = StartRoutine(Pulse(std::move(isSpokenOf)));
}

Routine FloatingObj::Pulse(std::function<bool()> isSpokenOf) {
    // The whole skin swells, under the bob and the tap's squash that its animation plays on the body within, and
    // each pulse ends where it began.
    while (_skin && isSpokenOf()) {
        co_await Tweens::Scale(_skin->Object(), PulseScale, PulseSeconds / 2).Ease(Ease::InOutSine).Yoyo(2);
    }
    _whenGoneWhilePulsing = {};
}

Routine FloatingObj::CheckFireflyBoxes() {
    while (_data && _data->IsExistsFireFlyItem()) {
        if (_data->CheckFireFlyBoxItem()) {
            if (_data->ObjectDatas.empty()) {
                CampEngine::Mod_FloatingObjectMgr().DisapearMoveObj(*this);
                co_return;
            }
            if (_skin) {
                const auto face = Random::Pick(_data->ObjectDatas);
                if (face) _skin->SetSprite(face->ObjectID, true);
            }
        }
        co_await Seconds(FireflyCheckSeconds);
    }
}
