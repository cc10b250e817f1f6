#include <functional>
#include <memory>

#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "engine/drawing/Camera.h"
#include "engine/tweens/Tweens.h"

namespace {

/// The camera module, if the board has one with a camera.
ModuleCameraManager* CameraModule() {
    if (!CampEngine::IsConstructed()) return nullptr;
    ModuleCameraManager& module = CampEngine::Mod_CameraMgr();
    return module.HasCamera() ? &module : nullptr;
}

using Look = std::shared_ptr<ModuleCameraManager::Look>;

/// A scripted look holds the board while the view moves.
Look BeginLook() {
    CampEngine::SetStateSuspend();
    ModuleCameraManager* module = CameraModule();
    return module ? module->OnLookBegun() : nullptr;
}

/// Settles `look` and gives back the suspension that it took, then calls `onComplete`. The look goes with this
/// callback, so a look whose tween is dropped before its end goes with it.
Callback<> Unsuspending(Look look, Callback<> onComplete) {
    return {&*CampEngine::Registered(), [look = std::move(look), onComplete = std::move(onComplete)] {
                if (look) look->Settle();
                CampEngine::SetStateUnsuspended();
                if (onComplete) onComplete();
            }};
}

/// Starts `look` once no finger is held on the board. A look holds the board: begun under a drag, a pan or a pinch, it
/// would drop what the player carries or take the view from under their finger.
void OnceNoFingerHeld(std::function<void()> look) {
    ModuleCameraManager* module = CameraModule();
    if (!module) return look();
    module->AfterHeldFingerLifts({module, std::move(look)});
}

/// The zoom out, move and zoom in of a move-and-zoom, begun now.
void FlyMoveZoom(const CameraFlight& flight, float x, float y, Callback<> onComplete) {
    Look look = BeginLook();
    CampEngine* engine = &*CampEngine::Registered();
    Tweens::Sequence(engine)
        .AppendInterval(flight.preDelay)
        .AppendCallback(
            {engine,
             [flight] { CampEngine::SetTweenZoomWorldCameraModule(flight.zoomOutDuration, flight.zoomOutSize); }})
        .AppendInterval(flight.zoomOutDuration)
        .AppendCallback(
            {engine, [flight, x, y] { CampEngine::SetTweenMoveWorldCameraModule(flight.moveDuration, x, y); }})
        .AppendInterval(flight.moveDuration)
        .AppendCallback(
            {engine, [flight] { CampEngine::SetTweenZoomWorldCameraModule(flight.zoomInDuration, flight.zoomInSize); }})
        .AppendInterval(flight.zoomInDuration + flight.postDelay)
        .AppendCallback(Unsuspending(std::move(look), std::move(onComplete)))
        .InRealTime();
}

}  // namespace

Camera& CampEngine::WorldCamera() {
    if (ModuleCameraManager* module = CameraModule()) return module->GetMainCamera();
    return *Camera::Main();
}

Vec3 CampEngine::MainCameraPosition() {
    const Handle<Camera> camera = Camera::Main();
    return camera ? camera->Object().Position() : Vec3{0};
}

void CampEngine::SetTouchEnabled(bool enabled) {
    if (ModuleCameraManager* module = CameraModule()) module->SetTouchEnabled(enabled);
}

void CampEngine::SetWorldCameraModuleProperty(float x, float y, float size) {
    if (ModuleCameraManager* module = CameraModule()) module->SetMainCameraProperty(x, y, size);
}

void CampEngine::SetTweenMoveWorldCameraModule(float duration, float x, float y, Ease ease) {
    if (ModuleCameraManager* module = CameraModule()) module->SetTweenMoveMainCamera(duration, x, y, ease);
}

void CampEngine::SetTweenZoomWorldCameraModule(float duration, float size) {
    if (ModuleCameraManager* module = CameraModule()) module->SetTweenZoomMainCamera(duration, size);
}

void CampEngine::SetTweenZoomWorldCameraModuleWithEase(float duration, float size, Ease ease) {
    if (ModuleCameraManager* module = CameraModule()) module->SetTweenZoomMainCameraWithEase(duration, size, ease);
}

// A scripted look at some place holds one suspension from its start to its callback.

void CampEngine::SetCameraFocusOnPoint(float duration, float postDelay, float x, float y, float size,
                                       Callback<> onComplete, Ease ease) {
    OnceNoFingerHeld([=, onComplete = std::move(onComplete)] {
        Look look = BeginLook();
        SetTweenMoveWorldCameraModule(duration, x, y, ease);
        if (size != KeepZoom) SetTweenZoomWorldCameraModuleWithEase(duration, size, ease);
        Tweens::DelayedCall(duration + postDelay, Unsuspending(std::move(look), onComplete));
    });
}

void CampEngine::SetCameraFocusOnPointWithTween(float duration, float x, float y, float size, Ease ease,
                                                Callback<> onComplete) {
    OnceNoFingerHeld([=, onComplete = std::move(onComplete)] {
        Look look = BeginLook();
        SetTweenMoveWorldCameraModule(duration, x, y);
        if (size != KeepZoom) SetTweenZoomWorldCameraModuleWithEase(duration, size, ease);
        Tweens::DelayedCall(duration, Unsuspending(std::move(look), onComplete));
    });
}

void CampEngine::SetCameraFocusMoveZoom(const CameraFlight& flight, float x, float y, Callback<> onComplete) {
    OnceNoFingerHeld([=, onComplete = std::move(onComplete)] { FlyMoveZoom(flight, x, y, onComplete); });
}
