#pragma once

#include "engine/widgets/WidgetComponent.h"

/// Keeps a widget that stands on the board legible from every zoom: it grows as the camera draws back beyond
/// `growFrom`, up to `growMost` times its size; nearer than `shrinkFrom` it shrinks as well, so that it covers no more
/// of the screen than it does there. It slides out from under the HUD's bars and columns at the screen's edges. It
/// stands over land that may not be its own, so only its buttons take a touch: one on its pictures goes through to the
/// board.
///
/// Code may place or scale the widget at any time; that place and scale are where it starts from.
///
/// Properties: `growFrom` and `shrinkFrom` (camera sizes; no shrinking at 0), `growMost`.
class ReadableOnBoard final : public WidgetComponent {
public:
    /// The HUD's bands, in units of the 1280 x 720 interface: the top bars, the button columns, the bar below.
    static constexpr float ClearTop = 100;
    static constexpr float ClearSide = 130;
    static constexpr float ClearBottom = 125;

private:
    void Configure(const Properties& properties) override;
    void OnRecycle() override;
    void LateUpdate() override;
    void Restyle(WidgetStyle& style) const override;
    /// Around all of the widget that shows, with any parts that stand out of its own rectangle.
    Rect ShownRect() const;

    float _growFrom = 750;
    float _growMost = 2.5f;
    float _shrinkFrom = 500;

    /// What the owner last set, and what this component set on top of it.
    Vec3 _basePosition{0};
    Vec2 _baseScale{1};
    Vec3 _shownPosition{0};
    Vec2 _shownScale{1};
    bool _hasBase = false;
};
