#pragma once

#include "core/ProcessState.h"
#include "core/app/SceneBase.h"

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
    /// Hides the description bar's selection and the object panels.
    void CancelInfo() {}  // TODO(ui/hud)
    /// Shows the full-screen input blocker and hides the HUD panels, or the reverse.
    void SetUIBlocker(bool /*enable*/) {}  // TODO(ui/hud)

private:
    void CorvantaAwake() override;
};
