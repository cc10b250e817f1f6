/*
 * Answers the calls that start lessons without showing any talk, picture or arrow. The mission 1,
 * 2 and 5 starts go straight to their done marks, the two clear lessons pass control to the
 * caller's callback once admitted, and the remaining entry points return at once.
 */
#include "tutorial/ModuleTutorialManager.h"

// TODO(tutorial): the scripts. Those with a body only lift what would otherwise bar a new player's way.

void ModuleTutorialManager::StartMission1Tutorial() {
    CheckAndSetDone(eTutorialType::TUTORIALMISSION1);
}

// At mission level 2, ResumeCutLesson looks for this mark with TUTORIALMISSION2CLEAR still unset
// before it brings a merge back.
void ModuleTutorialManager::StartMission2Tutorial() {
    CheckAndSetDone(eTutorialType::TUTORIALMISSION2);
}

// The callback runs before this returns, and only if Admit accepts the script; on a refusal it is
// dropped, so a step that must happen either way cannot rest on it.
void ModuleTutorialManager::StartMission2ClearTutorial(Callback<> callback) {
    if (Admit({eTutorialType::TUTORIALMISSION2CLEAR, CampGuard::NotInEventCamp, Marking::UpFront})) callback();
}

void ModuleTutorialManager::StartMission3ClearTutorial(Callback<> callback) {
    if (Admit({eTutorialType::TUTORIALMISSION3CLEAR, CampGuard::NotInEventCamp, Marking::UpFront})) callback();
}

// The mark is TUTORIALMISSION5_2, not the TUTORIALMISSION5 that OpeningTalks lists for mission 5.
void ModuleTutorialManager::StartMission5Tutorial() {
    CheckAndSetDone(eTutorialType::TUTORIALMISSION5_2);
}

// An empty body sets no mark and takes no turn in the queue, so no EndLesson has to follow it.
void ModuleTutorialManager::StartCreatureTutorial() {}
void ModuleTutorialManager::StartMission3Tutorial() {}
void ModuleTutorialManager::StartFirstHarvestOnMission3() {}
void ModuleTutorialManager::StartFirstOrbConsumeOnMission3() {}
void ModuleTutorialManager::StartMission4Tutorial() {}
void ModuleTutorialManager::ClickTutorialMagnetOnMission5() {}
void ModuleTutorialManager::StartMission5_2Tutorial() {}
void ModuleTutorialManager::StartArea1RevealCompleteTutorial() {}
void ModuleTutorialManager::StartMission6Tutorial() {}
void ModuleTutorialManager::StartMission7Tutorial() {}
void ModuleTutorialManager::StartMission8Tutorial() {}
void ModuleTutorialManager::StartMission9Tutorial() {}
void ModuleTutorialManager::StartMission10Tutorial() {}
void ModuleTutorialManager::StartMission10ClearTutorial() {}
void ModuleTutorialManager::StartFirstManaStoneConsume() {}
void ModuleTutorialManager::StartCoinAppear() {}
void ModuleTutorialManager::StartPearlConsumeTutorial() {}
void ModuleTutorialManager::StartTuto_18() {}
void ModuleTutorialManager::StartTuto_19() {}
void ModuleTutorialManager::ShowTutorialBubble() {}
void ModuleTutorialManager::ShowMainCellHealTutorial() {}
void ModuleTutorialManager::ShowTutorialLockedScreen() {}
void ModuleTutorialManager::StartInventoryTutorial() {}
void ModuleTutorialManager::StartWelcomeCreatureCamp() {}
void ModuleTutorialManager::StartFirstAncientStatue(CampObjectBase&) {}
void ModuleTutorialManager::StartTuto_21(Handle<CampObjectBase>) {}
void ModuleTutorialManager::ShowQObject(int) {}
void ModuleTutorialManager::CollectChestIslandFirstTime() {}  // TODO(tutorial)
