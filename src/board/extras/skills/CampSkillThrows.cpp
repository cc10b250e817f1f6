/*
 * Runs the skills that carry something across the board: an object into a silhouette, mana to the
 * chest island, and a currency gain to its bar. A skill is driven by UpdateMe, which starts a
 * flight or a step or notices its end, and by tween callbacks that move it on to its next phase.
 * Flights usually end in a landing effect, a short pause, and then the handover or credit followed
 * by Finish. Kill may come in any phase, so the tween members also serve as the record of which
 * phase is running. The looping flight sound has to be stopped on each way out of a flight.
 */
#include "board/extras/skills/CampSkillThrows.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/HudServices.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/extras/skills/SkillFlight.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "board/objects/consume/land/EventRewardSilhouetteConsume.h"
#include "board/objects/consume/land/SilhouetteConsume.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/sound/SoundManager.h"
#include "core/utils/Texts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/curves/CurveType.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(ManaSetter);
REGISTER_COMPONENT(CurrencySkillSetter);

namespace {

constexpr float FlightSeconds = 1;
constexpr float LightSeconds = 0.2f;
constexpr float MatchEffectSeconds = 5;
constexpr char MatchEffect[] = "EffEventSilhouetteMatch";
constexpr char ManaTrail[] = "EffManaStoneTrail";
constexpr char ManaCollectEffect[] = "EffManaStoneCollect";
constexpr float ManaCollectSeconds = 5;
/// The gain is shown above the place of the gain, and the fly-in ends below the bar.
constexpr float GainHeight = 100;
constexpr float BarDrop = 70;
constexpr float FlyInSeconds = 0.4f;

/// The gain's amount is drawn this tall in the world at its own size.
constexpr float GainWordsHeight = 34;
/// ... and never shorter on the screen than this, in the interface's units, so that the sum stays readable as the
/// view draws back: seen from afar, as the board opens on a new island, it would be a speck over a speck of a coin.
constexpr float GainWordsLeastHeight = 30;

/// The gain's own size, or larger as far as the view is drawn back.
float GainScale() {
    const float pixelsPerUnit = CampEngine::WorldCamera().WorldToScreenMapping().xAxis.x;
    // A mapping without a positive scale would give a division by zero or a negative size.
    if (pixelsPerUnit <= 0) return 1;
    // At a screen scale of 1 and half a pixel per unit, the words would be 17 pixels tall, so they
    // grow by 30 / 17, about 1.76. From about 0.88 pixels per unit upwards the result is 1.
    return std::max(1.0f, GainWordsLeastHeight * Canvas::ScreenScale() / (GainWordsHeight * pixelsPerUnit));
}

/// From `s` to `e`, bent to a random side by a fifth of the way, and lifted halfway by half the change in depth.
std::vector<Vec3> BentPath(Vec3 s, Vec3 e) {
    const Heading heading = HeadingOf(Vec2(s), Vec2(e));
    const float side = Random::Range(0, 2) == 0 ? -1.f : 1.f;
    // For a flight of 200 units the middle point lies 100 along the way and 40 to one side. Its
    // depth counts from zero and not from the start: going from z 10 to z -20 gives 15.
    const Vec2 middle = Vec2(s) + heading.dir * heading.length * 0.5f + heading.normal * (heading.length / 5) * side;
    return {s, Vec3(middle, std::abs((e.z - s.z) * 0.5f)), e};
}

}  // namespace

// Into a silhouette.

CampSkillThrowSilhouetteObject::CampSkillThrowSilhouetteObject(CampCell& origin, CampObjectBase& throwobject,
                                                               SilhouetteConsume& consume)
    : _origin(&origin), _throwobject(&throwobject), _consume(&consume) {}

// Each constructor sets one of the two receivers and leaves the other null, which is how
// OnLightComplete knows whom to give the object to.
CampSkillThrowSilhouetteObject::CampSkillThrowSilhouetteObject(CampCell& origin, CampObjectBase& throwobject,
                                                               EventRewardSilhouetteConsume& consume)
    : _origin(&origin), _throwobject(&throwobject), _consume2(&consume) {}

