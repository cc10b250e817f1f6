#include "engine/widgets/controls/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "base/Maths.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/widgets/WidgetProperties.h"
#include "engine/widgets/WidgetTree.h"

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float UnitsPerNotch = 110;
/// How much of a drag past an end the content follows at first.
constexpr float Give = 0.5f;

// Rates of exponential decay, per second.
constexpr float Friction = 2.5f;
constexpr float FrictionPastEnd = 30;
constexpr float SpringRate = 14;
constexpr float SpeedTrackingRate = 20;

// Speeds, in units per second.
constexpr float SlowestSpeed = 8;
constexpr float FastestSpeed = 6000;
/// A press on content that is faster than this only stops it.
constexpr float FastestClickableSpeed = 200;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

float Approach(float from, float to, float seconds) {
    constexpr float CloseEnough = 0.5f;
    const float left = (from - to) * Decay(SpringRate, seconds);
    return std::abs(left) < CloseEnough ? to : to + left;
}

}  // namespace

Widget& ScrollView::Content() {
    if (_content) return *_content;
    if (const Handle<SceneObject> given = Object().Find("content")) {
        _content = Widget::Of(*given);
    } else {
        const Anchors anchors = _direction == Axis::Horizontal ? Anchor::StretchLeft : Anchor::StretchTop;
        _content = Widget::Of(Object().CreateChild("content"));
        _content->SetAnchors(anchors);
        _content->SetPivot(anchors.Centre());
    }
    return *_content;
}

float ScrollView::ScrollPosition() {
    Widget& content = Content();
    content.FollowAnchors();
    const auto topLeft = [](const Rect& rect) { return Vec2(rect.min.x, rect.max.y); };
    const Vec2 corner = Vec2(content.Object().LocalPosition()) + topLeft(content.LocalRect());
    return Forward(corner - topLeft(GetWidget().LocalRect()));
}

void ScrollView::SetScrollPosition(float position) {
    StopMovement();
    Content().RebuildLayout();
    MoveTo(Clamped(position));
}

float ScrollView::MaxScrollPosition() {
    return std::max(Excess(), 0.0f);
}

void ScrollView::SetNormalizedPosition(float fraction) {
    Content().RebuildLayout();
    SetScrollPosition(fraction * MaxScrollPosition());
}

void ScrollView::CentreOn(const Widget& widget) {
    Content().RebuildLayout();
    const Vec2 centre = Object().LocalToWorld().Inverse().Apply(widget.WorldRect().Centre());
    SetScrollPosition(ScrollPosition() + Forward(GetWidget().LocalRect().Centre() - centre));
}

void ScrollView::StopMovement() {
    _speed = 0;
    _grip.reset();
    _wheelTarget.reset();
}

float ScrollView::Excess() {
    return Along(Content().Size()) - ViewLength();
}

float ScrollView::Clamped(float position) {
    const float excess = Excess();
    if (excess >= 0) return Maths::Clamp(position, 0, excess);
    const Vec2 pivot = Content().Pivot();
    return excess * Along({pivot.x, 1 - pivot.y});
}

void ScrollView::MoveTo(float position) {
    const float step = position - ScrollPosition();
    const Vec2 shift = _direction == Axis::Horizontal ? Vec2(-step, 0) : Vec2(0, step);
    Content().SetAnchoredPositionWithin(Content().AnchoredPosition() + shift, Object());
    _lastSeen = Sighting{position, Excess(), Content().AnchoredPosition()};
}

void ScrollView::Arrange() {
    if (!_lastSeen) return MoveTo(Clamped(0));
    // Content that changes its length keeps its start in place, whatever its anchors, unless code has moved it too.
    const bool wasMoved = glm::distance(Content().AnchoredPosition(), _lastSeen->contentPosition) > 1;
    const bool wasResized = Excess() != _lastSeen->excess;
    if (wasResized && !wasMoved) {
        MoveTo(Clamped(_lastSeen->position));
    } else if (wasMoved) {
        MoveTo(ScrollPosition());
    }
}

void ScrollView::LateUpdate() {
    // What it shows moves with the finger, the wheel and its own coasting, and a list fills in cells as they come
    // into sight, so what is below it is laid out in every frame. Nothing outside it reads where its content lies.
    WidgetTree::RequestLayoutBelow(Object());
    if (!_lastSeen) return;
    Arrange();
    if (!_grip) Coast(_lastSeen->position, Time::RealDelta());
    const Vec2 size = GetWidget().Size();
    const bool wasResized = std::exchange(_reportedSize, size).value_or(size) != size;
    if (std::exchange(_reportedPosition, _lastSeen->position) == _lastSeen->position && !wasResized) return;
    Arrange();
    OnScrolled.Emit();
}

void ScrollView::Coast(float from, float seconds) {
    float position = from;
    if (_wheelTarget) {
        const float target = Clamped(*_wheelTarget);
        position = Approach(position, target, seconds);
        if (position == target) _wheelTarget.reset();
    } else {
        position += _speed * seconds;
        const float inside = Clamped(position);
        _speed *= Decay(position == inside ? Friction : FrictionPastEnd, seconds);
        if (std::abs(_speed) < SlowestSpeed) _speed = 0;
        position = Approach(position, inside, seconds);
        // Come to a stop, it eases on to where it rests.
        if (_speed == 0 && position == inside) {
            const float rest = Clamped(RestingPlace(position));
            if (rest != position) _wheelTarget = rest;
        }
    }
    if (position != from) MoveTo(position);
}

bool ScrollView::InterceptPress() {
    const bool wasFast = std::abs(_speed) > FastestClickableSpeed;
    StopMovement();
    return wasFast;
}

bool ScrollView::BeginDrag(Vec2 shift) {
    // A drag across the axis is left to a scroll view further out, and one with nothing to show stays a click.
    if (std::abs(Along(shift)) < std::abs(Along({shift.y, shift.x})) || Excess() <= 0) return false;
    _grip = Grip{Forward(ToLocal(Input::PressPosition(), Object())), ScrollPosition()};
    return true;
}

void ScrollView::HandleDrag() {
    if (!_grip) return;
    const float wanted = _grip->position + Forward(ToLocal(Input::PointerPosition(), Object())) - _grip->pointer;
    const float inside = Clamped(wanted);
    const float pull = (wanted - inside) * Give;
    const float position = inside + pull / (1 + std::abs(pull) / std::max(ViewLength(), 1.0f));

    if (const float seconds = Time::RealDelta(); seconds > 0) {
        const float speed = std::clamp((position - ScrollPosition()) / seconds, -FastestSpeed, FastestSpeed);
        _speed = Maths::Lerp(speed, _speed, Decay(SpeedTrackingRate, seconds));
    }
    MoveTo(position);
}

bool ScrollView::HandleWheel(float notches) {
    if (Excess() <= 0) return false;
    _speed = 0;
    _wheelTarget = Clamped(_wheelTarget.value_or(ScrollPosition()) - notches * UnitsPerNotch);
    return true;
}

void ScrollView::ScrollPages(float pages) {
    _speed = 0;
    _wheelTarget = Clamped(_wheelTarget.value_or(ScrollPosition()) + pages * ViewLength());
}

void ScrollView::Configure(const Properties& properties) {
    Control::Configure(properties);
    ReadChoice(properties, "direction", _direction, {{"vertical", Axis::Vertical}, {"horizontal", Axis::Horizontal}});
}

void ScrollView::CopyState(const Component& original) {
    Control::CopyState(original);
    _direction = static_cast<const ScrollView&>(original)._direction;
}
