#pragma once

#include "core/ProcessState.h"
#include "core/app/SceneBase.h"

class CampObjectBase;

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

    /// While a scripted moment holds the view, the camera does not follow the finger.
    bool IsNavigateLocked() const { return false; }  // TODO(ui)
    /// The creature camp's magnet: a touched object is selected for it rather than dragged.
    bool isCreatureCampMagnetOn = false;

    // The panes that tell of the selected object.
    void ShowQuestInfo(CampObjectBase& /*object*/) {}   // TODO(ui)
    void ShowObjectInfo(CampObjectBase& /*object*/) {}  // TODO(ui)
    void CancelQuestInfo() {}                           // TODO(ui)
    void CancelInfo() {}                                // TODO(ui)
    void ClearInfo() {}                                 // TODO(ui)
    void ShowObjectExtensionUI() {}                     // TODO(ui)
    void CancelObjectExtensionUI() {}                   // TODO(ui)

private:
    void CorvantaAwake() override;
};