// The first update starts the throw, and later ones only check that it is still alive.
// _throwcomplete therefore means that the throw has begun, not that it has landed.
void CampSkillThrowSilhouetteObject::UpdateMe(float) {
    if (IsDone()) return;
    if (!_throwcomplete) {
        ThrowEffect();
        _throwcomplete = true;
    } else if (!_throwTween.IsPlaying() && !_lightTween.IsPlaying()) {
        // The object went back to its pool in flight, and with it the flight.
        SRLog::LogError("CampSkillThrowSilhouetteObject: the thrown object is gone");
        Global::SoundMgr().Sfx().StopLoop(E_SFX::tovo_sfx_heal_moving);
        Finish();
    }
}

void CampSkillThrowSilhouetteObject::ThrowEffect() {
    CampObjectBase& object = *_throwobject;
    // The object leaves its cells before it moves, so they no longer hold it while it is in the
    // air.
    object.DetachFromCampCells();
    Global::SoundMgr().Sfx().PlayLoop(E_SFX::tovo_sfx_heal_moving);
    // The origin cell is where the object lands. It is kept as a plain pointer and read again on
    // landing, so it must outlive the flight.
    _throwTween = FlyAlong(object.Object(), BentPath(object.GetPosition(), _origin->DisplayPos()), FlightSeconds,
                           Global::SpecMgr().TryGetCurve(CurveType::THROW_SILHOUETTE))
                      .TiedTo(this)
                      .OnComplete({this, &CampSkillThrowSilhouetteObject::OnThrowComplete});
}

void CampSkillThrowSilhouetteObject::OnThrowComplete() {
    _throwTween = {};
    Global::SoundMgr().Sfx().StopLoop(E_SFX::tovo_sfx_heal_moving);
    CampEngine::Mod_SkillMgr().AddCampFX(MatchEffect, MatchEffectSeconds, _origin->DisplayPos());
    // One of the two tweens has to be playing from the throw to the handover; a gap between them
    // would look to UpdateMe like a lost object.
    _lightTween = Tweens::DelayedCall(LightSeconds, {this, &CampSkillThrowSilhouetteObject::OnLightComplete});
}

void CampSkillThrowSilhouetteObject::OnLightComplete() {
    _lightTween = {};
    if (_consume) _consume->Given(_throwobject);
    if (_consume2) _consume2->Given(_throwobject);
    Finish();
}

void CampSkillThrowSilhouetteObject::Kill() {
    // The pause after landing is cut short by calling its callback directly. The tween is killed
    // first, or the object could be given twice.
    if (_lightTween.IsPlaying()) {
        _lightTween.Kill();
        OnLightComplete();
    }
    // In flight nothing has been given yet, so only the motion and its sound are stopped and no
    // receiver is told.
    if (_throwTween.IsPlaying()) {
        _throwTween.Kill();
        Global::SoundMgr().Sfx().StopLoop(E_SFX::tovo_sfx_heal_moving);
    }
    Destroy();
}

// Into a silhouette, with the camera.

CampSkillThrowSilhouetteObject2::CampSkillThrowSilhouetteObject2(CampCell& origin, CampObjectBase& throwobject,
                                                                 SilhouetteConsume& consume)
    : _origin(&origin), _throwobject(&throwobject), _consume(&consume) {}

// Runs one step whenever the previous wait is over. The flag is lowered before the step, because
// the step's own wait raises it again.
void CampSkillThrowSilhouetteObject2::UpdateMe(float) {
    if (IsDone() || !_bStepDone) return;
    _bStepDone = false;
    // The counter has moved on before the step's body runs, so a value above 0 tells Kill that
    // step 0 has begun.
    RunStep(_currentStep++);
}

void CampSkillThrowSilhouetteObject2::WaitStep(float seconds, Callback<> then) {
    // The wait belongs to _steps and not to the skill, so renewing that owner cancels it while the
    // skill lives on. The callback runs before the flag is raised, so the next step finds its work
    // done. Steps 0 and 2 pass an empty callback.
    Tweens::DelayedCall(seconds, {&_steps, [this, then = std::move(then)] {
                                      then();
                                      _bStepDone = true;
                                  }});
}

