#include "ui/popups/PopupFit.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "ui/hud/UIHudGroup.h"

namespace {

/// Kept free on each side of a window, for what hangs over its edge: a speaker, a close button.
constexpr float WindowSideRoom = 40;
/// Kept free between a window drawn clear of a camp's right-hand column and that column's buttons.
constexpr float SideColumnAir = 23;

/// Where things lie, in canvas units from the screen's middle: a window's parts as if the popup were drawn at its own
/// size, anything else as it stands.
class PopupPlaces {
public:
    PopupPlaces(SceneObject& popup, Vec2 screen)
        : _middle(Widget::Of(popup).WorldRect().Centre()),
          _unit(Widget::Of(popup).WorldRect().Size().x / screen.x),
          _scale(popup.LocalScale().x) {}

    bool IsUsable() const { return _unit > 0 && _scale > 0; }
    Rect Of(const Widget& part) const { return Placed(part, _unit * _scale); }
    Rect OnScreen(const Widget& other) const { return Placed(other, _unit); }

private:
    Rect Placed(const Widget& widget, float unit) const {
        const Rect world = widget.WorldRect();
        return {(world.min - _middle) / unit, (world.max - _middle) / unit};
    }

    Vec2 _middle;
    float _unit;
    float _scale;
};

/// How much a window is drawn smaller to fit the screen.
float FitScale(const Widget& frame, SceneObject& popup) {
    const Vec2 screen = Canvas::ScreenSize();
    const float needed = frame.Size().x + 2 * WindowSideRoom;
    const float scale = needed > screen.x ? screen.x / needed : 1;
    // A wide window whose top lies below the middle of the column's first button, as a centred one does on a canvas as
    // tall as a 4:3 screen's, puts its close button on that button's face in plain sight: two controls in one place.
    // There it keeps clear of the column, on both sides alike so that it stays in the middle. Higher up its own top
    // edge hides most of that button. A canvas held upright is narrower than the column's room and has layouts of its
    // own.
    const bool isFullWidth = screen.x >= Canvas::ReferenceSize.x - 0.5f;
    const Handle<SceneObject> close = popup.FindDescendant("close");
    const PopupPlaces places(popup, screen);
    if (!isFullWidth || !close || !places.IsUsable()) return scale;
    const Rect window = places.Of(frame);
    const float reach = std::max(window.max.x, places.Of(Widget::Of(*close)).max.x);
    float fitted = scale;
    // Only a column on screen: the camp's other panels, and a lobby under a scene of its own, are laid out elsewhere.
    for (const Handle<UIHudGroup>& group : World::Current().Scenes().FindAll<UIHudGroup>()) {
        const Handle<Widget> first = group->FirstButton();
        if (!first) continue;
        // A hidden button is left out of the layout, and would stand where the screen of its last showing put it.
        if (!first->Object().IsActive()) first->RebuildLayout();
        const Rect button = places.OnScreen(*first);
        const float room = button.min.x - SideColumnAir;
        if (window.max.y * scale < button.Centre().y && reach * fitted > room) fitted = room / reach;
    }
    return fitted;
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
