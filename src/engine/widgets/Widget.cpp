/*
 * Works out a widget's rectangle from its anchors, pivot, margins and size, and keeps the object's
 * local position in step with its parent. That position is the anchor point plus the anchored
 * position, and `_anchorPoint` remembers the part already added, so `FollowAnchors` shifts by the
 * difference alone. Rectangles are computed on demand: a stretched size asks `AnchorRect`, which
 * asks the widget above for its `LocalRect`, and so on upwards. Changes that matter to a layout
 * are passed to `WidgetTree`, and layouts place their children through `Occupy`.
 */
#include "engine/widgets/Widget.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TreeShape.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetProperties.h"
#include "engine/widgets/WidgetTree.h"

REGISTER_COMPONENT(Widget);

Widget& Widget::Of(SceneObject& object) {
    if (const Handle<Widget> widget = object.GetComponent<Widget>()) return *widget;
    // Only attached: the object may be in the middle of being built.
    return static_cast<Widget&>(object.Attach(&MakeComponent<Widget>, nullptr));
}

void Widget::SetAnchors(const Anchors& anchors) {
    // Comes before the comparison, so that even a call with the same anchors catches up with a
    // changed parent.
    FollowAnchors();
    if (std::exchange(_shape.anchors, anchors) == anchors) return;
    FollowAnchorsOfTree();
    RequestLayout();
}

void Widget::SetPivot(Vec2 pivot) {
    FollowAnchors();
    if (std::exchange(_shape.pivot, pivot) == pivot) return;
    FollowAnchorsOfTree();
    RequestLayout();
}

void Widget::SetMargins(const Borders& margins) {
    FollowAnchors();
    if (std::exchange(_shape.margins, margins) == margins) return;
    FollowAnchorsOfTree();
    RequestLayout();
}

void Widget::SetSize(Vec2 size) {
    if (std::exchange(_shape.size, size) == size) return;
    // One that was never placed may still be under construction.
    if (_anchorPoint) FollowAnchorsOfTree();
    RequestLayout();
}

void Widget::SetIgnoresLayout(bool ignores) {
    if (std::exchange(_shape.ignoresLayout, ignores) != ignores) RequestLayout();
}

Vec2 Widget::AnchoredPosition() {
    FollowAnchors();
    return Vec2(Object().LocalPosition()) - _anchorPoint.value_or(Vec2(0));
}

void Widget::SetAnchoredPosition(Vec2 position) {
    FollowAnchors();
    const Vec2 local = _anchorPoint.value_or(Vec2(0)) + position;
    // A position that is already right is not written again, so repeated arranging leaves the
    // object alone.
    if (Vec2(Object().LocalPosition()) != local) Object().SetLocalPosition(local);
}

void Widget::SetAnchoredPositionWithin(Vec2 position, SceneObject& part) {
    // While this is set, `OnLocalPositionChanged` asks for no layout, and the request below covers
    // `part` alone. The old value is put back, so that a call inside another does not clear the
    // flag early.
    const bool wasMovedWithinPart = std::exchange(_isMovedWithinPart, true);
    SetAnchoredPosition(position);
    _isMovedWithinPart = wasMovedWithinPart;
    WidgetTree::RequestLayoutBelow(part);
}

Vec2 Widget::Size() const {
    const glm::bvec2 stretches = glm::notEqual(_shape.anchors.min, _shape.anchors.max);
    if (!glm::any(stretches)) return _shape.size;
    // Chosen for each axis: where the anchors differ the room between them counts, and elsewhere
    // the widget's own size. Margins wider than the parent would make the room negative, so it
    // stops at 0.
    return glm::mix(_shape.size, glm::max(AnchorRect().Size(), 0.0f), stretches);
}

Rect Widget::LocalRect() const {
    const Vec2 size = Size();
    return Rect::FromSize(-size * _shape.pivot, size);
}

void Widget::Occupy(const Rect& slot) {
    // With both anchors in one corner and no margins, neither axis stretches, so the slot's size
    // takes effect and positions count from the parent's top left.
    if (_shape.anchors != Anchor::TopLeft) SetAnchors(Anchor::TopLeft);
    if (_shape.margins != Borders{}) SetMargins({});
    // Rounding alone must not resize a child, or a size that is read back would drift from frame to frame.
    constexpr float Tolerance = 0.05f;
    SetSize(glm::mix(_shape.size, slot.Size(), glm::greaterThan(glm::abs(slot.Size() - _shape.size), Vec2(Tolerance))));
    // Turns y up and moves from the corner to the pivot. A slot at (10, 20) of size 100 by 40 with
    // a central pivot gives (10, -60) + (50, 20) = (60, -40).
    SetAnchoredPosition(Vec2(slot.min.x, -slot.max.y) + slot.Size() * _shape.pivot);
}