// The four waits add up to 3 seconds (0.5, 0.5, 0.8 and 1.2), plus the update that starts each
// step. In steps 0 and 2 the wait is longer than the camera move, so the camera has arrived before
// the next step.
void CampSkillThrowSilhouetteObject2::RunStep(int step) {
    constexpr float CloseSize = 350;
    switch (step) {
        case 0: {
            _throwobject->DetachFromCampCells();
            // Taken before the zoom below changes it; step 3 and Kill both return to this size.
            _originalOrtho = CampEngine::WorldCamera().OrthographicSize();
            const Vec3 at = _throwobject->GetPosition();
            CampEngine::SetTweenMoveWorldCameraModule(0.3f, at.x, at.y);
            CampEngine::SetTweenZoomWorldCameraModule(0.3f, CloseSize);
            return WaitStep(0.5f);
        }
        case 1:
            _throwobject->DetachFromCampCells();
            CampEngine::Mod_SkillMgr().AddCampFX("EffSellObject", 2, _throwobject->GetPosition());
            _throwobject->DoSoldTween({});
            // The object is only hidden after its sale tween, not destroyed, since step 3 shows it
            // again on the silhouette's cell.
            return WaitStep(0.5f, {&_steps, [this] {
                                       if (_throwobject) _throwobject->Hide();
                                   }});
        case 2:
            CampEngine::SetTweenMoveWorldCameraModule(0.6f, _origin->DisplayPos().x, _origin->DisplayPos().y);
            return WaitStep(0.8f);
        case 3:
            _throwobject->Reveal();
            _throwobject->Object().SetPosition(_origin->DisplayPos());
            _throwobject->DoSpawnBehaviourTween();
            CampEngine::Mod_SkillMgr().AddCampFX(MatchEffect, MatchEffectSeconds, _origin->DisplayPos());
            return WaitStep(1.2f, {&_steps, [this] {
                                       // The zoom back takes 0.6 seconds but is not waited for:
                                       // the skill finishes on the next update, while the camera
                                       // is still moving.
                                       CampEngine::SetTweenZoomWorldCameraModule(0.6f, _originalOrtho);
                                       if (_throwobject) _throwobject->Terminate();
                                       // The silhouette makes its own.
                                       if (_consume) _consume->Given(nullptr);
                                   }});
        default: Finish();
    }
}

void CampSkillThrowSilhouetteObject2::Kill() {
    // Nothing calls this skill; a release in its middle leaves the object where it is, and the camera as it was.
    const bool started = _currentStep > 0;
    _steps.RenewLife();
    // Before step 0 the stored size is only its default, so the camera is left alone then. Zero
    // seconds makes the return immediate.
    if (started) CampEngine::SetTweenZoomWorldCameraModule(0, _originalOrtho);
    Finish();
}

// Mana.

void ManaSetter::Bind() {
    _trail_123 = Require("trail_123");
    _trail_456 = Require("trail_456");
    _trail_789 = Require("trail_789");
    _spriteContainer = Require("spriteContainer");
}

void ManaSetter::SetSprite(const ObjectSpec& spec) {
    // The trail is pooled and may still carry the look of an earlier stone, which would otherwise
    // show together with the new one.
    Clear();
    _skin =
        CampEngine::Mod_BindedAssetMgr().GetObjectSkinWithoutCollider(spec.SkinName, spec.Level, spec.IsUsingCommonRss);
    if (!_skin) return;
    _skin->Object().SetParent(_spriteContainer, Keep::Local);
    _skin->Object().SetLocalPosition(Vec3(0));
}

void ManaSetter::SetOrbLevel(int level) {
    // All three go off first, as a reused trail may have another one lit. Level 5 then lights
    // _trail_456, anything up to 3 lights _trail_123, and a level above 9 lights none.
    for (const auto& trail : {_trail_123, _trail_456, _trail_789}) trail->SetActive(false);
    if (level <= 3) {
        _trail_123->SetActive(true);
    } else if (level <= 6) {
        _trail_456->SetActive(true);
    } else if (level <= 9) {
        _trail_789->SetActive(true);
    }
}

void ManaSetter::Clear() {
    // The member is emptied before the look is destroyed, so a repeated call finds nothing to do.
    if (const Handle<ObjectSkin> made = std::exchange(_skin, nullptr)) made->Object().Destroy();
}

