#include "analytics/UserInputSignal.h"
#include "base/Guard.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/ModuleCreatureWaitingManager.h"
#include "board/creatures/ModuleRelic.h"
#include "board/creatures/ModuleSpeechBubble.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleCreatureFactory.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/modules/ModuleAutoHarvestManager.h"
#include "board/engine/modules/ModuleCanvasEffectManager.h"
#include "board/engine/modules/ModuleTimeManager.h"
#include "board/engine/modules/ModuleWeather.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/missions/ModuleBlackHoleManager.h"
#include "board/extras/quests/ModuleQuestManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/utils/SceneObjects.h"
#include "events/eventcamp/collection/ModuleLumoraCollection.h"
#include "events/eventcamp/minievent/ModuleMiniEventManager.h"
#include "events/passes/attendance/ModuleAttendance.h"
#include "events/passes/chest/ModuleChestEvent.h"
#include "events/passes/diamond/ModuleDiamondPassManager.h"
#include "events/passes/weekly/ModuleWeeklyPassManager.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "events/temple_gacha/temple/ModuleAncientTemple.h"
#include "rewards/inventory/ModuleInventory.h"
#include "rewards/mail/ModuleMail.h"
#include "shop/offers/ModuleBlackFriday.h"
#include "shop/offers/ModuleStarterPack.h"
#include "tutorial/ModuleTutorialManager.h"

namespace {

/// The running engine's module of a class.
template <typename T>
Handle<T> module;

}  // namespace

// clang-format off
ModulePrefabFactory& CampEngine::Mod_PrefabFct() { return *module<ModulePrefabFactory>; }
ModuleObjectFactory& CampEngine::Mod_ObjectFct() { return *module<ModuleObjectFactory>; }
ModuleCreatureFactory& CampEngine::Mod_CreatureFct() { return *module<ModuleCreatureFactory>; }
UserInputSignal& CampEngine::UserInputSignal() { return *module<::UserInputSignal>; }
ModuleSkillManager& CampEngine::Mod_SkillMgr() { return *module<ModuleSkillManager>; }
ModuleTutorialManager& CampEngine::Mod_TutorialMgr() { return *module<ModuleTutorialManager>; }
ModuleCreatureManager& CampEngine::Mod_CreatureMgr() { return *module<ModuleCreatureManager>; }
ModuleRelic& CampEngine::Mod_Relic() { return *module<ModuleRelic>; }
ModuleCameraManager& CampEngine::Mod_CameraMgr() { return *module<ModuleCameraManager>; }
ModuleCanvasEffectManager& CampEngine::Mod_CanvasEffectMgr() { return *module<ModuleCanvasEffectManager>; }
ModuleBindedAssetManager& CampEngine::Mod_BindedAssetMgr() { return *module<ModuleBindedAssetManager>; }
ModuleAutoHarvestManager& CampEngine::Mod_AutoHarvestMgr() { return *module<ModuleAutoHarvestManager>; }
ModuleCreatureWaitingManager& CampEngine::Mod_CreatureWaitingMgr() { return *module<ModuleCreatureWaitingManager>; }
ModuleFloatingObjectManager& CampEngine::Mod_FloatingObjectMgr() { return *module<ModuleFloatingObjectManager>; }
ModuleSpeechBubble& CampEngine::Mod_SpeechBubble() { return *module<ModuleSpeechBubble>; }
ModuleBlackFriday& CampEngine::Mod_BlackFriday() { return *module<ModuleBlackFriday>; }
ModuleStarterPack& CampEngine::Mod_StarterPack() { return *module<ModuleStarterPack>; }
ModuleDiamondPassManager& CampEngine::Mod_DiamondPassMgr() { return *module<ModuleDiamondPassManager>; }
ModuleWeeklyPassManager& CampEngine::Mod_WeeklyPassMgr() { return *module<ModuleWeeklyPassManager>; }
ModuleQuestManager& CampEngine::Mod_QuestMgr() { return *module<ModuleQuestManager>; }
ModuleCampManager& CampEngine::Mod_CampMgr() { return *module<ModuleCampManager>; }
ModuleMail& CampEngine::Mod_Mail() { return *module<ModuleMail>; }
ModuleGacha& CampEngine::Mod_Gacha() { return *module<ModuleGacha>; }
ModuleTimeManager& CampEngine::Mod_TimeMgr() { return *module<ModuleTimeManager>; }
ModuleBlackHoleManager& CampEngine::Mod_BlackHoleMgr() { return *module<ModuleBlackHoleManager>; }
ModuleMiniEventManager& CampEngine::Mod_MiniEventMgr() { return *module<ModuleMiniEventManager>; }
ModuleChestEvent& CampEngine::ModChestEvent() { return *module<ModuleChestEvent>; }
ModuleAttendance& CampEngine::Mod_Attendance() { return *module<ModuleAttendance>; }
ModuleWeather& CampEngine::Mod_Weather() { return *module<ModuleWeather>; }
ModuleInventory& CampEngine::Mod_Inventory() { return *module<ModuleInventory>; }
ModuleAncientTemple& CampEngine::Mod_AncientTemple() { return *module<ModuleAncientTemple>; }
ModuleLumoraCollection& CampEngine::Mod_LumoraCollection() { return *module<ModuleLumoraCollection>; }
// clang-format on

