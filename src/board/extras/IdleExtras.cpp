// TODO(board/extras): idle bodies.
#include "board/extras/skills/ModuleSkillManager.h"
#pragma clang diagnostic ignored "-Wunused-parameter"
auto ModuleSkillManager::OnModuleUpdate(float dt) -> void {}
auto ModuleSkillManager::PrepareRelease() -> void {}
auto ModuleSkillManager::AddCampUnlockAreaSkill(int areaID, int snowflakeCount, bool forcedisable) -> void {}
auto ModuleSkillManager::AddCampSkillPatchArea(int areaID) -> void {}
auto ModuleSkillManager::AddCampUnlockGoalAreaSkill(int areaID) -> void {}
auto ModuleSkillManager::AddCampAcitvateGoalAreaSkill(int areaID) -> void {}
auto ModuleSkillManager::AddCampUnlockPremiumAreaSkill(int areaid) -> void {}
auto ModuleSkillManager::AddCampClarifySkill(CampCell& origin, int healAmount, int splitCount) -> void {}
auto ModuleSkillManager::AddCampManaSkill(CampCell& origin, int manaAmount, std::shared_ptr<ObjectSpec> hostspec)
    -> void {}
auto ModuleSkillManager::AddThrowSilhouetteObject(CampCell& origin, CampObjectBase& throwobject,
                                                  SilhouetteConsume& consume) -> void {}
auto ModuleSkillManager::AddThrowSilhouetteObject(CampCell& origin, CampObjectBase& throwobject,
                                                  EventRewardSilhouetteConsume& consume) -> void {}
auto ModuleSkillManager::AddThrowSilhouetteObject2(CampCell& origin, CampObjectBase& throwobject,
                                                   SilhouetteConsume& consume) -> void {}
auto ModuleSkillManager::AddCampSkillCurrencyThrowFX(eCurrencyType type, const ObjectSpec& spec, Vec3 worldPos)
    -> void {}
auto ModuleSkillManager::AddCampMissionRewardSkill(std::vector<CampCell*> cells, int missionuid) -> void {}
auto ModuleSkillManager::AddCampFX(const std::string& fxName, float duration, Vec3 worldPos) -> Handle<CampSkillFX> {
    return {};
}
auto ModuleSkillManager::AddCampFX(const std::string& fxName, float duration, SceneObject& parent,
                                   const std::string& paintData_1, const std::string& paintData_2)
    -> Handle<CampSkillFX> {
    return {};
}
auto ModuleSkillManager::AddCampAnimatorFX(const std::string& fxName, Vec3 worldPos) -> void {}
auto ModuleSkillManager::AddCampCurrencyFX(eCurrencyType type, int amount, Vec3 worldPos) -> void {}
auto ModuleSkillManager::AddCampAwakeRoruzeEffetSkill(Vec3 displayPos) -> void {}
auto ModuleSkillManager::AddCampCellImmunedEffectSkill(const CampCell& target) -> void {}
auto ModuleSkillManager::AddCampNoMoreRoruzeEffectSkill(const CampObjectBase& campObject) -> void {}
auto ModuleSkillManager::AddCampTooTiredEffectSkill(Component& creature) -> void {}
auto ModuleSkillManager::AddCampNotEnoughCellEffectSkill(Vec3 worldPosition) -> void {}
auto ModuleSkillManager::AddCampToastEffectSkill(int keyId, Vec3 worldPosition) -> void {}
