#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>

#include "core/board/CampEngineModule.h"
#include "engine/tweens/Tween.h"

class Camera;
class TouchCameraController;

/// The world camera: where each kind of camp starts the view, how far it may be moved and zoomed, the scrolling at the
/// screen's edges while something is dragged, and the camera's own tweens. The player's pans and zooms are the work of
/// its `TouchCameraController`.
class ModuleCameraManager final : public CampEngineModule {
public:
    /// The camera size of every camp's start, and of a first-time player's.
    static constexpr float StartSize = 750;
    static constexpr float FirstUserSize = 2000;
    static constexpr float SmallestSize = 200;
    static constexpr float LargestMainCampSize = 1500;
    static constexpr float LargestOtherCampSize = 2200;
    /// World units a second that the edge scrolling moves; the outer zones go twice as fast.
    static constexpr float EdgeScrollSpeed = 1000;

    /// Where the finger stands near the screen's edges: at most one vertical and one horizontal bit.
    enum EdgeFlag : int {
        TOP = 1,
        TOP_OUTER = 2,
        BOTTOM = 4,
        BOTTOM_OUTER = 8,
        LEFT = 16,
        LEFT_OUTER = 32,
        RIGHT = 64,
        RIGHT_OUTER = 128,
    };

    void Construct() override {}
    void Init() override;
    void Release() override { _bInited = false; }
    void Destroy() override {}
    void OnModuleUpdate(float dt) override;

    /// Whether there is a camera to move. Its operations do nothing without one.
    bool HasCamera() const { return static_cast<bool>(_mainCamera); }
    Camera& GetMainCamera() const;
    TouchCameraController& TouchController() const;

    void SetMainCameraProperty(float x, float y, float size);
    void SetMainCameraBoundary(Vec2 lowerLeft, Vec2 upperRight);
    void SetMainCameraZoomRange(float smallest, float largest);
    void SetCameraSizeForFirstUser();
    /// With the lobby's navigation locked, touch stays off.
    void SetTouchEnabled(bool enabled);
    void SetTweenMoveMainCamera(float duration, float x, float y, Ease ease = Ease::OutQuad);
    void SetTweenZoomMainCamera(float duration, float size);
    void SetTweenZoomMainCameraWithEase(float duration, float size, Ease ease);
    /// Glides the view over `duration` seconds to `centre` at `size`, without holding the board. Nothing waits on this
    /// move, so it is the player's to cut short: a press on the board or a turn of the wheel over it stops the
    /// view where it stands, and the finger acts on what it is on there. With a finger held on the board, the view is
    /// the player's already and stays.
    void GiveBackView(float duration, Vec2 centre, float size);
    /// Whether such a move is under way.
    bool IsGivingBackView() const { return _isGivingBack; }
    /// Whether the camera's move or zoom is under way, whoever began it.
    bool IsViewMoving() const { return _moveTween.IsPlaying() || _zoomTween.IsPlaying(); }
    /// Whether one of the game's own looks holds the board now, from its start until it settles or is dropped.
    bool IsLookUnderWay() const { return _looksUnderWay > 0; }
    /// Where the view comes to rest: the end of the camera's move or zoom while one is under way, else where it is.
    Vec2 ComingPosition() const;
    float ComingSize() const;

    int GetCameraEdgeFlag() const;
    /// One frame of scrolling towards the edge that the finger is near.
    void CheckAndMoveEdge();
    Vec3 GetClampToCampBoundary(Vec3 position) const;
    bool IsPinching() const;

    /// Calls `then` once no finger is on the board and no tap on it is landing, at once when none is. A move of the
    /// view that the player did not ask for waits so: it would carry what they aimed at away from under the finger.
    void AfterFingerLifts(Callback<> then);
    /// Calls `then` once no finger is held on the board, at once when none is: a drag, a pan or a pinch under way is
    /// the player's own, and a look of the game's that took the board would drop what they carry or stop their pan.
    void AfterHeldFingerLifts(Callback<> then);

