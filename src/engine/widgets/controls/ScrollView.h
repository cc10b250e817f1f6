#pragma once

#include <optional>

#include "base/Signal.h"
#include "engine/widgets/controls/Control.h"

enum class Axis { Horizontal, Vertical };

/// A window on its child "content", which is dragged, flung or wheeled along one axis and springs back at its ends.
/// Code may also move the content itself. Content that is shorter than the window rests where its pivot says.
///
/// Properties: `direction` ("vertical" or "horizontal"), and those of `Control`.
class ScrollView : public Control {
public:
    Axis Direction() const { return _direction; }
    void SetDirection(Axis direction) { _direction = direction; }
    /// An empty one is made if there is none.
    Widget& Content();

    /// How much of the content lies before the window's top or left edge.
    float ScrollPosition();
    /// Stops any movement, and stays within the content.
    void SetScrollPosition(float position);
    float MaxScrollPosition();
    void SetNormalizedPosition(float fraction);
    /// Eases the content on by `pages` window lengths (back for a negative count), as the wheel does.
    void ScrollPages(float pages);
    /// Brings a widget of the content as near to the middle as it can come.
    void CentreOn(const Widget& widget);
    void StopMovement();

    void Restyle(WidgetStyle& style) const override { style.clips = true; }
    void Arrange() override;

    /// Once in each frame in which the content has moved, for whatever reason, or the window has changed its size:
    /// what a list laid out in it then stands elsewhere.
    Signal<> OnScrolled;

protected:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    void OnDisable() override { StopMovement(); }
    void OnRecycle() override { OnScrolled.Clear(); }

    /// Where the content comes to rest once it stops near `position`, of its own or after the wheel: there by
    /// default.
    virtual float RestingPlace(float position) { return position; }

    float Along(Vec2 vector) const { return _direction == Axis::Horizontal ? vector.x : vector.y; }
    float ViewLength() const { return Along(GetWidget().Size()); }

private:
    /// Where a drag took hold: the pointer along the axis, and the scroll position.
    struct Grip {
        float pointer;
        float position;
    };

    /// How things stood when this view last moved or looked at its content.
    struct Sighting {
        float position;
        float excess;
        Vec2 contentPosition;
    };

    void LateUpdate() override;
    bool InterceptPress() override;
    bool BeginDrag(Vec2 shift) override;
    void HandleDrag() override;
    void EndDrag() override { _grip.reset(); }
    bool HandleWheel(float notches) override;

    /// Moves on from `from`, the position last seen.
    void Coast(float from, float seconds);
    void MoveTo(float position);
    float Clamped(float position);
    /// How much longer the content is than the window.
    float Excess();
    /// A shift of the content as a change of the scroll position.
    float Forward(Vec2 shift) const { return _direction == Axis::Horizontal ? -shift.x : shift.y; }

    Axis _direction = Axis::Vertical;
    Handle<Widget> _content;
    std::optional<Sighting> _lastSeen;
    std::optional<Grip> _grip;
    std::optional<float> _wheelTarget;
    float _speed = 0;
    float _reportedPosition = 0;
    std::optional<Vec2> _reportedSize;
};
