#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

/// The top bar's panel of the diamond pass's present milestone quest.
class DiamondPassQuestPanel_ForLobby : public Component {
public:
    // TODO(events/passes): the pass's current spec and milestone go in once the pass's records exist.
    void SetDiamondSpecOfCurrentPass() {}
    void SetDiamondPassMileStoneOfCurrentPass() {}
    void RefreshGauge() {}
    /// Makes the panel a button.
    void SetButtonMode(Callback<> /*onTap*/) {}
    void SetDiamondPassSeasonStart() {}
    void Refresh() {}
    void RefreshText() {}
    void ClearMileStone() {}
};
