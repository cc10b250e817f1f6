#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/extras/skills/CampSkillBase.h"
#include "core/board/CampEngineModule.h"
#include "data/specs/CurrencyType.h"

class CampCell;
class CampObjectBase;
class CampSkillFX;
class EventRewardSilhouetteConsume;
class SilhouetteConsume;
struct ObjectSpec;

/// Starts the board's skills, steps each once a frame until it is done, and ends them all before the camp is released.
class ModuleSkillManager final : public CampEngineModule {
public:
    void Construct() override {}
    void Init() override { _bInited = true; }
    void OnModuleUpdate(float dt) override;
    void PrepareRelease() override;
    void Release() override { _bInited = false; }
    void Destroy() override {}

    /// Lands at once the heal of every healing orb still in flight, by the rules of its flight, so that a save or a
    /// camp change that comes before the orbs do keeps it. The orbs are gone afterwards.
    void FinishHealing();

    /// No skill is running.
    bool IsStable() const { return _listSkills.empty(); }
    const std::vector<std::unique_ptr<CampSkillBase>>& RunningSkills() const { return _listSkills; }

    template <std::derived_from<CampSkillBase> Skill, typename... Args>
    Skill& Add(Args&&... args) {
        return static_cast<Skill&>(Run(std::make_unique<Skill>(std::forward<Args>(args)...)));
    }

    // Areas. Their cells and objects are in the save when these return; the skill only shows them, one by one.
    void AddCampUnlockAreaSkill(int areaID, int snowflakeCount = 0, bool forcedisable = false);
    void AddCampSkillPatchArea(int areaID);
    void AddCampUnlockGoalAreaSkill(int areaID);
    void AddCampAcitvateGoalAreaSkill(int areaID);
    void AddCampUnlockPremiumAreaSkill(int areaid);
    void AddCampActivatePremiumAreaSkill(int areaid) { AddCampUnlockPremiumAreaSkill(areaid); }

    // Flights.
    void AddCampClarifySkill(CampCell& origin, int healAmount, int splitCount);
    void AddCampManaSkill(CampCell& origin, int manaAmount, std::shared_ptr<ObjectSpec> hostspec);
    void AddThrowSilhouetteObject(CampCell& origin, CampObjectBase& throwobject, SilhouetteConsume& consume);
    void AddThrowSilhouetteObject(CampCell& origin, CampObjectBase& throwobject, EventRewardSilhouetteConsume& consume);
    void AddThrowSilhouetteObject2(CampCell& origin, CampObjectBase& throwobject, SilhouetteConsume& consume);
    void AddCampSkillCurrencyThrowFX(eCurrencyType type, const ObjectSpec& spec, Vec3 worldPos);

    /// Sinks a cleared island, and then deletes its mission.
    void AddCampMissionRewardSkill(std::vector<CampCell*> cells, int missionuid);

    // Effects, named by their templates.
    Handle<CampSkillFX> AddCampFX(const std::string& fxName, float duration, Vec3 worldPos);
    Handle<CampSkillFX> AddCampFX(const std::string& fxName, float duration, SceneObject& parent,
                                  const std::string& paintData_1 = {}, const std::string& paintData_2 = {});
    void AddCampAnimatorFX(const std::string& fxName, Vec3 worldPos);
    void AddCampCurrencyFX(eCurrencyType type, int amount, Vec3 worldPos);

    // Feedback.
    void AddCampAwakeRoruzeEffetSkill(Vec3 displayPos);
    void AddCampCellImmunedEffectSkill(const CampCell& target);
    void AddCampNoMoreRoruzeEffectSkill(const CampObjectBase& campObject);
    void AddCampTooTiredEffectSkill(Component& creature);
    void AddCampNotEnoughCellEffectSkill(Vec3 worldPosition);
    void AddCampToastEffectSkill(int keyId, Vec3 worldPosition);

private:
    CampSkillBase& Run(std::unique_ptr<CampSkillBase> skill);
    void KillSkill(std::size_t index);

    /// In the order of their making.
    std::vector<std::unique_ptr<CampSkillBase>> _listSkills;
    std::vector<CampSkillBase*> _listSkillsToDispose;
};