    /// A player who pressed anywhere this lately is still tapping, and the next tap of their rhythm is on its way.
    static constexpr double TapPauseSeconds = 0.8;
    /// A player who taps at a steady beat is still tapping until a beat and a half has gone by with no press, however
    /// slow the beat, up to this.
    static constexpr double LongestTapPause = 2.0;
    /// The longest wait for such a pause, in real seconds: a player who taps on and on still gets what waits.
    static constexpr double LongestTapPauseWait = 6.0;
    /// After that, the longest that taps landing, with no finger down, hold it all told, in real seconds.
    static constexpr double LongestLandingWait = 1.0;
    /// Calls `then` once the player's taps pause: no finger is down, on the board or the HUD, and none has been for
    /// `TapPauseSeconds`, or for a beat and a half of their rhythm when they tap slower; at once when it is so, and at
    /// the latest `LongestTapPauseWait` on, once no finger is down. Something that opens over the screen waits so, or
    /// it takes the tap that the player aimed at what it covers. With `notBefore`, the wait lasts that long at least.
    /// What waits belongs to the camp of the moment: while the player is in another, it waits for them to come back.
    /// With `isHeldBoardAPause`, a board that rests counts as a pause: taps on it do nothing for what opens to take.
    /// Either way nothing opens under a finger that is down or has only just lifted: it waits for the finger to be
    /// still, over a resting board for `LongestStillWait` at most, and what opens after that lets the press finish.
    /// Over a board that is not held, a player popping bubbles is tapping too, for `LongestPoppingWait` at most.
    /// A player who has the fold-out menu open is using it, and one who has just tapped a HUD button reads what it
    /// showed: over a board that is not held, what waits holds back while the menu is open or for `HudWordSeconds`
    /// after a tap on the HUD, as long as it would for a finger down. Over a held one, it waits for the open menu
    /// for `LongestStillWait` at most.
    /// Nor does anything open while the mission angel is awaited or stands: a talk over her would hide her under its
    /// dim for the few seconds that a tap on her counts. It opens once she has gone.
    void AfterTapsPause(Callback<> then, double notBefore = 0, bool isHeldBoardAPause = false);
    /// A finger that lifted this lately, from the board or the HUD, may still be in its tap: the release lands, or a
    /// second tap follows it.
    static constexpr double StillSeconds = 0.25;
    /// The longest that a finger held down keeps what waits over a resting board from opening, in real seconds.
    static constexpr double LongestStillWait = 2.0;
    /// Whether no finger is down anywhere, and none has lifted from the board or the HUD within `StillSeconds`.
    bool IsFingerStill() const;
    /// Whether the mission angel is awaited on a healed island or stands there.
    static bool IsAngelWaited();
    /// A player popping bubbles aims at each in turn, and a gap this long between presses on them is still one run.
    static constexpr double PoppingGapSeconds = 3.0;
    /// The longest that popping holds back what waits for a pause, in real seconds, however few bubbles are up: a
    /// lesson step that is due comes even to a player who pops on and on.
    static constexpr double LongestPoppingWait = 8.0;
    /// How long popping may hold back what waits, with `bubbles` up at the most during the wait: a run over the
    /// bubbles on the board is let finish, a gap for each, and what waits does not open over the last few.
    static double LongestPoppingWaitFor(std::size_t bubbles) {
        return std::max(LongestPoppingWait, static_cast<double>(bubbles) * PoppingGapSeconds);
    }
    /// Whether the player is popping bubbles: one is still up, and they pressed one, or just beside one, within
    /// `PoppingGapSeconds`. A press elsewhere, or a pan, neither starts such a run nor ends it.
    bool IsPoppingBubbles() const;
    /// Whether the HUD's fold-out menu is open.
    bool IsMenuOpen() const;
    /// A side button's word, on a tap that found nothing to open, shows this long; what opens over the HUD would hide
    /// it unread.
    static constexpr double HudWordSeconds = 3.0;
    /// Whether a finger is on the board, or a tap on it is landing.
    bool IsFingerOnBoard() const;
    /// Whether the player's taps go on: a finger is down on the board, or a press came within their pause.
    bool IsTapping() const;
    /// Whether a finger is on the board, or a press came within this many seconds.
    bool HasTappedWithin(double seconds) const;
    /// Whether a finger is on the board, or one lifted from it, after a tap or a pan, within this many seconds.
    bool HasTouchedTheBoardWithin(double seconds) const;
    /// Whether a finger is on the HUD, or on another widget that no popup covers.
    bool IsFingerOnHud() const;
    /// Whether a finger is on the HUD, or one lifted from it, within this many seconds.
    bool HasTouchedTheHudWithin(double seconds) const;

