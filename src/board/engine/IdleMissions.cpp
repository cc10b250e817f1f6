#include "board/engine/CampEngine.h"

// TODO(board): delete each of these when it is built, and the file with the last.
void CampEngine::StartBonusMission() {}
bool CampEngine::IsInitMission() {
    return {};
}
void CampEngine::SetNextMissionDelay(float) {}
void CampEngine::DeleteMission(int) {}
void CampEngine::CheckMissionIslandComplete() {}
void CampEngine::CheckMissionCloudState() {}
bool CampEngine::IsShowAngel() {
    return {};
}
void CampEngine::PlayEventNextRewardTierAreaPreviewEffect(int) {}
void CampEngine::PlayCCClearDioramaQuestPreviewEffect(Vec3) {}