CampSkillMana::CampSkillMana(CampCell& origin, int manaAmount, std::shared_ptr<ObjectSpec> hostspec)
    : _origin(&origin), _manaAmount(manaAmount), _hostspec(std::move(hostspec)) {}

void CampSkillMana::UpdateMe(float delta) {
    if (_throwcomplete || IsDone() || !TimerFires(_timer, delta, DELAY_BETWEEN_HEALING)) return;
    // Raised as the throw begins, so the delay is acted on once, whether or not there is an island
    // to fly to.
    _throwcomplete = true;
    Vec3 pivot;
    if (ChestIslandManager::Instance().GetPivotChest(pivot)) return ThrowEffect(pivot);
    // Without the island to fly to, the stone's mana is still the player's.
    Credit();
    Finish();
}

void CampSkillMana::ThrowEffect(Vec3 target) {
    _effect = SkillVisual(ManaTrail);
    const Vec3 start = _origin->DisplayPos();
    _effect.SetPosition(start);
    _setter = _effect.Get<ManaSetter>();
    if (_setter && _hostspec) {
        _setter->SetSprite(*_hostspec);
        _setter->SetOrbLevel(_hostspec->Level);
    }
    Global::SoundMgr().Sfx().PlayLoop(E_SFX::tovo_sfx_heal_moving);
    if (!_effect) {
        // Without a trail a plain pause of the same length stands in for the flight, so the mana
        // arrives at the same moment and through the same callback.
        _throwTween = Tweens::Pause(this, FlightSeconds).OnComplete({this, &CampSkillMana::OnThrowComplete});
        return;
    }
    _throwTween = FlyAlong(_effect.Object(), BentPath(start, target), FlightSeconds)
                      .TiedTo(this)
                      .OnComplete({this, &CampSkillMana::OnThrowComplete});
}

void CampSkillMana::OnThrowComplete() {
    _throwTween = {};
    StopFlight();
    // The chest is looked up again because a second has passed; the collecting effect appears
    // where the chest is now.
    Vec3 pivot;
    if (!ChestIslandManager::Instance().GetPivotChest(pivot)) {
        // The island went away during the flight.
        Credit();
        Finish();
        return;
    }
    CampEngine::Mod_SkillMgr().AddCampFX(ManaCollectEffect, ManaCollectSeconds, pivot);
    _lightTween = Tweens::DelayedCall(LightSeconds, {this, &CampSkillMana::OnLightComplete});
}

void CampSkillMana::OnLightComplete() {
    _lightTween = {};
    Credit();
    // The trail is only hidden here; it goes back in Destroy.
    if (_effect) _effect.Object().SetActive(false);
    Finish();
}

void CampSkillMana::Credit() {
    // The flag is raised before the manager is told, so landing, a missing island and Kill can all
    // call this and the mana is paid once.
    if (std::exchange(_credited, true)) return;
    ChestIslandManager::Instance().OnEarnMana(_manaAmount);
}

void CampSkillMana::StopFlight() {
    _throwTween.Kill();
    Global::SoundMgr().Sfx().StopLoop(E_SFX::tovo_sfx_heal_moving);
}

void CampSkillMana::Kill() {
    // Stopped first, so that the landing callback cannot run on a skill that is already over.
    _lightTween.Kill();
    if (_throwTween.IsPlaying()) StopFlight();
    // Pays in whatever phase the skill is, even before the throw has begun.
    Credit();
    Finish();
    Destroy();
}

void CampSkillMana::Destroy() {
    // The stone's look is a child of the trail, so it is removed before the trail is released;
    // otherwise it would go along with it.
    if (_setter) _setter->Clear();
    _setter = nullptr;
    _effect.Release();
}

// Currency.

void CurrencySkillSetter::Bind() {
    // The animator may be absent, and its users test for it; the required parts below are used
    // without a test.
    aniEffect = Object().GetComponent<Animator>();
    _textAmount = Require<Label>("textAmount");
    _iconCoin = Require("iconCoin");
    _iconJewel = Require("iconJewel");
    _iconPearl = Require("iconPearl");
    _eventPrefPanel = Require("eventPrefPanel");
}

