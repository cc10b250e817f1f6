#pragma once

#include "base/Callback.h"
#include "ui/hud/PassPanels.h"

/// The top bar's button of the weekly pass.
class WeeklyPassButton : public WeeklyPassHudButton {
public:
    // TODO(events/passes)
    /// Makes the panel a button.
    void SetButtonMode(Callback<> /*onTap*/) override {}
    /// Shows the pass's fever state, and follows the pass's news.
    void InitFeverTime() override {}
};
