#pragma once

#include "core/SceneBase.h"

class Camera;

/// The controller of the first scene, which stays loaded under the loader and the lobby. It starts the game, and
/// starts it over.
class Container : public SceneBase<Container> {
public:
    /// Tears the running game down and starts again from this scene. Only plain singletons live on.
    void Reconnect();

    /// Whether the screen is wide enough to do without the letter box.
    static bool IsDesiredRatio();

private:
    void Bind() override;
    void CorvantaAwake() override;
    void CorvantaDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void FitLetterBox();
    Routine StartGame();
    Routine LeaveForReconnect();

    Handle<SceneObject> _letterBox;
    Handle<Camera> _uiCamera;
};
