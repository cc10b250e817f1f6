#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

/// The top bar's button of the weekly pass.
class WeeklyPassButton : public Component {
public:
    // TODO(events/passes)
    /// Makes the panel a button.
    void SetButtonMode(Callback<> /*onTap*/) {}
    /// Shows the pass's fever state, and follows the pass's news.
    void InitFeverTime() {}
};
