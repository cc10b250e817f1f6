#pragma once

#include "engine/widgets/WidgetComponent.h"

/// A widget that stands on the board, such as a locked area's gauge, and has nothing to do with the lessons. While a
/// lesson's hand or dim shows, it thins and lets touches through, so that it never hides what the lesson asks for.
class GivesWayToLessons final : public WidgetComponent {
public:
    bool IsGivingWay() const { return _isGivingWay; }

private:
    void Update() override;
    void Restyle(WidgetStyle& style) const override;

    bool _isGivingWay = false;
};
