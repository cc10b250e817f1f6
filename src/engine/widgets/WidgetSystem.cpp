#include "engine/widgets/WidgetSystem.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "base/Guard.h"
#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/controls/Control.h"

namespace {

/// How far a press may wander and still be a click, in units of a screen canvas.
constexpr float DragThreshold = 10;

class LayoutSystem final : public WorldSystem {
public:
    LayoutSystem() : WorldSystem(FramePhase::Layout) {}

private:
    void Tick() override { WidgetSystem::Current().LayOutAll(); }
};

/// The enabled controls on an object and above it, the nearest first.
std::vector<Handle<Control>> ControlsOver(Handle<SceneObject> object) {
    std::vector<Handle<Control>> controls;
    for (; object; object = object->Parent()) {
        const Handle<Control> control = object->GetComponent<Control>();
        if (control && control->IsEnabled()) controls.push_back(control);
    }
    return controls;
}

bool IsUsable(const Handle<Control>& control) {
    return control && control->IsUsable();
}

}  // namespace

WidgetSystem::WidgetSystem() : WorldSystem(FramePhase::Widgets) {
    World::Current().System<LayoutSystem>();
}

std::vector<Canvas*> WidgetSystem::CanvasesFromTop() const {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : _canvases | std::views::reverse) {
        if (canvas->IsRunning() && canvas->DrawsItsTree()) canvases.push_back(canvas);
    }
    std::ranges::stable_sort(canvases, std::greater{}, [](const Canvas* canvas) {
        return std::tuple(canvas->IsInScreenSpace(), canvas->GetSortingLayer(), canvas->SortingOrder(),
                          -canvas->Object().Position().z);
    });
    return canvases;
}

void WidgetSystem::SetLanguage(std::string tag) {
    if (tag == _language) return;
    _language = std::move(tag);
    for (Canvas* canvas : _canvases) canvas->RequestLayout();
}

void WidgetSystem::LayOutAll() {
    for (Canvas* canvas : std::vector(_canvases)) {
        if (!canvas->IsRunning()) continue;
        canvas->FitToScreen();
        // Asked first, since finding the outermost walks up the tree; only an outermost one is ever laid out.
        const bool isWhole = canvas->TakeLayoutRequest();
        const std::vector<Handle<SceneObject>> parts = canvas->TakePartsToLayOut();
        if (!canvas->IsOutermost()) continue;
        // One that failed is tried again in the next frame, as it would be had it changed.
        if (isWhole) {
            if (!Guard("layout", [&] { WidgetTree::LayOut(canvas->Object()); })) canvas->RequestLayout();
            continue;
        }
        // A part is laid out as the whole tree's layout would lay it out, if it still shows in this tree.
        for (const Handle<SceneObject>& part : parts) {
            if (!part || !part->IsActive() || WidgetTree::OutermostCanvasOf(*part) != canvas) continue;
            if (!Guard("layout", [&] { WidgetTree::LayOut(*part); })) canvas->RequestLayout();
        }
    }
}

Handle<SceneObject> WidgetSystem::HitTest(Vec2 screenPoint) const {
    for (Canvas* canvas : CanvasesFromTop()) {
        const std::optional<Vec2> point = canvas->FromScreen(screenPoint);
        if (SceneObject* hit = point ? WidgetTree::HitTest(canvas->Object(), *point) : nullptr) return hit;
    }
    return nullptr;
}

bool WidgetSystem::IsPointerOverWidget() const {
    return _didPressHit || HitTest(Input::PointerPosition());
}

bool WidgetSystem::IsPointerOverWorldPicture() const {
    const Vec2 pointer = Input::PointerPosition();
    for (Canvas* canvas : CanvasesFromTop()) {
        const std::optional<Vec2> point = canvas->FromScreen(pointer);
        SceneObject* hit = point ? WidgetTree::HitTest(canvas->Object(), *point) : nullptr;
        if (!hit) continue;
        return !canvas->IsInScreenSpace() &&
               std::ranges::none_of(ControlsOver(hit), [](const Handle<Control>& control) {
                   return IsUsable(control) && !control->MovesTheView();
               });
    }
    return false;
}

