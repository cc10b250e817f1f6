#include "board/engine/CampEngine.h"

// TODO(board): delete each of these when it is built, and the file with the last.
CampEngine::Objects CampEngine::PreSelectMergeableObjects(CampCell*, Handle<CampObjectBase>, const Objects&, bool) {
    return {};
}
void CampEngine::ShowMergeGuide(CampCell&, const Objects&) {}
bool CampEngine::CheckAndMerge(Handle<CampObjectBase>, CampCell*, int, Objects) {
    return {};
}
bool CampEngine::CheckInstantMerge(CampCell*, Handle<CampObjectBase>) {
    return {};
}
void CampEngine::FinishPendingMergeResults() {}
Handle<CampObjectBase> CampEngine::TryCreateMysteriousSeal(int) {
    return {};
}
Handle<CampObjectBase> CampEngine::ForceCreateMysteriousSeal(int) {
    return {};
}
void CampEngine::PlayLumoraDiscoverEffect(CampObjectBase&) {}
