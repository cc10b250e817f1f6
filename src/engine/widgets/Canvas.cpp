#include "engine/widgets/Canvas.h"

#include <algorithm>
#include <ranges>

#include "engine/drawing/Camera.h"
#include "engine/drawing/RenderSystem.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/TreeShape.h"
#include "engine/widgets/WidgetProperties.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/WidgetTree.h"

REGISTER_COMPONENT(Canvas);

namespace {

Vec2 ScreenPixels() {
    return glm::max(Vec2(World::Current().ScreenSize()), 1.0f);
}

/// How narrow a screen canvas may get in a window taller than wide. A phone held upright keeps its text as large as a
/// window this many pixels wide would: the HUD's rows still fit across, and a wider popup shrinks into it.
constexpr float NarrowestWidth = 900;

/// How far past what a world canvas's tree shows its box reaches on each side, as a share of the larger side: its
/// parts tween, sway and bounce between layouts without asking for one.
constexpr float ShownAreaRoom = 0.5f;
/// Frames for which the box is kept at most: a part moved by itself, not through its widget, asks for no layout.
constexpr std::int64_t ShownAreaFrames = 8;

void Include(std::optional<Rect>& area, const Rect& rect) {
    area = area ? Rect{glm::min(area->min, rect.min), glm::max(area->max, rect.max)} : rect;
}

void IncludeTree(const SceneObject& object, std::optional<Rect>& area) {
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* widget = CachedCast<const Widget>(component.get())) {
            Include(area, widget->WorldRect());
        } else if (const auto* renderer = CachedCast<const Renderer>(component.get());
                   renderer && !CachedCast<const Canvas>(renderer)) {
            // An inner canvas's parts are met on the way down.
            if (const std::optional<Rect> bounds = renderer->Bounds()) Include(area, *bounds);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const SceneObject& child = object.Child(i); child.IsActiveSelf()) IncludeTree(child, area);
    }
}

}  // namespace

float Canvas::ScreenScale() {
    // Wider than square, the reference frame fits inside the screen. Taller, the canvas narrows with the window's shape
    // down to the narrowest width, rather than shrinking everything by the width alone; at square the two agree.
    const Vec2 pixels = ScreenPixels();
    const float width = std::clamp(ReferenceSize.x * pixels.x / pixels.y, NarrowestWidth, ReferenceSize.x);
    return std::min(pixels.x / width, pixels.y / ReferenceSize.y);
}

Vec2 Canvas::ScreenSize() {
    return ScreenPixels() / ScreenScale();
}

Canvas::Canvas() : _widgets(WidgetSystem::Current()) {
    _widgets->_canvases.push_back(this);
}

Canvas::~Canvas() {
    if (_widgets) std::erase(_widgets->_canvases, this);
}

void Canvas::SetSpace(CanvasSpace space) {
    _space = space;
    TreeRoleChanged();
    Widget::Of(Object()).SetAnchors(space == CanvasSpace::Screen ? Anchor::Stretch : Anchor::Center);
    FitToScreen();
}

void Canvas::SetOwnOrder(std::optional<int> order) {
    _hasOwnOrder = order.has_value();
    TreeRoleChanged();
    SetSortingOrder(order.value_or(0));
}

std::optional<Vec2> Canvas::ToScreen(Vec2 point) const {
    const std::optional<Affine> mapping = ToScreenMapping();
    return mapping ? std::optional(mapping->Apply(point)) : std::nullopt;
}

std::optional<Vec2> Canvas::FromScreen(Vec2 screenPoint) const {
    const std::optional<Affine> mapping = ToScreenMapping();
    return mapping ? std::optional(mapping->Inverse().Apply(screenPoint)) : std::nullopt;
}

std::optional<Affine> Canvas::ToScreenMapping() const {
    if (IsInScreenSpace()) return Affine{};
    const std::vector<Camera*> cameras = RenderSystem::Current().Cameras();
    for (const Camera* camera : cameras | std::views::reverse) {
        if (camera->Sees(Object().GetLayer())) return camera->WorldToScreenMapping();
    }
    return std::nullopt;
}

