#pragma once

#include "engine/widgets/WidgetComponent.h"

/// A part of a popup that shows only while its popup is the one on top, such as the title ribbon and the close button:
/// a popup under another shows through the dim around the top one, where its ribbon would peek over the top one's
/// title and its close button would read as a second way out of the top one.
class ShownOnTopPopup final : public WidgetComponent {
private:
    void Update() override;
    void Restyle(WidgetStyle& style) const override;

    bool _isCovered = false;
};
