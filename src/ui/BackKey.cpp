#include "ui/BackKey.h"

#include "board/engine/CampEngine.h"
#include "engine/input/Input.h"
#include "ui/popups/CoverManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"

void HandleBackKey() {
    if (!Input::KeyDown(Key::Escape) || CoverManager::IsShowInHierarchy()) return;

    const Handle<AbstractPopup> top = PopupManager::Instance().CurrentPopup();
    if (top && top->Object().IsActive()) {
        if (top->IsApplyAndroidBackButton()) top->AndroidBackButton();
    } else if (!CampEngine::IsShowAngel()) {
        PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::EXIT);
    }
}
