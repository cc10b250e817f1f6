#pragma once

#include "base/Callback.h"
#include "ui/hud/PassPanels.h"

/// The top bar's panel of the diamond pass's present milestone quest.
class DiamondPassQuestPanel_ForLobby : public DiamondPassHudPanel {
public:
    // TODO(events/passes): the pass's current spec and milestone go in once the pass's records exist.
    void SetDiamondSpecOfCurrentPass() override {}
    void SetDiamondPassMileStoneOfCurrentPass() override {}
    void RefreshGauge() override {}
    /// Makes the panel a button.
    void SetButtonMode(Callback<> /*onTap*/) override {}
    void SetDiamondPassSeasonStart() override {}
    void Refresh() override {}
    void RefreshText() override {}
    void ClearMileStone() override {}
};
