/*
 * Runs the board's short-lived visual skills, and the skill that sinks a finished mission's cells.
 * A visual skill takes its effect in the constructor and places it there or in Show. UpdateMe then
 * watches a countdown or the animation and calls Finish, while Destroy gives the effect back. The
 * feedback effects share one base: each constructor places its effect and then calls Play, but the
 * clock and the sound start only in Ignite. The mission reward schedules all its drops in Ignite,
 * and deletes the mission from UpdateMe or from Kill, with a flag that keeps the two from both
 * doing it.
 */
#include "board/extras/skills/CampSkillFX.h"

#include "base/Random.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/EffCreatureCampBubble.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/cells/EffGridColoring.h"
#include "board/extras/missions/ModuleBlackHoleManager.h"
#include "board/extras/skills/CampSkillFeedback.h"
#include "core/AnimationPlayer.h"
#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastEffect.h"
#include "engine/animation/Animator.h"
#include "engine/tweens/Tweens.h"

namespace {

/// A cell's colouring lies just in front of its tile.
constexpr Vec3 PaintOffset{0, 0, 0.5f};
constexpr char PlayTrigger[] = "play";
constexpr char PlayState[] = "PLAY";

// Time counts in lengths of the animation, so 1 is the end of its first pass.
bool HasPlayedThrough(const Animator& animator) {
    return animator.NormalizedTime() >= 1;
}

}  // namespace

// Timed effects.

void CampSkillFX::Show(Vec3 worldPos) {
    _effect.SetPosition(worldPos);
    if (const Handle<EffCreatureCampBubble> bubble = _effect.Get<EffCreatureCampBubble>()) bubble->SetInfo();
}

void CampSkillFX::Show(SceneObject& parent, const std::string& paintData_1, const std::string& paintData_2) {
    // Only an effect with a colouring is shifted forward and painted; for any other, both paint
    // strings are ignored and it sits right on the parent.
    if (const Handle<EffGridColoring> coloring = _effect.Get<EffGridColoring>()) {
        _effect.AttachTo(parent, PaintOffset);
        coloring->SetColor(paintData_1, paintData_2);
    } else {
        _effect.AttachTo(parent);
    }
}

Handle<Animator> CampSkillFX::GetAnimator() const {
    return _effect.Get<Animator>();
}

// The countdown runs from the duration given to the constructor, so a duration of 0 ends the skill
// on its first update.
void CampSkillFX::UpdateMe(float delta) {
    _timer -= delta;
    if (_timer <= 0) Finish();
}

CampSkillAnimatorFX::CampSkillAnimatorFX(const std::string& prefabName, Vec3 worldPos) : _effect(prefabName) {
    _effect.SetPosition(worldPos);
    _animator = _effect.Get<Animator>();
}

void CampSkillAnimatorFX::Ignite() {
    if (_animator) {
        _animator->SetTrigger(PlayTrigger);
    } else {
        // With nothing to animate there is no end to wait for.
        Finish();
    }
}

void CampSkillAnimatorFX::UpdateMe(float) {
    // The handle is tested again here because the animator may have gone since Ignite.
    if (!_animator || HasPlayedThrough(*_animator)) Finish();
}

// Feedback.

CampSkillFeedbackEffect::CampSkillFeedbackEffect(const std::string& templateName, float seconds,
                                                 std::optional<E_SFX> sound)
    : _effect(templateName), _seconds(seconds), _sound(sound) {}

void CampSkillFeedbackEffect::Play() {
    if (const Handle<Animator> animator = _effect.Get<Animator>()) AnimationPlayer::PlayMecanim(*animator, PlayState);
}

void CampSkillFeedbackEffect::Ignite() {
    // Until this is set the timer stands at 0, so an update before Ignite would end the skill at
    // once.
    _timer = _seconds;
    if (_sound) Global::SoundMgr().Sfx().Play(*_sound);
}

void CampSkillFeedbackEffect::UpdateMe(float delta) {
    _timer -= delta;
    if (_timer <= 0) Finish();
}

void CampSkillFeedbackEffect::Kill() {
    // Finishing alone would leave the effect on the board; Destroy hands it back right away.
    Finish();
    Destroy();
}

