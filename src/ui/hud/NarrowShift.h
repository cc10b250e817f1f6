#pragma once

#include <optional>

#include "engine/widgets/WidgetComponent.h"

/// A part of the HUD whose row has no room for it once the screen canvas is narrower than the reference frame, as it is
/// in a window held upright: there it steps aside by `shift`, into a row of its own, and back when the canvas widens.
/// A part that would rather change its shape there than shrink with its popup changes its size by `resize` instead, or
/// as well, or, when it stretches with its parent, its margins by `margins`; one whose text would read too small there
/// is drawn larger by `scale`, about its pivot. A text kept to one line on a wide canvas may wrap there instead of
/// shrinking, by `wraps`.
///
/// Properties: `shift`, `resize` and `margins` (canvas units, added), `scale` (1 by default), `wraps` (whether the
/// text wraps there; the other way round on a wide canvas).
class NarrowShift final : public WidgetComponent {
private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    /// A copy is made with the shape its original has now, shifted or not.
    void CopyState(const Component& original) override;

    /// Steps aside or back to suit the canvas's width now.
    void Fit();

    Vec2 _shift{0};
    Vec2 _resize{0};
    Borders _margins;
    float _scale = 1;
    std::optional<bool> _wraps;
    bool _isShifted = false;
};
