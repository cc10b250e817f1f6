/*
 * Owns the running skills of the board and carries each from its start to its end. The Add methods
 * build a skill and hand it to Run, which stores it before igniting it. OnModuleUpdate then steps
 * the stored skills once a frame, and takes out, destroys and frees those that are done or have
 * failed. PrepareRelease ends whatever is left. Skills may start further skills from inside these
 * calls, so the loops go by index or by a separate list of finished skills, not by iterators into
 * a list that may grow.
 */
#include "board/extras/skills/ModuleSkillManager.h"

#include "base/Guard.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/skills/CampSkillAreas.h"
#include "board/extras/skills/CampSkillClarify2.h"
#include "board/extras/skills/CampSkillFX.h"
#include "board/extras/skills/CampSkillFeedback.h"
#include "board/extras/skills/CampSkillThrows.h"
#include "board/objects/CampObjectBase.h"
#include "core/toasts/ToastMessage.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(ModuleSkillManager);
REGISTER_CAMP_MODULE(ModuleSkillManager, SkillManager);

namespace {

/// "No free cell on this land: merge or sell something to make room."
constexpr int NoFreeCellOnThisLandText = 511313;

}  // namespace

// Takes ownership of `skill`, which must not be null. It is stored before Ignite, so a skill that
// starts others while igniting stands ahead of them in the list. The reference stays good even if
// those additions make the vector reallocate, because the vector moves only the pointers and not
// the skills.
CampSkillBase& ModuleSkillManager::Run(std::unique_ptr<CampSkillBase> skill) {
    CampSkillBase& started = *_listSkills.emplace_back(std::move(skill));
    started.Ignite();
    return started;
}

void ModuleSkillManager::OnModuleUpdate(float dt) {
    // Skills started during the pass wait for the next one.
    const std::size_t count = _listSkills.size();
    // With three skills at the start, a fourth added by the second is at index 3 and is not
    // stepped in this frame. Finished skills are only noted here, since erasing them at once would
    // shift the indices of those still to be stepped.
    for (std::size_t i = 0; i < count; ++i) {
        CampSkillBase* skill = _listSkills[i].get();
        // A skill that fails is dropped, so that it does not fail again in every frame.
        if (!Guard("ModuleSkillManager::UpdateMe", [&] { skill->UpdateMe(dt); }) || skill->IsDone()) {
            _listSkillsToDispose.push_back(skill);
        }
    }
    // Works from the noted pointers, because each erase moves the later skills to other positions.
    for (CampSkillBase* done : _listSkillsToDispose) {
        const auto held = std::ranges::find(_listSkills, done, &std::unique_ptr<CampSkillBase>::get);
        if (held == _listSkills.end()) continue;
        // Moved out and erased before Destroy runs: Destroy may add skills and so invalidate
        // `held`, and it no longer finds itself among the running ones. The local pointer keeps
        // the skill alive until the end of this turn of the loop, and then frees it.
        const std::unique_ptr<CampSkillBase> skill = std::move(*held);
        _listSkills.erase(held);
        Guard("ModuleSkillManager::Destroy", [&] { skill->Destroy(); });
    }
    _listSkillsToDispose.clear();
}

// Ends the skill but leaves it in the list; the caller removes it. Kill and Destroy are guarded
// separately, so that a failure in Kill does not keep Destroy from running. `skill` refers to the
// object itself and not to its slot, so it survives a growth of the list caused by Kill.
void ModuleSkillManager::KillSkill(std::size_t index) {
    CampSkillBase& skill = *_listSkills[index];
    Guard("ModuleSkillManager::Kill", [&] { skill.Kill(); });
    Guard("ModuleSkillManager::Destroy", [&] { skill.Destroy(); });
}

// Only the healing skills are touched, and they stay in the list: the next update, or
// PrepareRelease, takes them out. The size is read anew at each step, so skills added meanwhile
// are looked at too.
void ModuleSkillManager::FinishHealing() {
    // Healing may start skills of its own (the effect on land that takes none), so the list may grow meanwhile.
    for (std::size_t i = 0; i < _listSkills.size(); ++i) {
        if (auto* heal = dynamic_cast<CampSkillClarify2*>(_listSkills[i].get())) {
            Guard("ModuleSkillManager::FinishHealing", [heal] { heal->FinishNow(); });
        }
    }
}

void ModuleSkillManager::PrepareRelease() {
    // A killed skill may start another (a throw that hands over its object). Then everything is ended once more, the
    // newcomers with the rest; whatever starts after that is dropped unvisited.
    for (std::size_t i = 0; i < _listSkills.size(); ++i) {
        // Traced with three skills, where killing the one at index 1 starts a fourth: `before` is
        // 3 and `grown` is 4, so indices 0 to 3 are all ended in the second pass. The skills at 0
        // and 1 thereby get Kill and Destroy twice, which a skill has to bear.
        const std::size_t before = _listSkills.size();
        KillSkill(i);
        if (_listSkills.size() == before) continue;
        const std::size_t grown = _listSkills.size();
        for (std::size_t again = 0; again < grown; ++again) KillSkill(again);
        break;
    }
    // Taken out first: a skill's end must not find itself in a list that is being emptied.
    const auto ended = std::exchange(_listSkills, {});
}

// Areas.

