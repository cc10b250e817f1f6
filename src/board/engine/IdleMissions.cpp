#include "board/engine/CampEngine.h"

// TODO(board): delete each of these when it is built, and the file with the last.
void CampEngine::PlayEventNextRewardTierAreaPreviewEffect(int) {}
void CampEngine::PlayCCClearDioramaQuestPreviewEffect(Vec3) {}
void CampEngine::SendLocalPushNotification(const std::string&, const std::string&, int, int) {}
