/*
 * Holds the table of the camp's modules, one entry per slot, and creates, hands out and destroys
 * the modules through it. Provide fills an entry; CreateModules later walks the slots in the
 * enum's order, and DestroyModules walks them in an order of its own. In between, the Mod_
 * accessors dereference the running module without a test, so they may be called only while that
 * module exists.
 */
#include "analytics/UserInputSignal.h"
#include "base/Guard.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/pools/ModulePrefabFactory.h"

using CampModuleRegistry::running;

// The modules of the floors below the board, which cannot see the places: every other module fills its own, beside
// its class.
REGISTER_CAMP_MODULE(ModulePrefabFactory, PrefabFactory);
REGISTER_CAMP_MODULE(UserInputSignal, UserInputSignal);

namespace CampModuleRegistry {

namespace {

std::array<Entry, static_cast<std::size_t>(CampModuleSlot::Count)>& Entries() {
    // Built on first use, so that a Provide call made during static initialisation in another
    // source file finds the table ready, whichever file is initialised first.
    static std::array<Entry, static_cast<std::size_t>(CampModuleSlot::Count)> entries;
    return entries;
}

}  // namespace

bool Provide(CampModuleSlot slot, Entry entry) {
    Entry& place = Entries()[static_cast<std::size_t>(slot)];
    // The first entry of a slot stays: a second Provide for it changes nothing and returns false.
    if (place.make) return false;
    place = entry;
    return true;
}

Entry Find(CampModuleSlot slot) {
    // Returns a copy. A slot nobody filled gives an entry whose `make` is empty, which the callers
    // test before using it.
    return Entries()[static_cast<std::size_t>(slot)];
}

}  // namespace CampModuleRegistry

// clang-format off
ModulePrefabFactory& CampEngine::Mod_PrefabFct() { return *running<ModulePrefabFactory>; }
ModuleObjectFactory& CampEngine::Mod_ObjectFct() { return *running<ModuleObjectFactory>; }
ModuleCreatureFactory& CampEngine::Mod_CreatureFct() { return *running<ModuleCreatureFactory>; }
// Inside CampEngine the plain name means this method, so the class needs the leading `::`.
UserInputSignal& CampEngine::UserInputSignal() { return *running<::UserInputSignal>; }
ModuleSkillManager& CampEngine::Mod_SkillMgr() { return *running<ModuleSkillManager>; }
ModuleTutorialManager& CampEngine::Mod_TutorialMgr() { return *running<ModuleTutorialManager>; }
ModuleCreatureManager& CampEngine::Mod_CreatureMgr() { return *running<ModuleCreatureManager>; }
ModuleRelic& CampEngine::Mod_Relic() { return *running<ModuleRelic>; }
ModuleCameraManager& CampEngine::Mod_CameraMgr() { return *running<ModuleCameraManager>; }
ModuleCanvasEffectManager& CampEngine::Mod_CanvasEffectMgr() { return *running<ModuleCanvasEffectManager>; }
ModuleBindedAssetManager& CampEngine::Mod_BindedAssetMgr() { return *running<ModuleBindedAssetManager>; }
ModuleAutoHarvestManager& CampEngine::Mod_AutoHarvestMgr() { return *running<ModuleAutoHarvestManager>; }
ModuleCreatureWaitingManager& CampEngine::Mod_CreatureWaitingMgr() { return *running<ModuleCreatureWaitingManager>; }
ModuleFloatingObjectManager& CampEngine::Mod_FloatingObjectMgr() { return *running<ModuleFloatingObjectManager>; }
ModuleSpeechBubble& CampEngine::Mod_SpeechBubble() { return *running<ModuleSpeechBubble>; }
ModuleBlackFriday& CampEngine::Mod_BlackFriday() { return *running<ModuleBlackFriday>; }
ModuleStarterPack& CampEngine::Mod_StarterPack() { return *running<ModuleStarterPack>; }
ModuleDiamondPassManager& CampEngine::Mod_DiamondPassMgr() { return *running<ModuleDiamondPassManager>; }
ModuleWeeklyPassManager& CampEngine::Mod_WeeklyPassMgr() { return *running<ModuleWeeklyPassManager>; }
ModuleQuestManager& CampEngine::Mod_QuestMgr() { return *running<ModuleQuestManager>; }
ModuleCampManager& CampEngine::Mod_CampMgr() { return *running<ModuleCampManager>; }
ModuleMail& CampEngine::Mod_Mail() { return *running<ModuleMail>; }
ModuleGacha& CampEngine::Mod_Gacha() { return *running<ModuleGacha>; }
ModuleTimeManager& CampEngine::Mod_TimeMgr() { return *running<ModuleTimeManager>; }
ModuleBlackHoleManager& CampEngine::Mod_BlackHoleMgr() { return *running<ModuleBlackHoleManager>; }
ModuleMiniEventManager& CampEngine::Mod_MiniEventMgr() { return *running<ModuleMiniEventManager>; }
ModuleChestEvent& CampEngine::ModChestEvent() { return *running<ModuleChestEvent>; }
ModuleAttendance& CampEngine::Mod_Attendance() { return *running<ModuleAttendance>; }
ModuleWeather& CampEngine::Mod_Weather() { return *running<ModuleWeather>; }
ModuleInventory& CampEngine::Mod_Inventory() { return *running<ModuleInventory>; }
ModuleAncientTemple& CampEngine::Mod_AncientTemple() { return *running<ModuleAncientTemple>; }
ModuleLumoraCollection& CampEngine::Mod_LumoraCollection() { return *running<ModuleLumoraCollection>; }
// clang-format on

void CampEngine::CreateModule(CampModuleSlot slot) {
    const CampModuleRegistry::Entry entry = CampModuleRegistry::Find(slot);
    if (!entry.make) return;
    const Handle<CampEngineModule> made = entry.make(Object());
    // Each module is constructed before the next slot's is made, so a module whose Construct uses
    // another needs that one in an earlier slot. It joins _listModules only once Construct has
    // returned.
    made->Construct();
    _listModules.push_back(made);
}

void CampEngine::DestroyModule(CampModuleSlot slot) {
    const CampModuleRegistry::Entry entry = CampModuleRegistry::Find(slot);
    if (!entry.make) return;
    const Handle<CampEngineModule> doomed = entry.current();
    // Nothing runs in this slot, so destroying it again does no harm to the list.
    if (!doomed) return;
    Guard("CampEngine::DestroyModule", [&] { doomed->Destroy(); });
    std::erase(_listModules, doomed);
    // Comes last, so that the entry still has its module while Destroy runs and the list is
    // searched for it.
    entry.forget();
}

void CampEngine::CreateModules() {
    for (std::size_t slot = 0; slot < static_cast<std::size_t>(CampModuleSlot::Count); ++slot) {
        CreateModule(static_cast<CampModuleSlot>(slot));
    }
}

void CampEngine::DestroyModules() {
    // Only the slots named in kCampModuleDestroyOrder are visited, so a new slot needs a place
    // there as well as in the enum. The order matters where one module's Destroy still uses
    // another.
    for (const CampModuleSlot slot : kCampModuleDestroyOrder) DestroyModule(slot);
    _listModules.clear();
}