    /// Whether the player has panned or zoomed the view, by hand or by dragging a thing to the screen's edge, or has
    /// moved a thing on it, since the game last moved it. A move of the game's own that nothing times must not take
    /// such a view back.
    bool IsViewMovedByHand() const;
    /// Whether, of that, the player has panned or zoomed the view itself, by hand or at the screen's edge.
    bool IsViewPannedByHand() const;
    /// The player has moved a thing on the view: it is theirs as much as one they panned.
    void OnViewUsedByHand();
    /// A press that begins this soon after a move of the view that the player did not ask for, which came while they
    /// were tapping the board, was aimed at what the view showed before: no one finds a new target in that time.
    static constexpr double AimAfterLookSeconds = 0.3;
    /// Taps this close together, or closer, are a rhythm that may run on across a move of the view, if the move gives
    /// the board back within as long; after a longer one the player has had the time to see the new view.
    static constexpr double TapRhythmSeconds = 1.0;
    /// One of the game's own moves of the view, under way from `OnLookBegun` until it settles, where the board gives
    /// the player back, or until it is dropped unsettled: a look whose tween ends unfinished, with its owner or by a
    /// failing callback, no longer counts among the looks that hold the board.
    class Look {
    public:
        explicit Look(ModuleCameraManager& module);
        Look(const Look&) = delete;
        Look& operator=(const Look&) = delete;
        ~Look();
        void Settle();

    private:
        Handle<ModuleCameraManager> _module;
        bool _isUnderWay = true;
    };
    /// The game's own moves of the view tell their start here, and their end to the look they are given.
    std::shared_ptr<Look> OnLookBegun();
    /// Whether a press beginning now is still aimed at the view before such a move.
    bool IsPressAimedAtTheViewBefore() const;
    /// A player who was looking at the board when the game moved the view needs about this long to find in the new
    /// view what they meant; a press before that was aimed at where the thing stood.
    static constexpr double FindAgainSeconds = 1.0;
    /// A move of the view shorter than this, in screen pixels, leaves under the finger what the player aimed at.
    static constexpr float FarLookPixels = 50;
    /// Whether one of the game's own moves of the view, of `FarLookPixels` or more, settled within `FindAgainSeconds`,
    /// taps or not, having begun before the lesson step now showing: a step's own look goes to what it asks for, and
    /// the player waits on it.
    bool HasLookJustSettled() const;
    /// While `HasLookJustSettled`, how far that look carried the view, in world units: a press now, moved back by it,
    /// finds what the player aimed at.
    std::optional<Vec2> LookJustSettled() const;
    /// The player has been told that the view moved: from their next press they aim at the view they see.
    void ForgetLookJustSettled();
    /// Whether the board is held by the game's own moves of the view and nothing else: a press now was aimed at a view
    /// that is going, and is set aside.
    bool IsBoardHeldByALook() const;

private:
    void FindCamera();
    void SetStartView();
    void SetEdgeLines();
    void OnMovedByGame();
    /// Stops the move that gives the view back once the player touches the view, and forgets it once it has ended.
    void YieldTheViewGivenBack();
    Routine WaitForFinger(Callback<> then);
    Routine WaitForHeldFinger(Callback<> then);
    /// How long no press must have come before the player's taps count as paused.
    double TapPause() const;
    /// Whether the board rests, held by the game with no popup over it. A look of the game's own holds it only while
    /// the view moves, and the taps it holds back are the player's still: a hold that is a look's alone is no pause.
    bool IsBoardHeldUncovered() const;
    void OnLookSettled();
    void OnLookDropped();
    Routine WaitForTapsToPause(Callback<> then, double notBefore, bool isHeldBoardAPause);

    Handle<Camera> _mainCamera;
    Handle<TouchCameraController> _touchController;
    Tween _moveTween;
    Tween _zoomTween;
    Vec2 _moveTarget{0};
    float _zoomTarget = 0;
    /// Whether the look under way began amid taps on the board, when it began, and when the last look that a rhythm of
    /// taps could run across settled, in real seconds.
    bool _isLookAmidTaps = false;
    double _lookBegunAt = 0;
    /// How many of the game's looks hold the board now.
    int _looksUnderWay = 0;
    double _lookAmidTapsSettledAt = -AimAfterLookSeconds;
    double _lookSettledAt = -FindAgainSeconds;
    /// Where the view stood, in the world, when the look under way began.
    Vec2 _lookFrom{0};
    Vec2 _lookShift{0};
    /// Whether a lesson step showed when the look under way began.
    bool _isLookOfALesson = false;
    /// Whether the view is on its way back to the player's, by a move they may cut short.
    bool _isGivingBack = false;

    // Lines in screen pixels: (left, right) and (bottom, top), and the outer ones beyond them.
    Vec2 _vecEdgeHorizontalBoundary{0};
    Vec2 _vecEdgeHorizontalFastBoundary{0};
    Vec2 _vecEdgeVerticalBoundary{0};
    Vec2 _vecEdgeVerticalFastBoundary{0};
};
