#include "board/engine/camera/TouchCameraController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Maths.h"
#include "core/ServiceSlot.h"
#include "core/popups/Popups.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/widgets/WidgetSystem.h"

REGISTER_COMPONENT(TouchCameraController);

namespace {

/// A press made while a popup holds the board is that popup's, not the board's nor the HUD's, even where its dim lets
/// the press through to a button beneath: over open land it is no tap on the board.
bool IsBoardHeldByAPopup() {
    const Popups* popups = ServiceSlot<Popups>::Get();
    return popups && popups->IsHoldingTheBoard();
}

}  // namespace

void TouchCameraController::SetBoundary(Vec2 lowerLeft, Vec2 upperRight) {
    _lowerLeft = lowerLeft;
    _upperRight = upperRight;
}

void TouchCameraController::ComputeBoundaries() {
    if (_camera) MoveTo(*_camera, _camera->Object().Position());
}

void TouchCameraController::SetZoomRange(float smallest, float largest) {
    _smallestSize = smallest;
    _largestSize = largest;
}

void TouchCameraController::SetTouchEnabled(bool enabled) {
    _isTouchEnabled = enabled;
    if (!enabled) _isPressArmed = _isPanning = false;
}

void TouchCameraController::OnSceneObjectDragged() {
    _isPressArmed = _isPanning = false;
}

void TouchCameraController::KeepHeldBackPressFromPanning() {
    _isPressKeptFromPanning = true;
    _isPressArmed = _isPanning = _isPressHeldBack = false;
}

Vec3 TouchCameraController::ClampToBoundary(Vec3 position) const {
    return {Maths::Clamp(position.x, _lowerLeft.x, _upperRight.x),
            Maths::Clamp(position.y, _lowerLeft.y, _upperRight.y), position.z};
}

bool TouchCameraController::IsFingerHeldOnBoard() const {
    // A release that never came, as when the window lost the pointer, lets go as well.
    // A finger lifting in this frame is still on: what its tap does may ask before this controller has seen it lift.
    return _isFingerOnBoard && (Input::PointerHeld() || Input::PointerUp());
}

bool TouchCameraController::IsFingerOnBoard() const {
    return IsFingerHeldOnBoard() || Time::RealNow() - _tapLiftedAt < TapLandingSeconds;
}

bool TouchCameraController::IsFingerOnHud() const {
    return _isFingerOnHud && (Input::PointerHeld() || Input::PointerUp());
}

double TouchCameraController::TapBeat() const {
    double beat = 0;
    for (std::size_t i = 0; i + 1 < _pressesAt.size(); ++i) {
        const double gap = _pressesAt[i] - _pressesAt[i + 1];
        if (!(gap <= LongestTapBeat)) break;
        beat = std::max(beat, gap);
    }
    return beat;
}

void TouchCameraController::FollowFinger(bool isPress, bool isOverWidget) {
    if (Input::PointerDown() || Input::PointerHeld() || Input::PointerUp()) _pointerLastDownAt = Time::RealNow();
    if (Input::PointerDown()) {
        std::shift_right(_pressesAt.begin(), _pressesAt.end(), 1);
        _pressesAt.front() = Time::RealNow();
    }
    if (isPress) _isFingerOnBoard = !isOverWidget && !IsBoardHeldByAPopup();
    if (!_isFingerOnBoard || !Input::PointerUp()) return;
    _isFingerOnBoard = false;
    _fingerLiftedAt = Time::RealNow();
    if (glm::distance(Input::PointerPosition(), Input::PressPosition()) <= PanThresholdInPixel) {
        _tapLiftedAt = Time::RealNow();
    }
}

void TouchCameraController::FollowFingerOnHud(bool isPress, bool isOverWidget) {
    if (isPress) _isFingerOnHud = isOverWidget && !IsBoardHeldByAPopup();
    if (!_isFingerOnHud || !Input::PointerUp()) return;
    _isFingerOnHud = false;
    _hudLiftedAt = Time::RealNow();
}