/// A module that needs parts of the scene is there already; any other is made.
template <typename T>
void CampEngine::CreateModule() {
    Handle<T> made = Utils::GetChildComponent<T>(Object(), Utils::eIfNotExist::RETURN_NULL);
    if (made) {
        made->Object().SetParent(Object(), Keep::World);
    } else {
        made = Utils::AddChildComponent<T>(Object());
    }
    module<T> = made;
    made->Construct();
    _listModules.push_back(made);
}

template <typename T>
void CampEngine::DestroyModule() {
    const Handle<CampEngineModule> doomed = module<T>;
    if (!doomed) return;
    Guard("CampEngine::DestroyModule", [&] { doomed->Destroy(); });
    std::erase(_listModules, doomed);
    module<T> = nullptr;
}

void CampEngine::CreateModules() {
    CreateModule<ModulePrefabFactory>();
    CreateModule<ModuleObjectFactory>();
    CreateModule<ModuleCreatureFactory>();
    CreateModule<::UserInputSignal>();
    CreateModule<ModuleSkillManager>();
    CreateModule<ModuleTutorialManager>();
    CreateModule<ModuleCreatureManager>();
    CreateModule<ModuleRelic>();
    CreateModule<ModuleCameraManager>();
    CreateModule<ModuleCanvasEffectManager>();
    CreateModule<ModuleBindedAssetManager>();
    CreateModule<ModuleAutoHarvestManager>();
    CreateModule<ModuleCreatureWaitingManager>();
    CreateModule<ModuleFloatingObjectManager>();
    CreateModule<ModuleSpeechBubble>();
    CreateModule<ModuleBlackFriday>();
    CreateModule<ModuleStarterPack>();
    CreateModule<ModuleDiamondPassManager>();
    CreateModule<ModuleWeeklyPassManager>();
    CreateModule<ModuleQuestManager>();
    CreateModule<ModuleCampManager>();
    CreateModule<ModuleMail>();
    CreateModule<ModuleGacha>();
    CreateModule<ModuleTimeManager>();
    CreateModule<ModuleBlackHoleManager>();
    CreateModule<ModuleMiniEventManager>();
    CreateModule<ModuleChestEvent>();
    CreateModule<ModuleAttendance>();
    CreateModule<ModuleWeather>();
    CreateModule<ModuleInventory>();
    CreateModule<ModuleAncientTemple>();
    CreateModule<ModuleLumoraCollection>();
}

void CampEngine::DestroyModules() {
    DestroyModule<ModuleQuestManager>();
    DestroyModule<ModuleFloatingObjectManager>();
    DestroyModule<ModuleCreatureWaitingManager>();
    DestroyModule<ModuleAutoHarvestManager>();
    DestroyModule<ModuleBindedAssetManager>();
    DestroyModule<ModuleCanvasEffectManager>();
    DestroyModule<ModuleCameraManager>();
    DestroyModule<ModuleCreatureManager>();
    DestroyModule<ModuleRelic>();
    DestroyModule<ModuleTutorialManager>();
    DestroyModule<ModuleSkillManager>();
    DestroyModule<ModuleTimeManager>();
    DestroyModule<ModuleBlackHoleManager>();
    DestroyModule<::UserInputSignal>();
    DestroyModule<ModuleCreatureFactory>();
    DestroyModule<ModuleObjectFactory>();
    DestroyModule<ModulePrefabFactory>();
    DestroyModule<ModuleSpeechBubble>();
    DestroyModule<ModuleMail>();
    DestroyModule<ModuleBlackFriday>();
    DestroyModule<ModuleGacha>();
    DestroyModule<ModuleStarterPack>();
    DestroyModule<ModuleDiamondPassManager>();
    DestroyModule<ModuleWeeklyPassManager>();
    DestroyModule<ModuleMiniEventManager>();
    DestroyModule<ModuleChestEvent>();
    DestroyModule<ModuleAttendance>();
    DestroyModule<ModuleWeather>();
    DestroyModule<ModuleInventory>();
    DestroyModule<ModuleAncientTemple>();
    DestroyModule<ModuleLumoraCollection>();
    _listModules.clear();
}
