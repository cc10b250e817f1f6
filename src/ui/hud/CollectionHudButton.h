#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "ui/hud/EventButtonContract.h"

/// The card collection's button among the live events: the season's time left and a badge of what waits in the album.
class CollectionHudButton : public Component, public IEventRedDot, public IEventCreaturePower {
public:
    /// What a tap does; a later call replaces the earlier action.
    virtual void SetButtonMode(Callback<> buttonClickAction) = 0;
    virtual void Refresh() = 0;
};
