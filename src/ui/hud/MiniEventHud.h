#pragma once

#include "engine/scene/Component.h"

/// The mini event's panel in the main camp's top bar. The bar finds it and starts and ends it with itself; the event
/// fills it.
class MiniEventHudPanel : public Component {
public:
    virtual void Init() = 0;
    virtual void Release() = 0;
    /// The board's modules have started again, after a change of camp: the panel follows the event's news afresh.
    virtual void Refresh() = 0;
};
