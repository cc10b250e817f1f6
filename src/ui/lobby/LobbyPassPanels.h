#pragma once

/// The lobby's top bars, as the passes ask them to show a season or a week that has just begun or ended.
class LobbyPassPanels {
public:
    virtual ~LobbyPassPanels() = default;

    virtual void RefreshDiamondPass() = 0;
    virtual void RefreshWeeklyPass() = 0;
};
