#include "board/engine/CampEngine.h"
#include "core/pools/CampPoolItemContainer.h"
#include "driver/Driver.h"
#include "tutorial/ModuleTutorialManager.h"
#include "tutorial/dialogue/PopupDialogue.h"
#include "ui/popups/PopupManager.h"

namespace {

Json Cell(Vec2Int cell) {
    return Json::Array{cell.x, cell.y};
}

/// Whether a tutorial plays, how many wait, and the move that the hand or the dim asks for.
Json Tutorial(Driver&) {
    if (!CampEngine::IsConstructed()) return nullptr;
    ModuleTutorialManager& tutorials = CampEngine::Mod_TutorialMgr();
    const TutorialAnimationController& step = tutorials.AnimationController();
    Json::Object state{{"playing", tutorials.IsTutorialPlaying()},
                       {"queued", static_cast<int>(tutorials.QueuedTutorialCount())},
                       {"guiding", step.LimitControl()}};
    if (step.LimitControl()) {
        state.emplace_back("dimOnly", step.IsJustDim());
        state.emplace_back("from", Cell(step.MoveCell()));
        state.emplace_back("to", Cell(step.TargetCell()));
        const auto shown = step.AnimationObject();
        state.emplace_back("shown", shown ? Json(shown->GetItem().Name()) : Json(nullptr));
    }
    return state;
}

/// The page of the conversation on screen, from 1; null when none plays.
Json Dialogue(Driver&) {
    using Quillmara::UI::Dialogue::PopupDialogue;
    const auto popup =
        PopupManager::Registered() ? PopupManager::Instance().Get<PopupDialogue>(E_Resource::Popup_Dialogue) : nullptr;
    if (!popup || !popup->IsPlaying()) return nullptr;
    return popup->CurrentIndex() + 1;
}

const Register<StateKey> TutorialKey("tutorial", {Tutorial});
const Register<StateKey> DialogueKey("dialogue", {Dialogue});

}  // namespace
