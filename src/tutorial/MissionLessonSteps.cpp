// What the lessons of the first ten missions share.
#include "tutorial/MissionLessonSteps.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/LessonView.h"
#include "board/objects/CampObjectBase.h"
#include "core/resources/E_Resource.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "tutorial/ModuleTutorialManager.h"
#include "tutorial/TutorialAnimationController.h"
#include "tutorial/dialogue/PopupDialogue.h"
#include "ui/popups/PopupManager.h"

namespace MissionLessons {

Vec3 At(Vec2Int cell) {
    return CampEngine::CellPositionToWorldPosition(cell);
}

// A coordinate with no cell reads as 0, just like an empty cell. Several empty cells therefore
// compare equal to each other, so a caller matching ids must rule out 0 first, as mission 4's
// check of its five does.
int IdOn(Vec2Int at) {
    const CampCell* cell = CampEngine::GetCampCellOnCoordinate(at);
    const Handle<CampObjectBase> object = cell ? cell->Campobject() : nullptr;
    return object ? object->ObjectID() : 0;
}

void Focus(Vec2Int cell, Callback<> then) {
    const Vec3 target = At(cell);
    CampEngine::SetCameraFocusOnPoint(FocusSeconds, FocusSeconds, target.x, target.y, ModuleTutorialManager::FocusSize,
                                      std::move(then));
}

void FocusShowing(Vec2Int cell, const std::vector<Vec2Int>& shown, Callback<> then) {
    LessonView view{Vec2(At(cell)), ModuleTutorialManager::FocusSize};
    const auto dialogue =
        PopupManager::Instance().Get<Quillmara::UI::Dialogue::PopupDialogue>(E_Resource::Popup_Dialogue);
    // With no cells to show, as when DeadCellsNear finds none, or with no dialogue to measure, the
    // view stays centred on `cell` at FocusSize, and `then` is still handed on.
    if (!shown.empty() && dialogue) {
        const Camera& camera = CampEngine::WorldCamera();
        // The lesson's frame leaves a margin at the bottom of the view; the panel covers more than that, and the
        // cells are fitted as if they reached lower by the difference.
        const float panelShare =
            (dialogue->PanelReach() + AboveDialogueMargin) * Canvas::ScreenScale() / World::Current().ScreenSize().y;
        Rect area = TutorialAnimationController::AreaOf(shown);
        // The view is 2 * size high, so a panel share of 0.3 covers 0.6 * size. The frame's bottom
        // margin already takes 0.2 * size of that, and the area reaches down by the other 0.4 *
        // size. A share of 0.1 or less adds nothing.
        area.min.y -= std::max(0.0f, 2 * panelShare - (1 - LessonFrame.y)) * view.size;
        view = FitLessonView(view, camera.Aspect(), LessonFrameOn(Canvas::ScreenSize()), area);
    }
    CampEngine::SetCameraFocusOnPoint(FocusSeconds, FocusSeconds, view.centre.x, view.centre.y, view.size,
                                      std::move(then));
}

void Ftue(FtueType step) {
    AppEventManager::Instance().SendTutorialFTUE(step);
}

std::vector<Handle<CampObjectBase>> TreesOfLife() {
    CampBase* camp = CampEngine::GetCamp();
    // CloseTutorial3 takes an empty list to mean that no tree stands on the board, and turns to
    // the floating ones.
    if (!camp) return {};
    return camp->GetAllObjects([](const CampObjectBase& object) {
        return object.Spec() && object.Spec()->ChainType == eChainType::TREE_OF_LIFE;
    });
}

// This is a single pass over what stands on the board now. Trees and orbs that arrive later are
// not reached, so lessons call it again just before each new pointer of their own.
void HideTreeAndOrbGuides() {
    for (const Handle<CampObjectBase>& tree : TreesOfLife()) tree->HideDoubleTabGuide();
    if (const CampBase* camp = CampEngine::GetCamp()) {
        for (const auto& orb : camp->GetAllObjects(eChainType::LIFE_ESSENCE, 0)) orb->HideArrowGuide();
    }
}

}  // namespace MissionLessons
