#pragma once

#include "base/Geometry.h"
#include "base/Handle.h"

class CampCell;
class CampObjectBase;
class Collider;

/// The player's finger on the board, one touch at a time: what it picked, whether it pans or taps, and when two fingers
/// pinch. A touch begins in IDLE and ends there; a popup's suspension holds the board in SUSPEND meanwhile.
class BoardTouch {
public:
    /// How far the finger may travel, in screen pixels, while the navigation is locked and it still counts as a tap.
    static constexpr float NavigateThresholdInPixel = 10;
    /// How far the camera may move, in world units, before a release is no tap on the inventory island.
    static constexpr float CameraStillDistance = 0.1f;
    /// "The view moved just as you tapped: tap again where you see it now."
    static constexpr int ViewMovedText = 511460;

    float IdleTimer() const { return _idleTimer; }
    /// Where on the screen the last touch on the board began.
    Vec2 LastPressAt() const { return Vec2(_prevTouchPos); }
    void ResetIdleTimer() { _idleTimer = 0; }

    void UpdateIdle(float dt);
    void UpdateNavigate();
    void UpdatePinching();
    /// While the board is held, a press that the game's own move of the view or a lesson takes from the player is told
    /// why.
    void UpdateSuspended();
    void EnterNavigate();

private:
    void HandleTouchBeganIdle();
    /// The touch began over the HUD: only a floating object under a marked element can be picked through it.
    void HandleTouchBeganOverUI();
    void HandleTouchBeganCampCellIdle();
    void HandleTouchEnd();
    void HandleTouchEndedNavigate();
    void CheckNavigated();
    bool TrySelectFloatingObject(Vec2 worldPoint);
    void TouchCampObject(const Collider& hit);
    void StartDrag(CampObjectBase& object);
    /// A finger that began on something asleep on grey land and panned meant to move it: it is told why it stayed.
    void TellWhyAsleepStays();
    /// A tap on something asleep on dead land names it and says what wakes it.
    void TellWhatSleeps();
    /// A press on the board that a lesson holds, once per hold.
    void TellWhyTheLessonHolds();

    float _idleTimer = 0;
    Vec3 _prevCamPos{0};
    Vec3 _prevTouchPos{0};
    /// When, by the scene's clock, the last touch on the board began.
    double _prevPressTime = -1e9;
    bool _navigated = false;
    Vec3 _navigateStartCameraPosition{0};
    CampCell* _navigateStartCampCell = nullptr;
    /// Whether the touch began on something asleep on grey land.
    bool _isAsleepUnderFinger = false;
    /// Whether the touch began just after a move of the view that came amid taps, and so picked nothing.
    bool _isAimedAtTheViewBefore = false;
    double _asleepToldAt = -1;
    /// The thing asleep on dead land that the touch began on, when it picked one.
    Handle<CampObjectBase> _asleepTapped;
    /// Whether a press has been told, since the board was last free, that the lesson holds it.
    bool _isLessonHoldTold = false;
};
