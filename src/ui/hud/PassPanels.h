#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

/// The diamond pass's panel in the top bars. The bar finds it, shows or hides it and tells it of the pass's news; the
/// pass fills it with its season, milestone and gauge.
class DiamondPassHudPanel : public Component {
public:
    virtual void SetDiamondSpecOfCurrentPass() = 0;
    virtual void SetDiamondPassMileStoneOfCurrentPass() = 0;
    virtual void RefreshGauge() = 0;
    /// Makes the panel a button.
    virtual void SetButtonMode(Callback<> onTap) = 0;
    virtual void SetDiamondPassSeasonStart() = 0;
    virtual void Refresh() = 0;
    virtual void RefreshText() = 0;
    virtual void ClearMileStone() = 0;
};

/// The weekly pass's button in the main camp's top bar. The bar finds it and shows or hides it; the pass fills it.
class WeeklyPassHudButton : public Component {
public:
    /// Makes the panel a button.
    virtual void SetButtonMode(Callback<> onTap) = 0;
    /// Shows the pass's fever state, and follows the pass's news.
    virtual void InitFeverTime() = 0;
};
