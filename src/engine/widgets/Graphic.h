#pragma once

#include "base/Color.h"
#include "engine/drawing/Paint.h"
#include "engine/widgets/WidgetComponent.h"

/// A widget that can be seen.
///
/// Properties: `color`, `grey` (a flag), `blocksHits`.
class Graphic : public WidgetComponent {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    void SetGrey(bool grey) { _isGrey = grey; }

    /// Whether the pointer stops at this rectangle, however clear the picture is.
    bool BlocksHits() const override { return _blocksHits; }
    void SetBlocksHits(bool blocks) { _blocksHits = blocks; }

protected:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;

    Greying GreyingIn(const WidgetStyle& style) const { return {.amount = _isGrey ? 1 : style.grey}; }

private:
    Color _color;
    bool _isGrey = false;
    bool _blocksHits = true;
};