CampSkillAwakeRoruzeEffect::CampSkillAwakeRoruzeEffect(Vec3 displayPos)
    : CampSkillFeedbackEffect("AwakeRoruzeEffect", 3, E_SFX::tovo_sfx_heal_done_1) {
    // Object() is reached only when the effect was really obtained; the same test guards the other
    // effects placed by a local position.
    if (_effect) _effect.Object().SetLocalPosition(displayPos);
    Play();
}

CampSkillCampCellImmunedEffect::CampSkillCampCellImmunedEffect(const CampCell& target)
    : CampSkillFeedbackEffect("ImmunedEffect", 3, std::nullopt) {
    if (_effect) _effect.Object().SetLocalPosition(target.DisplayPos());
    Play();
}

CampSkillNoMoreRoruzeEffect::CampSkillNoMoreRoruzeEffect(Vec3 cellDisplayPos)
    : CampSkillFeedbackEffect("NoMoreRoruzeEffect", 3, E_SFX::tovo_sfx_common_feedback_negative) {
    if (_effect) _effect.Object().SetLocalPosition(cellDisplayPos);
    Play();
}

CampSkillNotEnoughCellEffect::CampSkillNotEnoughCellEffect(Vec3 worldPosition)
    : CampSkillFeedbackEffect("NotEnoughCellEffect", 2, E_SFX::tovo_sfx_common_feedback_negative) {
    _effect.SetPosition(worldPosition);
    Play();
}

CampSkillToastEffect::CampSkillToastEffect(int keyId, Vec3 worldPosition)
    : CampSkillFeedbackEffect("ToastEffect", 2, std::nullopt) {
    _effect.SetPosition(worldPosition);
    // The text is set before Play, so the animation never shows a text left from an earlier use.
    if (const Handle<ToastEffect> toast = _effect.Get<ToastEffect>()) toast->SetText(keyId);
    Play();
}

CampSkillTooTiredEffect::CampSkillTooTiredEffect(SceneObject& creature)
    : CampSkillFeedbackEffect("TooTiredEffect", 3, E_SFX::tovo_sfx_common_feedback_negative) {
    _effect.AttachTo(creature);
    Play();
}

// The mission's reward.

CampSkillMissionReward::CampSkillMissionReward(std::vector<CampCell*> cells, int missionuid)
    : _listCells(std::move(cells)), _missionuid(missionuid) {}

// Spreads the starts over one second in random order, however many cells there are. With both
// delays at 1, four cells start at 2, 2.25, 2.5 and 2.75 seconds, and the timer ends at 5.
void CampSkillMissionReward::DropCells() {
    Random::Shuffle(_listCells);
    const float count = static_cast<float>(_listCells.size());
    const float start = PRE_DELAY + TEXT_EFFECT_DELAY;
    for (std::size_t i = 0; i < _listCells.size(); ++i) {
        _listCells[i]->DropToBottom(start + static_cast<float>(i) / count);
        // Each pass overwrites the timer, so the last cell decides: it gets a little over two
        // seconds to sink before the mission goes.
        _cellDropTimer = start + 2 + static_cast<float>(i + 1) / count;
    }
    // Without cells the timer stays 0 and the next update deletes the mission. Leaving here also
    // keeps 1 / count from dividing by zero.
    if (_listCells.empty()) return;
    // Just after the first cell starts to sink.
    Tweens::DelayedCall(start + 1 / count, {this, [] { Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_island_drop); }});
}

void CampSkillMissionReward::UpdateMe(float delta) {
    if (IsDone()) return;
    _cellDropTimer -= delta;
    if (_cellDropTimer > 0 || _bMissionDeleted) return;
    Finish();
    DeleteMissionAndReleaseCamp();
}

void CampSkillMissionReward::Kill() {
    Finish();
    // The flag tells whether UpdateMe has already deleted the mission; a second deletion would use
    // a stale id.
    if (!_bMissionDeleted) DeleteMissionAndReleaseCamp();
}

void CampSkillMissionReward::DeleteMissionAndReleaseCamp() {
    // Set before the calls, so that a Kill arriving from inside them does not start the deletion
    // again.
    _bMissionDeleted = true;
    CampEngine::DeleteMission(_missionuid);
    CampEngine::Mod_BlackHoleMgr().BlackHoleFadeInOut(true);
}
