#pragma once

#include "engine/scene/Component.h"

/// The gauge that a locked area shows over its middle cell: how much of what opens the area the player has. The area
/// tells it what to show; the widget that draws it lives with the rest of the interface.
class AreaGauge : public Component {
public:
    virtual void SetAreaId(int areaId) = 0;
    virtual void SetCurrentStatus(int currentvalue, int requiredvalue) = 0;
};