void Canvas::FitToScreen() {
    const bool wasFitted = std::exchange(_isFitted, _space == CanvasSpace::Screen && IsOutermost());
    if (_isFitted) {
        const Vec2 centre = ScreenPixels() / 2.0f;
        if (Object().LocalScale() != Vec2(ScreenScale())) Object().SetLocalScale(ScreenScale());
        if (Vec2(Object().Position()) != centre) Object().SetPosition(centre);
    } else if (wasFitted) {
        Object().SetLocalScale(1);
        Widget::Of(Object()).SetAnchoredPosition(Vec2(0));
    }
}

bool Canvas::TakeLayoutRequest() {
    if (const Vec2 screen = ScreenSize(); std::exchange(_laidOutScreen, screen) != screen) RequestLayout();
    return std::exchange(_needsLayout, false);
}

void Canvas::RequestLayoutBelow(SceneObject& part) {
    ++_layoutRequests;
    const Handle<SceneObject> handle(part);
    if (std::ranges::find(_partsToLayOut, handle) == _partsToLayOut.end()) _partsToLayOut.push_back(handle);
}

bool Canvas::DrawsItsTree() const {
    const Canvas& outermost = Outermost();
    // The order of a board figure's canvas means nothing on the screen.
    const bool isGuest = _space == CanvasSpace::World && outermost._space == CanvasSpace::Screen;
    return &outermost == this || (_hasOwnOrder && !isGuest);
}

void Canvas::Draw(DrawList& list) {
    if (DrawsItsTree()) WidgetTree::Draw(Object(), list);
}

std::optional<Rect> Canvas::Bounds() const {
    if (IsInScreenSpace() || !DrawsItsTree()) return std::nullopt;
    // Kept by where the canvas stands, not by whether it was moved: a name on the board is put back at its owner's
    // place and placed again in every frame, and mostly lands where it stood.
    const Affine& placement = Object().LocalToWorld();
    const KeptBounds now{{}, Outermost().LayoutRequests(), Object().ShapeBelow(), placement, Time::Frame()};
    const auto isSamePlacement = [&placement](const Affine& kept) {
        return kept.xAxis == placement.xAxis && kept.yAxis == placement.yAxis && kept.origin == placement.origin;
    };
    if (!_keptBounds || _keptBounds->layoutRequests != now.layoutRequests || _keptBounds->shape != now.shape ||
        !isSamePlacement(_keptBounds->placement) || now.frame - _keptBounds->frame >= ShownAreaFrames) {
        _keptBounds = now;
        _keptBounds->box = ShownArea();
        ++_boxesWorkedOut;
    }
    return _keptBounds->box;
}

Rect Canvas::ShownArea() const {
    std::optional<Rect> area;
    IncludeTree(Object(), area);
    const Rect shown = area.value_or(Rect::Around(Vec2(Object().Position()), Vec2(0)));
    const Vec2 room(ShownAreaRoom * std::max(shown.Size().x, shown.Size().y));
    return {shown.min - room, shown.max + room};
}

const Canvas& Canvas::Outermost() const {
    // Asked of every canvas drawn in every frame, and found by a walk up the whole tree above it.
    if (_outermost && _outermostShape == TreeShape::Current()) return *_outermost;
    const Handle<SceneObject> parent = Object().Parent();
    const Handle<Canvas> outer = parent ? parent->GetComponentInParents<Canvas>() : nullptr;
    _outermost = outer ? &outer->Outermost() : this;
    _outermostShape = TreeShape::Current();
    return *_outermost;
}

void Canvas::Configure(const Properties& properties) {
    Renderer::Configure(properties);
    ReadChoice(properties, "space", _space, {{"screen", CanvasSpace::Screen}, {"world", CanvasSpace::World}});
    _hasOwnOrder = properties.Find<int>("order").has_value();

    const bool isShapeless = !Object().GetComponent<Widget>() && !properties.Find<Vec2>("size");
    Widget& widget = Widget::Of(Object());
    if (isShapeless && _space == CanvasSpace::Screen) widget.SetAnchors(Anchor::Stretch);
    widget.Configure(properties);
}

void Canvas::CopyState(const Component& original) {
    Renderer::CopyState(original);
    const auto& canvas = static_cast<const Canvas&>(original);
    _space = canvas._space;
    _hasOwnOrder = canvas._hasOwnOrder;
    _isFitted = canvas._isFitted;
}

void Canvas::Bind() {
    if (!Object().GetComponent<Widget>()) Widget::Of(Object()).SetAnchors(Anchor::Stretch);
}

void Canvas::OnEnable() {
    _needsLayout = true;
    FitToScreen();
}
