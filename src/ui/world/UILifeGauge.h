#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

/// The gauge over dead land: how much healing it has had of what it needs.
class UILifeGauge : public Component {
public:
    int maxlife = 0;
    int currentlife = 0;
    int showinglife = 0;
    /// The fill has reached its target.
    Signal<> COMPLETE;

    /// Shows the bar and the numbers of `showinglife` of `maxlife`.
    void Refresh();
    /// Fills up to the target, and then raises `COMPLETE`.
    void PlayClarifyAction(int targetlife);
};