void Widget::RebuildLayout() {
    WidgetTree::LayOut(Object());
}

void Widget::FollowAnchors() {
    // Before the first time, the object's position is the anchored one that a template gave it.
    const Vec2 point = AnchorPoint();
    const Vec2 before = std::exchange(_anchorPoint, point).value_or(Vec2(0));
    // If the anchor point goes from 50 to 80, an object at 60 goes to 90 and stays 10 from its
    // anchor.
    if (before != point) Object().SetLocalPosition(Vec2(Object().LocalPosition()) - before + point);
}

void Widget::Bind() {
    // A layout puts its children in their places, so one moved by anything else is put back.
    WatchLocalPosition();
    FollowAnchors();
}

void Widget::OnParentChanged(Keep keep) {
    // Takes the new parent's anchor point as already added, so the follow below does not shift
    // this object. Otherwise the old point is still stored, and the shift keeps the anchored
    // position.
    if (keep == Keep::World) _anchorPoint = AnchorPoint();
    FollowAnchorsOfTree();
    RequestLayout();
}

void Widget::OnActivityChanged(bool /*active*/) {
    RequestLayout();
}

void Widget::OnLocalPositionChanged() {
    // A layout places what is below the root of its tree, never the root, which its owner may move in every frame.
    if (const Handle<Canvas> canvas = Object().GetComponent<Canvas>(); canvas && canvas->IsOutermost()) return;
    if (_isMovedWithinPart) return;
    RequestLayout();
}

void Widget::OnChildrenChanged() {
    RequestLayout();
}

void Widget::RequestLayout() const {
    WidgetTree::RequestLayout(Object());
}

Vec2 Widget::AnchorPoint() const {
    const Rect anchored = AnchorRect();
    return anchored.min + anchored.Size() * _shape.pivot;
}

void Widget::FollowAnchorsOfTree() {
    // A change of size reaches stretched widgets further down. Anchor points come from the shapes
    // above and not from positions, so the order of the visits does not matter.
    for (const Handle<Widget>& widget : Object().GetComponentsInChildren<Widget>(Search::All)) widget->FollowAnchors();
}

const Widget* Widget::Above() const {
    // Empty at first, so the first call searches. A null result is kept too, until the tree's
    // shape changes.
    if (_aboveShape == TreeShape::Current()) return _above;
    const Handle<SceneObject> parent = Object().Parent();
    _above = parent ? parent->GetComponentInParents<Widget>().Get() : nullptr;
    _aboveShape = TreeShape::Current();
    return _above;
}

Rect Widget::ParentRect() const {
    if (const Widget* above = Above()) return above->LocalRect();
    const Handle<Canvas> canvas = Object().GetComponent<Canvas>();
    return canvas && canvas->Space() == CanvasSpace::Screen ? Rect::Around(Vec2(0), Canvas::ScreenSize()) : Rect{};
}

Rect Widget::AnchorRect() const {
    const Rect parent = ParentRect();
    const Borders& margins = _shape.margins;
    // In a parent from 0 to 400 with margins of 20 left and 30 right, the room is 20 to 370, and
    // an anchor of 0.5 lies at 195.
    const Rect room{parent.min + Vec2(margins.left, margins.bottom), parent.max - Vec2(margins.right, margins.top)};
    return {room.min + room.Size() * _shape.anchors.min, room.min + room.Size() * _shape.anchors.max};
}

void Widget::Configure(const Properties& properties) {
    if (const std::optional<Anchors> anchors = FindAnchors(properties, "anchor")) {
        _shape.anchors = *anchors;
        // Set before `pivot` is read, so that a pivot of its own wins over the anchor's.
        _shape.pivot = anchors->Centre();
    }
    properties.Read("pivot", _shape.pivot);
    properties.Read("size", _shape.size);
    ReadBorders(properties, "margins", _shape.margins);
    properties.Read("grow", _shape.grow);
    properties.Read("ignoreLayout", _shape.ignoresLayout);
}

void Widget::CopyState(const Component& original) {
    const auto& widget = static_cast<const Widget&>(original);
    _shape = widget._shape;
    // The copied position already includes this point; without it, the next follow would add the
    // anchor point a second time.
    _anchorPoint = widget._anchorPoint;
}
