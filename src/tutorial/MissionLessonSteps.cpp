// What the lessons of the first ten missions share.
#include "tutorial/MissionLessonSteps.h"

#include "analytics/AppEventManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/objects/CampObjectBase.h"
#include "data/specs/objects/ObjectSpec.h"
#include "tutorial/ModuleTutorialManager.h"

namespace MissionLessons {

Vec3 At(Vec2Int cell) {
    return CampEngine::CellPositionToWorldPosition(cell);
}

void Focus(Vec2Int cell, Callback<> then) {
    const Vec3 target = At(cell);
    CampEngine::SetCameraFocusOnPoint(FocusSeconds, FocusSeconds, target.x, target.y, ModuleTutorialManager::FocusSize,
                                      std::move(then));
}

void Ftue(FtueType step) {
    AppEventManager::Instance().SendTutorialFTUE(step);
}

std::vector<Handle<CampObjectBase>> TreesOfLife() {
    CampBase* camp = CampEngine::GetCamp();
    if (!camp) return {};
    return camp->GetAllObjects([](const CampObjectBase& object) {
        return object.Spec() && object.Spec()->ChainType == eChainType::TREE_OF_LIFE;
    });
}

void HideTreeAndOrbGuides() {
    for (const Handle<CampObjectBase>& tree : TreesOfLife()) tree->HideDoubleTabGuide();
    if (const CampBase* camp = CampEngine::GetCamp()) {
        for (const auto& orb : camp->GetAllObjects(eChainType::LIFE_ESSENCE, 0)) orb->HideArrowGuide();
    }
}

}  // namespace MissionLessons
