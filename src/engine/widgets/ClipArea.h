#pragma once

#include "engine/widgets/WidgetComponent.h"

/// Hides whatever lies outside its rectangle, from the eye and from the pointer.
class ClipArea final : public WidgetComponent {
public:
    void Restyle(WidgetStyle& style) const override { style.clips = true; }
};