void ModuleSkillManager::AddCampUnlockAreaSkill(int areaID, int snowflakeCount, bool forcedisable) {
    auto skill = std::make_unique<CampSkillUnlockArea>();
    skill->SetSkill(areaID, snowflakeCount, forcedisable);
    Run(std::move(skill));
}

void ModuleSkillManager::AddCampSkillPatchArea(int areaID) {
    auto skill = std::make_unique<CampSkillPatchArea>();
    skill->SetSkill(areaID);
    Run(std::move(skill));
}

void ModuleSkillManager::AddCampUnlockGoalAreaSkill(int areaID) {
    auto skill = std::make_unique<CampSkillUnlockGoalArea>();
    skill->SetSkill(areaID);
    Run(std::move(skill));
}

void ModuleSkillManager::AddCampAcitvateGoalAreaSkill(int areaID) {
    auto skill = std::make_unique<CampSkillActivateGoalArea>();
    skill->SetSkill(areaID);
    Run(std::move(skill));
}

void ModuleSkillManager::AddCampUnlockPremiumAreaSkill(int areaid) {
    auto skill = std::make_unique<CampSkillUnlockPremiumArea>();
    skill->SetSkill(areaid);
    Run(std::move(skill));
}

// Flights.

void ModuleSkillManager::AddCampClarifySkill(CampCell& origin, int healAmount, int splitCount) {
    Add<CampSkillClarify2>(origin, healAmount, splitCount);
}

// `hostspec` is moved on, so the skill receives this call's share of the spec.
void ModuleSkillManager::AddCampManaSkill(CampCell& origin, int manaAmount, std::shared_ptr<ObjectSpec> hostspec) {
    Add<CampSkillMana>(origin, manaAmount, std::move(hostspec));
}

void ModuleSkillManager::AddThrowSilhouetteObject(CampCell& origin, CampObjectBase& throwobject,
                                                  SilhouetteConsume& consume) {
    Add<CampSkillThrowSilhouetteObject>(origin, throwobject, consume);
}

void ModuleSkillManager::AddThrowSilhouetteObject(CampCell& origin, CampObjectBase& throwobject,
                                                  EventRewardSilhouetteConsume& consume) {
    Add<CampSkillThrowSilhouetteObject>(origin, throwobject, consume);
}

void ModuleSkillManager::AddThrowSilhouetteObject2(CampCell& origin, CampObjectBase& throwobject,
                                                   SilhouetteConsume& consume) {
    Add<CampSkillThrowSilhouetteObject2>(origin, throwobject, consume);
}

void ModuleSkillManager::AddCampSkillCurrencyThrowFX(eCurrencyType type, const ObjectSpec& spec, Vec3 worldPos) {
    Add<CampSkillCurrencyThrowFX>(type, spec, worldPos);
}

// The list of cells is handed over, but the cells themselves are only pointed to and are not owned
// here.
void ModuleSkillManager::AddCampMissionRewardSkill(std::vector<CampCell*> cells, int missionuid) {
    Add<CampSkillMissionReward>(std::move(cells), missionuid);
}

// Effects.

Handle<CampSkillFX> ModuleSkillManager::AddCampFX(const std::string& fxName, float duration, Vec3 worldPos) {
    auto skill = std::make_unique<CampSkillFX>(fxName, duration);
    skill->Show(worldPos);
    return &static_cast<CampSkillFX&>(Run(std::move(skill)));
}

Handle<CampSkillFX> ModuleSkillManager::AddCampFX(const std::string& fxName, float duration, SceneObject& parent,
                                                  const std::string& paintData_1, const std::string& paintData_2) {
    auto skill = std::make_unique<CampSkillFX>(fxName, duration);
    skill->Show(parent, paintData_1, paintData_2);
    return &static_cast<CampSkillFX&>(Run(std::move(skill)));
}

void ModuleSkillManager::AddCampAnimatorFX(const std::string& fxName, Vec3 worldPos) {
    Add<CampSkillAnimatorFX>(fxName, worldPos);
}

void ModuleSkillManager::AddCampCurrencyFX(eCurrencyType type, int amount, Vec3 worldPos) {
    Add<CampSkillCurrencyFX>(type, amount, worldPos);
}

// Feedback.

void ModuleSkillManager::AddCampAwakeRoruzeEffetSkill(Vec3 displayPos) {
    Add<CampSkillAwakeRoruzeEffect>(displayPos);
}

void ModuleSkillManager::AddCampCellImmunedEffectSkill(const CampCell& target) {
    Add<CampSkillCampCellImmunedEffect>(target);
}

// Passes on the position the object has now, not the object itself.
void ModuleSkillManager::AddCampNoMoreRoruzeEffectSkill(const CampObjectBase& campObject) {
    Add<CampSkillNoMoreRoruzeEffect>(campObject.CellPosition());
}

void ModuleSkillManager::AddCampTooTiredEffectSkill(Component& creature) {
    Add<CampSkillTooTiredEffect>(creature.Object());
}

void ModuleSkillManager::AddCampNotEnoughCellEffectSkill(Vec3 worldPosition) {
    Add<CampSkillNotEnoughCellEffect>(worldPosition);
    // The sign alone does not say why: free cells may be in view, only not on the land this would come down to.
    ToastMessage::ShowToastMessage(NoFreeCellOnThisLandText, worldPosition, false);
}

void ModuleSkillManager::AddCampToastEffectSkill(int keyId, Vec3 worldPosition) {
    Add<CampSkillToastEffect>(keyId, worldPosition);
}
