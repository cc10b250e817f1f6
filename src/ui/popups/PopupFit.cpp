#include "ui/popups/PopupFit.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

namespace {

/// Kept free on each side of a window, for what hangs over its edge: a speaker, a close button.
constexpr float WindowSideRoom = 40;
/// The lobby's column of buttons down the screen's right edge: how far in from the edge its buttons reach, with a
/// little air, and how far down its first button starts.
constexpr float SideColumnReach = 140;
constexpr float SideColumnTop = 104;

/// How far right of the window's middle the window reaches with its close button, in its own units.
float HalfReach(const Widget& frame, const SceneObject& popup) {
    float reach = frame.Size().x / 2;
    const Handle<SceneObject> close = popup.FindDescendant("close");
    const Rect window = frame.WorldRect();
    if (!close || window.Size().x <= 0) return reach;
    const float unit = window.Size().x / frame.Size().x;
    return std::max(reach, (Widget::Of(*close).WorldRect().max.x - window.Centre().x) / unit);
}

/// How much a window is drawn smaller to fit the screen.
float FitScale(const Widget& frame, const SceneObject& popup) {
    const Vec2 screen = Canvas::ScreenSize();
    const Vec2 window = frame.Size();
    const float needed = window.x + 2 * WindowSideRoom;
    const float scale = needed > screen.x ? screen.x / needed : 1;
    // A wide window centred on a canvas as tall as a 4:3 screen's sinks below the column's first button, and its close
    // button lands on the column in plain sight: two controls in one place. There it keeps clear of the column, on both
    // sides alike so that it stays in the middle. Higher up, on a wider screen, its own top edge hides that button; a
    // canvas held upright is narrower than the column's room and has layouts of its own.
    const bool isFullWidth = screen.x >= Canvas::ReferenceSize.x - 0.5f;
    const float top = (screen.y - window.y * scale) / 2;
    if (!isFullWidth || top <= SideColumnTop) return scale;
    const float room = screen.x / 2 - SideColumnReach;
    return std::min(scale, room / HalfReach(frame, popup));
}

}  // namespace

void FitPopupToScreen(SceneObject& popup) {
    Widget& root = Widget::Of(popup);
    if (root.GetAnchors() != Anchor::Stretch) return;
    const Handle<SceneObject> window = popup.FindDescendant("window");
    const Handle<Widget> frame = window ? window->GetComponent<Widget>() : nullptr;
    const Vec2 screen = Canvas::ScreenSize();
    const float scale = frame ? FitScale(*frame, popup) : 1;
    // As much larger than the screen as it is shrunk, so that it still spans the screen.
    const Vec2 beyond = (screen / scale - screen) / 2.0f;
    const Borders margins{-beyond.x, -beyond.y, -beyond.x, -beyond.y};
    if (root.Margins() != margins) root.SetMargins(margins);
    if (popup.LocalScale() != Vec2(scale)) popup.SetLocalScale(scale);
}
