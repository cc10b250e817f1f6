#include "board/extras/missions/Module_missionAngel.h"

#include <algorithm>
#include <string>

#include "board/engine/lobby/HudBands.h"
#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/PictureHit.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"

REGISTER_COMPONENT(Module_missionAngel);

namespace {

/// From wing tip to wing tip and from the clock under her hem to her halo: the player sees all of it, and a wing tip
/// under a column of the HUD's buttons reads as her standing behind them. Her clock says how long a tap on her counts,
/// so the lesson's bar over it would hide the one thing the bar's words point at.
constexpr Vec2 FigureLow{-130, -95};
/// The foot of her figure itself: her hem's shadow, above the clock.
constexpr float ShadowBottom = -40;
constexpr Vec2 FigureHigh{130, 250};
constexpr float ArrowTop = 410;

}  // namespace

Rect Module_missionAngel::AreaAt(Vec2 place, bool withArrow) {
    return {place + FigureLow, place + Vec2(FigureHigh.x, withArrow ? ArrowTop : FigureHigh.y)};
}

Rect Module_missionAngel::FigureAt(Vec2 place) {
    return {place + Vec2(FigureLow.x, ShadowBottom), place + FigureHigh};
}

void Module_missionAngel::Bind() {
    const std::vector<SceneObject*> pivots = Require("welcomePivots")->Children();
    _welcomePivots.assign(pivots.begin(), pivots.end());
    _ptcActivates = Require("activates");
    _ptcCreates = Require("creates");
    _animator = Require<Animator>();
    _figure = Require("figure");
    _tapArrow = Require("tapArrow");
    _waitGauge = Require("waitGauge");
    _waitFill = Require<Image>("waitGauge/waitBack/waitFill");
    _box = Require<BoxCollider>();
    _bodyBox = Rect::Around(_box->Offset(), _box->Size());
    for (const char* part : {"wingL", "wingR", "robe", "head", "halo", "armL", "armR", "orb"}) {
        _body.push_back(Require<SpriteRenderer>(std::string("figure/") + part));
    }
    _light = {Require<SpriteRenderer>("figure/beam"), Require<SpriteRenderer>("shadow")};
}

bool Module_missionAngel::ShowsAt(Vec2 world) const {
    return std::ranges::any_of(_body, [world](const Handle<SpriteRenderer>& part) { return ::ShowsAt(*part, world); });
}

bool Module_missionAngel::IsUnderFinger(Vec2 world) const {
    if (ShowsAt(world)) return true;
    if (!_tapArrow->IsActive()) return false;
    return std::ranges::any_of(_tapArrow->GetComponentsInChildren<SpriteRenderer>(),
                               [world](const Handle<SpriteRenderer>& part) { return ::ShowsAt(*part, world); });
}

bool Module_missionAngel::IsInHerLight(Vec2 world) const {
    return std::ranges::any_of(_light, [world](const Handle<SpriteRenderer>& part) { return ::ShowsAt(*part, world); });
}

void Module_missionAngel::ShowTapArrow(bool isShown) {
    _tapArrow->SetActive(isShown);
    // The arrow bounces above her halo, clear of her box: while it shows the box reaches up over it, so that a finger
    // on the arrow that asks for her comes to her.
    const Rect box = isShown ? Rect{_bodyBox.min, Vec2(_bodyBox.max.x, ArrowTop)} : _bodyBox;
    _box->SetOffset(box.Centre());
    _box->SetSize(box.Size());
}

void Module_missionAngel::ShowWaitLeft(float share) {
    // Her wait is over once she acts: the bar would then tell of a time that no longer runs.
    _waitGauge->SetActive(_isReadyToClick && !_isAlreadyActivated);
    _waitFill->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
}

std::optional<float> Module_missionAngel::ShownWaitLeft() const {
    if (!_waitGauge->IsActive()) return std::nullopt;
    return _waitFill->FillAmount();
}

void Module_missionAngel::Init() {
    _isReadyToClick = false;
    _waitGauge->SetActive(false);
    ShowTapArrow(false);
    SetActive(false);
}

void Module_missionAngel::PlayShow() {
    SetActive(true);
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_goddess_in);
    _isReadyToClick = false;
    _isAlreadyActivated = false;
    _waitGauge->SetActive(false);
    ShowTapArrow(false);
    ShowParticles(_ptcCreates);
    StopAllRoutines();
    StartRoutine(Descend());
}

void Module_missionAngel::PlayIdle() {
    ShowParticles(nullptr);
    _animator->Play("Goddess_Idle");
}

void Module_missionAngel::PlayActivate() {
    if (_isAlreadyActivated) return;
    SetActive(true);
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_goddess_out);
    _isReadyToClick = false;
    _isAlreadyActivated = true;
    _waitGauge->SetActive(false);
    ShowTapArrow(false);
    ShowParticles(_ptcActivates);
    StopAllRoutines();
    StartRoutine(Depart());
}

void Module_missionAngel::PlayAboutToAct() {
    if (_isReadyToClick && !_isAlreadyActivated) _animator->Play("Goddess_Gather");
}

bool Module_missionAngel::IsAboutToAct() const {
    return _isReadyToClick && _animator->StateName() == "Goddess_Gather";
}

void Module_missionAngel::ShowParticles(const Handle<SceneObject>& group) {
    _ptcCreates->SetActive(false);
    _ptcActivates->SetActive(false);
    if (group) group->SetActive(true);
}

Routine Module_missionAngel::PlayOnce(std::string animation) {
    _animator->Play(animation);
    co_await Until([this] { return _animator->NormalizedTime() >= 1; });
}

Routine Module_missionAngel::Descend() {
    co_await PlayOnce("Goddess_Create");
    _isReadyToClick = true;
    // Nothing else shows the player whom the lesson's "tap her" means.
    ShowTapArrow(_asksForTouch);
    PlayIdle();
}

Routine Module_missionAngel::Depart() {
    _animator->Play("Goddess_Activate");
    while (_animator->NormalizedTime() < 1) {
        co_await EndOfFrame();
        KeepUnderTheTopBar();
    }
    SetActive(false);
}

// She rises as she fades. Near the top of the view that rise would carry her up behind the currency bar, whose glass
// lets her wings show through as if she flew over it: there she fades where she stops, under the bar.
void Module_missionAngel::KeepUnderTheTopBar() {
    const Handle<Camera> camera = Camera::Main();
    const std::optional<float> top = DrawnTop();
    if (!camera || !top) return;
    const float overTheBar = *top - HudBands::OpenPartOf(camera->ViewRect()).max.y;
    const Vec3 rise = _figure->LocalPosition();
    if (overTheBar > 0 && rise.y > 0)
        _figure->SetLocalPosition(Vec3(rise.x, std::max(0.0f, rise.y - overTheBar), rise.z));
}

std::optional<float> Module_missionAngel::DrawnTop() const {
    std::optional<float> top;
    for (const Handle<SpriteRenderer>& part : _body) {
        if (!part->Object().IsActive() || part->Alpha() <= 0) continue;
        if (const std::optional<Rect> bounds = part->Bounds(); bounds && bounds->Size().y > 0)
            top = std::max(top.value_or(bounds->max.y), bounds->max.y);
    }
    return top;
}