void TouchCameraController::Update() {
    if (!_camera) return;
    Camera& camera = *_camera;
    const bool isPress = Input::PointerDown() && Input::Touches().size() == 1;
    const bool isTurn = Input::Wheel() != 0;
    // Only a press and a turn of the wheel need to know, and a hit test walks every canvas.
    // A picture standing on the board, such as a clock's panel over its house, keeps its taps from the board but not
    // the view: a drag or a turn of the wheel begun on it moves the view as over the land around it.
    const WidgetSystem& widgets = WidgetSystem::Current();
    const bool isOverWidget = (isPress || isTurn) && widgets.IsPointerOverWidget();
    const bool isOverPicture = isOverWidget && widgets.IsPointerOverWorldPicture();
    FollowFinger(isPress, isOverWidget && !isOverPicture);
    FollowFingerOnHud(isPress, isOverWidget && !isOverPicture);
    if (Input::PointerUp()) _isPressArmed = _isPanning = _isPressHeldBack = _isPressKeptFromPanning = false;
    if (isPress && !_isTouchEnabled) {
        _isPressArmed = (!isOverWidget || isOverPicture) && !_isPressKeptFromPanning;
        _isPanning = false;
        _isPressHeldBack = _isPressArmed;
    }
    if (!_isTouchEnabled) return;
    if (std::exchange(_isPressHeldBack, false) && Input::PointerHeld()) {
        // The view may have moved under the finger meanwhile: the pan starts here, not at the press.
        _isPanning = true;
        _panFrom = Input::PointerPosition();
    }

    if (const std::optional<Pinch> pinch = Input::CurrentPinch()) {
        // A second finger ends the one-finger pan for good: lifting one of the two must not make the view jump.
        _isPressArmed = _isPanning = false;
        PinchZoom(camera, *pinch);
        return;
    }
    if (isPress) {
        _isPressArmed = !isOverWidget || isOverPicture;
        _isPanning = false;
    }
    if (_isPressArmed && Input::PointerHeld()) Pan(camera);
    if (isTurn && (!isOverWidget || isOverPicture)) WheelZoom(camera);
}

void TouchCameraController::Pan(Camera& camera) {
    const Vec2 finger = Input::PointerPosition();
    if (!_isPanning) {
        if (glm::distance(finger, Input::PressPosition()) <= PanThresholdInPixel) return;
        // The view has not moved since the press: catch up with the whole way from there.
        _isPanning = true;
        _panFrom = Input::PressPosition();
    }
    // Step by step, so that what the boundary held back is not owed when the finger turns.
    const Vec2 shift = camera.ScreenToWorld(_panFrom) - camera.ScreenToWorld(finger);
    _panFrom = finger;
    MoveByHand(camera, camera.Object().Position() + Vec3(shift, 0));
}

void TouchCameraController::PinchZoom(Camera& camera, const Pinch& pinch) {
    if (pinch.distance <= 0 || pinch.previousDistance <= 0) return;
    const float size =
        Maths::Clamp(camera.OrthographicSize() * pinch.previousDistance / pinch.distance, _smallestSize, _largestSize);
    ZoomAbout(camera, size, pinch.centre - pinch.delta, pinch.centre);
}

void TouchCameraController::WheelZoom(Camera& camera) {
    const float size =
        Maths::Clamp(camera.OrthographicSize() * std::pow(WheelZoomStep, -Input::Wheel()), _smallestSize, _largestSize);
    ZoomAbout(camera, size, Input::PointerPosition(), Input::PointerPosition());
}

void TouchCameraController::ZoomAbout(Camera& camera, float size, Vec2 anchorScreenPoint, Vec2 screenPoint) {
    const Vec2 held = camera.ScreenToWorld(anchorScreenPoint);
    if (size != camera.OrthographicSize()) NotePannedByHand();
    camera.SetOrthographicSize(size);
    const Vec2 shift = held - camera.ScreenToWorld(screenPoint);
    MoveByHand(camera, camera.Object().Position() + Vec3(shift, 0));
}

void TouchCameraController::MoveTo(Camera& camera, Vec3 position) {
    camera.Object().SetPosition(ClampToBoundary(position));
}

void TouchCameraController::MoveByHand(Camera& camera, Vec3 position) {
    const Vec3 before = camera.Object().Position();
    MoveTo(camera, position);
    if (camera.Object().Position() != before) NotePannedByHand();
}