void WidgetSystem::Select(Handle<Control> control) {
    const Handle<Control> previous = std::exchange(_selected, control);
    if (previous && previous != control) previous->HandleDeselect();
}

void WidgetSystem::ForgetPress() {
    _pressed = nullptr;
    _refused = nullptr;
    if (const Handle<Control> dragged = std::exchange(_dragged, nullptr)) dragged->EndDrag();
    _pressedObject = nullptr;
}

void WidgetSystem::Tick() {
    if (!Input::PointerHeld() && !Input::PointerUp()) _didPressHit = false;
    Guard("the pointer on a widget", [this] {
        if (Input::PointerDown()) {
            Press(HitTest(Input::PointerPosition()));
        } else if (Input::PointerHeld()) {
            Hold();
        } else if (Input::PointerUp()) {
            Release(HitTest(Input::PointerPosition()));
        }
        if (Input::Wheel() != 0) Turn(HitTest(Input::PointerPosition()), Input::Wheel());
    });
}

void WidgetSystem::Press(Handle<SceneObject> hit) {
    _didPressHit = static_cast<bool>(hit);
    _pressedObject = hit;
    _pressed = nullptr;

    const std::vector<Handle<Control>> controls = ControlsOver(hit);
    bool isIntercepted = false;
    for (const Handle<Control>& control : controls) isIntercepted |= IsUsable(control) && control->InterceptPress();
    if (!isIntercepted && !controls.empty() && IsUsable(controls.front())) _pressed = controls.front();
    _refused =
        !isIntercepted && !_pressed && !controls.empty() && controls.front()->IsRefusing() ? controls.front() : nullptr;
    Select(_pressed);
    if (_pressed) _pressed->HandlePress();
}

void WidgetSystem::Hold() {
    if (!IsUsable(_pressed)) _pressed = nullptr;
    if (!_dragged) BeginDrag();
    if (IsUsable(_dragged)) _dragged->HandleDrag();
}

void WidgetSystem::BeginDrag() {
    const Vec2 shift = Input::PointerPosition() - Input::PressPosition();
    if (glm::length(shift) < DragThreshold * Canvas::ScreenScale()) return;
    for (const Handle<Control>& control : ControlsOver(_pressedObject)) {
        if (!IsUsable(control) || !control->BeginDrag(shift)) continue;
        _dragged = control;
        _pressed = nullptr;
        _refused = nullptr;
        return;
    }
}

void WidgetSystem::Release(Handle<SceneObject> hit) {
    const Handle<Control> pressed = std::exchange(_pressed, nullptr);
    _pressedObject = nullptr;
    if (const Handle<Control> dragged = std::exchange(_dragged, nullptr)) dragged->EndDrag();
    const std::vector<Handle<Control>> controls = ControlsOver(hit);
    // A finger that lifts where it pressed has tapped what it pressed, even if the view or the control moved from
    // under it meanwhile, unless something else has come there: another control, or a popup's dim or panel.
    const bool isStill =
        glm::length(Input::PointerPosition() - Input::PressPosition()) < DragThreshold * Canvas::ScreenScale();
    const bool isOver = hit ? !controls.empty() && controls.front() == pressed : isStill;
    // One that moves the view has been dragged with it once the finger went its way: that was a pan, not a tap.
    if (IsUsable(pressed) && isOver && (isStill || !pressed->MovesTheView())) pressed->HandleClick();
    const Handle<Control> refused = std::exchange(_refused, nullptr);
    const bool isOverRefused = hit ? !controls.empty() && controls.front() == refused : isStill;
    if (refused && refused->IsRefusing() && isOverRefused) refused->HandleRefusedClick();
}

void WidgetSystem::Turn(Handle<SceneObject> hit, float notches) {
    for (const Handle<Control>& control : ControlsOver(hit)) {
        if (IsUsable(control) && control->HandleWheel(notches)) return;
    }
}
