#pragma once

#include "engine/scene/Component.h"

/// A button of the main camp's top bar for an offer that runs for a limited time, with its countdown. The bar finds
/// it and starts and stops it with its own `Init` and `Release`; the offer shows or hides it.
class TimedOfferHudButton : public Component {
public:
    virtual void Initialize() = 0;
    virtual void Release() {}
};
