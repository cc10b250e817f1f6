#pragma once

#include <cstdint>

#include "save/containers/ContainerBase.h"

/// Where the starter pack's offer stands. The times are local ticks.
struct MPStarterPackData : Cloneable<MPStarterPackData> {
    void Clear() { *this = {}; }

    bool isPurchase = false;
    /// When the offer ends; 0 if it never opened.
    std::int64_t clearTime = 0;
    /// Before this it is not offered again.
    std::int64_t CheckTime = 0;

    CODEC_FIELDS(isPurchase, clearTime, CheckTime)
};

/// Which of the sale's three packages are bought.
struct MPBlackFridayData : Cloneable<MPBlackFridayData> {
    void Clear() { *this = {}; }

    bool isPurchase1 = false;
    bool isPurchase2 = false;
    bool isPurchase3 = false;
    int sinceLastPurchase = -1;

    CODEC_FIELDS(isPurchase1, isPurchase2, isPurchase3, sinceLastPurchase)
};
