#pragma once

#include "base/Handle.h"
#include "core/ProcessState.h"
#include "core/app/SceneBase.h"

class FloatingObj;
struct ObjectSpec;

/// The controller of the scene in which the game is played. It hides until the loader enters it.
class Lobby : public SceneBase<Lobby>, public StandbyListener {
public:
    // TODO(board): set it when the scene starts.
    static inline ProcessValue<bool> IsSceneStarted{false};

    /// The chain of start-up popups has run to its end.
    bool SceneCheck() const {
        return false;  // TODO(board)
    }

    /// Whether the long press of a floating object offers the magnet, in the main and the creature camp.
    static inline ProcessValue<bool> _isMagnetOn{false};
    static inline ProcessValue<bool> _isCreatureCampMagnetOn{false};

    // The HUD's information line and the floating object's action bar.
    static void ShowObjectInfo(const ObjectSpec& /*spec*/) {}                            // TODO(ui)
    static void CancelInfo() {}                                                          // TODO(ui)
    static void ResetExtensionUI() {}                                                    // TODO(ui)
    static void ShowFloatingObjectExtensionUI(const Handle<FloatingObj>& /*target*/) {}  // TODO(ui)
    /// Diamonds fly into the top bar.
    static void ThrowDiamond(int /*count*/) {}  // TODO(ui)

    void StandbyScene() override {}  // TODO(board)
    void TryGuideToCloudSaving() {}  // TODO(board)

private:
    void CorvantaAwake() override;
};
