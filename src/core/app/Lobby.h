#pragma once

#include "base/Geometry.h"
#include "core/ProcessState.h"
#include "core/app/SceneBase.h"
#include "data/specs/CurrencyType.h"

/// The controller of the scene in which the game is played. It hides until the loader enters it.
class Lobby : public SceneBase<Lobby>, public StandbyListener {
public:
    // TODO(board): set it when the scene starts.
    static inline ProcessValue<bool> IsSceneStarted{false};

    /// The chain of start-up popups has run to its end.
    bool SceneCheck() const {
        return false;  // TODO(board)
    }

    void StandbyScene() override {}  // TODO(board)
    void TryGuideToCloudSaving() {}  // TODO(board)

    /// The middle of the top bar's bar for a currency, on the screen.
    static Vec2 GetTopBarScreenPosition(eCurrencyType /*type*/) { return Vec2(0); }  // TODO(ui)

private:
    void CorvantaAwake() override;
};
