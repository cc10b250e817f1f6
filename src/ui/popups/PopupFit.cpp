#include "ui/popups/PopupFit.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

namespace {

/// Kept free on each side of a window, for what hangs over its edge: a speaker, a close button.
constexpr float WindowSideRoom = 40;

}  // namespace

void FitPopupToScreen(SceneObject& popup) {
    Widget& root = Widget::Of(popup);
    if (root.GetAnchors() != Anchor::Stretch) return;
    const Handle<SceneObject> window = popup.FindDescendant("window");
    const Handle<Widget> frame = window ? window->GetComponent<Widget>() : nullptr;
    const float needed = frame ? frame->Size().x + 2 * WindowSideRoom : 0;
    const Vec2 screen = Canvas::ScreenSize();
    const float scale = needed > screen.x ? screen.x / needed : 1;
    // As much larger than the screen as it is shrunk, so that it still spans the screen.
    const Vec2 beyond = (screen / scale - screen) / 2.0f;
    const Borders margins{-beyond.x, -beyond.y, -beyond.x, -beyond.y};
    if (root.Margins() != margins) root.SetMargins(margins);
    if (popup.LocalScale() != Vec2(scale)) popup.SetLocalScale(scale);
}
