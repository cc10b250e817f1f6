#pragma once

#include "board/engine/CampEngineModule.h"

/// Whether the black hole shows.
enum class BlackHoleState { Enable = 0, Disable = 1 };

/// The black hole that stands in for the next mission island, and its booster.
class ModuleBlackHoleManager final : public CampEngineModule {
public:
    // TODO(board/extras)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    /// Shows the black hole, or takes it away.
    void BlackHoleFadeInOut(bool /*isFadeIn*/) {}                        // TODO(board/extras)
    BlackHoleState GetState() const { return BlackHoleState::Disable; }  // TODO(board/extras)
};
