#include "ui/BackKey.h"

#include "board/engine/CampEngine.h"
#include "core/toasts/ToastMessage.h"
#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "platform/store/TestStoreSheet.h"
#include "ui/popups/CoverManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"

namespace {

/// What the back key says while the mission angel is on the board and the quit question waits for her.
constexpr int AngelWaitText = 510896;
/// Where those words stand, in interface units above the screen's bottom: over the description bar, clear of the
/// angel and of the arrow over her.
constexpr float AngelWaitTextAboveBottom = 220;

}  // namespace

void HandleBackKey() {
    if (!Input::KeyDown(Key::Escape)) return;
    // The payment sheet lies over every popup and the input cover too, so it is asked first.
    if (TestStoreSheet::TakeBackKey() || CoverManager::IsShowInHierarchy()) return;

    const Handle<AbstractPopup> top = PopupManager::Instance().CurrentPopup();
    if (top && top->Object().IsActive()) {
        if (top->IsApplyAndroidBackButton()) top->AndroidBackButton();
    } else if (CampEngine::IsShowAngel()) {
        // The board is busy with her; a key that seemed to do nothing would leave the player guessing.
        const float scale = Canvas::ScreenScale();
        const Vec2 pixels = Canvas::ScreenSize() * scale;
        ToastMessage::ShowToastMessage(AngelWaitText, Vec3(pixels.x / 2, AngelWaitTextAboveBottom * scale, 0), true);
    } else {
        PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::EXIT);
    }
}