void CurrencySkillSetter::SetAmount(int amount) {
    _textAmount->SetText("+" + Utils::GetThreeDigitSeperatedString(amount));
}

void CurrencySkillSetter::SetCurrencyType(eCurrencyType type) {
    // Every icon is switched on or off, not just the matching one, because a reused effect keeps
    // its last icon. A type that is none of these four shows no icon.
    _iconCoin->SetActive(type == eCurrencyType::COIN);
    _iconJewel->SetActive(type == eCurrencyType::GEM_STONE);
    _iconPearl->SetActive(type == eCurrencyType::PEARL);
    const bool isEvent = type == eCurrencyType::EVENT_CURRENCY;
    if (isEvent) CampEngine::Mod_BindedAssetMgr().SetEventPref(_eventPrefItem, _eventPrefPanel, _eventPrefType);
    _eventPrefPanel->SetActive(isEvent);
}

CampSkillCurrencyFX::CampSkillCurrencyFX(eCurrencyType type, int amount, Vec3 worldPos) : _effectItem("Eff_Get") {
    _effectItem.SetPosition(worldPos + Vec3(0, GainHeight, 0));
    // Set even when the scale is 1, since a reused effect may still be enlarged. It is worked out
    // once, so a later zoom does not change it.
    if (_effectItem) _effectItem.Object().SetLocalScale(GainScale());
    _setter = _effectItem.Get<CurrencySkillSetter>();
    if (!_setter) return;
    _setter->SetAmount(amount);
    _setter->SetCurrencyType(type);
}

void CampSkillCurrencyFX::Ignite() {
    if (_setter && _setter->aniEffect) _setter->aniEffect->SetTrigger("play");
}

void CampSkillCurrencyFX::UpdateMe(float) {
    // An effect without its setter or animator ends on the first update instead of staying on the
    // board.
    if (!_setter || !_setter->aniEffect || _setter->aniEffect->NormalizedTime() >= 1) Finish();
}

void CampSkillCurrencyFX::Kill() {
    Finish();
    Destroy();
}

CampSkillCurrencyThrowFX::CampSkillCurrencyThrowFX(eCurrencyType type, const ObjectSpec& spec, Vec3 worldPos)
    : _effectItem(CampEngine::Mod_BindedAssetMgr().GetObjectSkinWithoutCollider(spec.SkinName, spec.Level,
                                                                                spec.IsUsingCommonRss)),
      _type(type) {
    if (_effectItem) _effectItem->Object().SetPosition(worldPos);
}

// The drop is subtracted after the change to world coordinates, so it is 70 world units at any
// zoom. Without a HUD, the screen's origin stands in for the bar.
Vec3 CampSkillCurrencyThrowFX::GetTargetPosition(eCurrencyType type) {
    const HudServices* const hud = ServiceSlot<HudServices>::Get();
    const Vec3 bar = CampEngine::ScreenToWorldPoint(hud ? hud->TopBarScreenPosition(type) : Vec2(0));
    return bar - Vec3(0, BarDrop, 0);
}

void CampSkillCurrencyThrowFX::Ignite() {
    if (!_effectItem) return Finish();
    // The target is fixed at the start, so a camera move during the 0.4 seconds is not followed.
    _throwTween = Tweens::Move(_effectItem->Object(), GetTargetPosition(_type), FlyInSeconds)
                      .TiedTo(this)
                      .OnComplete({this, [this] {
                                       _throwTween = {};
                                       Finish();
                                   }});
}

void CampSkillCurrencyThrowFX::UpdateMe(float) {
    // A look that was destroyed under the flight ends it.
    if (!_effectItem) Finish();
}

void CampSkillCurrencyThrowFX::Kill() {
    Finish();
    // The tween goes before the look it moves is destroyed.
    _throwTween.Kill();
    Destroy();
}

void CampSkillCurrencyThrowFX::Destroy() {
    // This look is a copy owned by the skill and not a pooled effect, so it is destroyed instead
    // of released. Emptying the handle first makes a second call harmless.
    if (const Handle<ObjectSkin> skin = std::exchange(_effectItem, nullptr)) skin->Object().DestroyImmediate();
}
