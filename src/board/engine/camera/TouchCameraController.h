#pragma once

#include <array>
#include <limits>

#include "engine/scene/Component.h"

class Camera;
struct Pinch;

/// Lets the player move the world camera: one finger pans, two fingers or the wheel zoom about the point under them.
/// The camera's centre stays inside the boundary and a zoom by the player inside the limits, with no margin beyond
/// either. A tap never moves the view: a pan begins only once the finger has travelled a little.
class TouchCameraController final : public Component {
public:
    /// How far a finger travels before it pans, in screen pixels.
    static constexpr float PanThresholdInPixel = 7.5f;
    /// Each notch of the wheel shows this much more, or less, of the world.
    static constexpr float WheelZoomStep = 1.15f;
    /// How long after a tap on the board is lifted a second one may still follow it, in seconds.
    static constexpr double TapLandingSeconds = 0.5;

    void SetCamera(Handle<Camera> camera) { _camera = std::move(camera); }
    void SetBoundary(Vec2 lowerLeft, Vec2 upperRight);
    Vec2 LowerLeft() const { return _lowerLeft; }
    Vec2 UpperRight() const { return _upperRight; }
    /// Brings the camera inside the boundary, which may have changed.
    void ComputeBoundaries();
    void SetZoomRange(float smallest, float largest);
    float SmallestSize() const { return _smallestSize; }
    float LargestSize() const { return _largestSize; }

    void SetTouchEnabled(bool enabled);
    /// Something on the board follows the finger now: the pan under way stops, and waits for a new press.
    void OnSceneObjectDragged();
    /// The finger held now came down on a thing while the board's touch was held: a drag from it meant the thing, and
    /// does not pan once touch is given back.
    void KeepHeldBackPressFromPanning();

    Vec3 ClampToBoundary(Vec3 position) const;

    /// Whether a finger pressed on the board has not yet lifted, or lifted from a tap so lately that a second tap may
    /// follow. It counts whether or not the board took the press: the player aimed at what the view showed.
    bool IsFingerOnBoard() const;
    /// Whether a finger pressed on the board has not yet lifted: a drag, a pan or a pinch is under way.
    bool IsFingerHeldOnBoard() const;
    /// Whether a finger pressed on the HUD, or on another widget that no popup covers, has not yet lifted.
    bool IsFingerOnHud() const;
    /// When a finger last lifted from the HUD, in real seconds.
    double HudLiftedAt() const { return _hudLiftedAt; }
    /// When the last tap on the board lifted, in real seconds.
    double TapLiftedAt() const { return _tapLiftedAt; }
    /// When a finger last lifted from the board, after a tap or a pan, in real seconds.
    double FingerLiftedAt() const { return _fingerLiftedAt; }
    /// When a finger was last down anywhere on the screen, on the board or on the HUD, in real seconds.
    double PointerLastDownAt() const { return _pointerLastDownAt; }
    /// The time from one press to the next of the player's latest taps, anywhere on the screen, in real seconds: the
    /// longer of the last two such times that are short enough to be a rhythm; 0 when the last presses were none.
    double TapBeat() const;
    /// Presses further apart than this are no rhythm.
    static constexpr double LongestTapBeat = 2.0;

    /// Whether the player has panned or zoomed the view since the game last moved it: the view is then theirs.
    bool IsMovedByHand() const { return _isMovedByHand; }
    /// Whether that was a pan or a zoom of the view itself, not only a thing moved on it.
    bool IsPannedByHand() const { return _isPannedByHand; }
    void SetMovedByHand(bool isMovedByHand) {
        _isMovedByHand = isMovedByHand;
        if (!isMovedByHand) _isPannedByHand = false;
    }
    void NotePannedByHand() { _isMovedByHand = _isPannedByHand = true; }

private:
    void Update() override;
    void FollowFinger(bool isPress, bool isOverWidget);
    void FollowFingerOnHud(bool isPress, bool isOverWidget);
    void Pan(Camera& camera);
    void PinchZoom(Camera& camera, const Pinch& pinch);
    void WheelZoom(Camera& camera);
    /// Sets the size, and moves the camera so that the world point under `screenPoint` stays there.
    void ZoomAbout(Camera& camera, float size, Vec2 anchorScreenPoint, Vec2 screenPoint);
    void MoveTo(Camera& camera, Vec3 position);
    /// As `MoveTo`, for the player's own pans and zooms.
    void MoveByHand(Camera& camera, Vec3 position);

    Handle<Camera> _camera;
    Vec2 _lowerLeft{0};
    Vec2 _upperRight{0};
    float _smallestSize = 200;
    float _largestSize = 1500;
    bool _isTouchEnabled = true;

    /// A press that began on the board, and may become a pan.
    bool _isPressArmed = false;
    bool _isPanning = false;
    /// Whether the press of the finger held now came while the board's touch was held, as during a look: once it is
    /// given back, the finger pans from where it is then.
    bool _isPressHeldBack = false;
    bool _isPressKeptFromPanning = false;
    /// Where the finger was when the view last followed it.
    Vec2 _panFrom{0};
    /// A press on the board that has not lifted, and when the last tap on it and the last finger on it lifted, in real
    /// seconds.
    bool _isFingerOnBoard = false;
    double _tapLiftedAt = -std::numeric_limits<double>::infinity();
    double _fingerLiftedAt = -std::numeric_limits<double>::infinity();
    double _pointerLastDownAt = -std::numeric_limits<double>::infinity();
    bool _isFingerOnHud = false;
    double _hudLiftedAt = -std::numeric_limits<double>::infinity();
    /// When the last three presses began, the latest first.
    std::array<double, 3> _pressesAt{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity()};
    bool _isMovedByHand = false;
    bool _isPannedByHand = false;
};
