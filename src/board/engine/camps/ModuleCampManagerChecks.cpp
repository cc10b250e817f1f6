#include "board/engine/camps/ModuleCampManager.h"

// TODO(board/missions)
void ModuleCampManager::CheckTutorialInterrupted() {}
void ModuleCampManager::CheckPlayerBeforeCompleteTutorial() {}
void ModuleCampManager::CheckExpansionCreatureCampArea() {}
void ModuleCampManager::CheckDioramaClearPatch() {}
void ModuleCampManager::CheckDioramaQuestObject() {}
void ModuleCampManager::CheckDioramaQuestValues() {}
