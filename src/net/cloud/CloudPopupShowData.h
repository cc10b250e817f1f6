#pragma once

#include <cstdint>

/// The cloud copy beside the local state, as the cloud popups show them.
struct CloudPopupShowData {
    /// In ticks; 0 without a copy.
    std::int64_t CloudSaveUTCTime = 0;
    int CloudClearMissionIsland = 0;
    int CloudCreaturePower = 0;
    int LocalClearMissionIsland = 0;
    int LocalCreaturePower = 0;
    int SaveVersion = 0;
    bool IsCSData = false;
};
