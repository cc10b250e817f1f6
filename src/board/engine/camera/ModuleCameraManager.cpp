/*
 * Holds the board's camera: gives it the camp's start view, bounds and zoom range, tweens it for
 * scripted moves, scrolls it while a finger is at the screen's edge, and tells when the player's
 * hands are quiet enough for something to open. `Init` finds the camera and adds the touch
 * controller, which keeps the bounds and the times of touches. Scripted looks are counted from
 * `OnLookBegun` until they settle or are dropped, and that count against the engine's suspensions
 * tells a board held by a look from one held by something else. Longer waits run as routines that
 * check their conditions again and again in real time.
 */
#include "board/engine/camera/ModuleCameraManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/camera/TouchCameraController.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lobby/HudServices.h"
#include "board/engine/lobby/LobbyControls.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/popups/Popups.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"
#include "data/specs/events/EventSettingSpec.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/WidgetSystem.h"
#include "save/DataManager.h"

REGISTER_COMPONENT(ModuleCameraManager);
REGISTER_CAMP_MODULE(ModuleCameraManager, CameraManager);

namespace {

// Where the camera starts and the two corners that bound it, all in world units.
struct StartView {
    Vec2 position;
    Vec2 lowerLeft;
    Vec2 upperRight;
};

// Bounds 7800 wide and 5300 high, with the start point inside them.
constexpr StartView MainCampView{{1600, 1900}, {-2600, -500}, {5200, 4800}};
constexpr StartView EventCampView{{1600, 1900}, {-2600, 0}, {9000, 8000}};

// The edge zones, as parts of the screen's width and height.
constexpr float EdgeZoneLow = 0.07f;
constexpr float EdgeZoneHigh = 0.1f;
constexpr float EdgeZoneOuter = 0.001f;

Vec2 CellWorldPosition(Vec2Int cell) {
    return Vec2(CampEngine::CellPositionToWorldPosition(cell));
}

// The specs give the start point as a cell, which is turned into a world position here, but their
// bounds are used as they stand. A camp whose spec is not there falls back to a constant view.
StartView ViewOfCamp(eCampType type) {
    switch (type) {
        case eCampType::EVENT:
            if (const auto setting = Global::SpecMgr().GetEventSetting()) {
                return {CellWorldPosition(setting->EventCameraPos()), Vec2(setting->EventCameraMinSize()),
                        Vec2(setting->EventCameraSize())};
            }
            return EventCampView;
        case eCampType::SUB_CREATURE:
            if (const auto spec = Global::SpecMgr().CreatureCampSpec()) {
                return {CellWorldPosition(spec->CamPos()), Vec2(spec->CamBoundMin()), Vec2(spec->CamBound())};
            }
            return MainCampView;
        default: return MainCampView;
    }
}

}  // namespace

// Does its work once for as long as `_bInited` stands. Everything after `FindCamera` needs a
// camera, so without one it stops there.
void ModuleCameraManager::Init() {
    if (_bInited) return;
    _bInited = true;
    FindCamera();
    if (!HasCamera()) return;
    SetStartView();
    SetEdgeLines();
    // The edge zones are parts of the window: one resized while the camp runs has them where its own edges are.
    World::Current().OnScreenResized.Remove(this, &ModuleCameraManager::SetEdgeLines);
    // Taken off just before, so that another `Init` leaves one subscription and not two.
    World::Current().OnScreenResized.Add(this, &ModuleCameraManager::SetEdgeLines);
    // Has to follow `SetStartView`, whose `StartSize` would otherwise replace the first user's
    // size.
    SetCameraSizeForFirstUser();
}

void ModuleCameraManager::FindCamera() {
    // The lobby's own camera, which may not be running yet when the first camp starts.
    if (!_mainCamera) {
        LobbyControls* const controls = ServiceSlot<LobbyControls>::Get();
        _mainCamera = controls ? controls->SceneCamera() : Camera::Main();
    }
    // The controller is added once and kept, but is handed the camera at each call, so that it
    // works on the one found here.
    if (!_touchController) _touchController = Object().AddComponent<TouchCameraController>();
    _touchController->SetCamera(_mainCamera);
}

void ModuleCameraManager::SetStartView() {
    const StartView view = ViewOfCamp(CampEngine::CurrentCampType());
    SetMainCameraProperty(view.position.x, view.position.y, StartSize);
    SetMainCameraBoundary(view.lowerLeft, view.upperRight);
    const bool isMainCamp = CampEngine::CurrentCampType() == eCampType::MAIN;
    SetMainCameraZoomRange(SmallestSize, isMainCamp ? LargestMainCampSize : LargestOtherCampSize);
}

// In each pair x is the low line and y the high one, in pixels. On a screen 1000 wide the inner
// lines are at 70 and 900, the outer ones at 1 and 999.
void ModuleCameraManager::SetEdgeLines() {
    const Vec2 screen(World::Current().ScreenSize());
    _vecEdgeHorizontalBoundary = {EdgeZoneLow * screen.x, screen.x - EdgeZoneHigh * screen.x};
    _vecEdgeHorizontalFastBoundary = {EdgeZoneOuter * screen.x, screen.x - EdgeZoneOuter * screen.x};
    _vecEdgeVerticalBoundary = {EdgeZoneLow * screen.y, screen.y - EdgeZoneHigh * screen.y};
    _vecEdgeVerticalFastBoundary = {EdgeZoneOuter * screen.y, screen.y - EdgeZoneOuter * screen.y};
}

// Needs a camera: ask `HasCamera` first, as `CameraModule` does for the engine's static calls.
Camera& ModuleCameraManager::GetMainCamera() const {
    return *_mainCamera;
}

TouchCameraController& ModuleCameraManager::TouchController() const {
    return *_touchController;
}

void ModuleCameraManager::SetMainCameraProperty(float x, float y, float size) {
    if (!HasCamera()) return;
    SceneObject& camera = _mainCamera->Object();
    // The depth is kept, since a view is given by x and y alone.
    camera.SetPosition(Vec3(x, y, camera.Position().z));
    _mainCamera->SetOrthographicSize(size);
    OnMovedByGame();
}

void ModuleCameraManager::SetMainCameraBoundary(Vec2 lowerLeft, Vec2 upperRight) {
    if (!_touchController) return;
    _touchController->SetBoundary(lowerLeft, upperRight);
    _touchController->ComputeBoundaries();
}

void ModuleCameraManager::SetMainCameraZoomRange(float smallest, float largest) {
    if (_touchController) _touchController->SetZoomRange(smallest, largest);
}

void ModuleCameraManager::SetCameraSizeForFirstUser() {
    // Above the zoom limit on purpose: the new player sees the whole island, until the first zoom.
    if (HasCamera() && Global::DataMgr().IsFirstPlayUser()) _mainCamera->SetOrthographicSize(FirstUserSize);
}

void ModuleCameraManager::SetTouchEnabled(bool enabled) {
    if (!_touchController) return;
    const LobbyControls* const controls = ServiceSlot<LobbyControls>::Get();
    // Only switching on is refused while navigation is locked; switching off goes through all the
    // same.
    if (enabled && controls && controls->IsNavigateLocked()) return;
    _touchController->SetTouchEnabled(enabled);
    if (!enabled) _touchController->OnSceneObjectDragged();
}

// Replaces a move under way, so that two tweens never pull the camera at once. It also ends a
// giving back: a move asked for by the game is not one that the player's press may stop.
void ModuleCameraManager::SetTweenMoveMainCamera(float duration, float x, float y, Ease ease) {
    if (!HasCamera()) return;
    _moveTween.Kill();
    _isGivingBack = false;
    OnMovedByGame();
    // Kept for `ComingPosition`, which answers with the goal while the tween plays.
    _moveTarget = Vec2(x, y);
    _moveTween = Tweens::Move(_mainCamera->Object(), _moveTarget, duration).Ease(ease);
}

void ModuleCameraManager::SetTweenZoomMainCamera(float duration, float size) {
    SetTweenZoomMainCameraWithEase(duration, size, Ease::OutQuad);
}

// The zoom has a tween and a target of its own, so it can run beside a move and be replaced
// without stopping it.
void ModuleCameraManager::SetTweenZoomMainCameraWithEase(float duration, float size, Ease ease) {
    if (!HasCamera()) return;
    _zoomTween.Kill();
    _isGivingBack = false;
    OnMovedByGame();
    _zoomTarget = size;
    _zoomTween = Tweens::Property(*_mainCamera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, size, duration)
                     .Ease(ease);
}

// Where the view will be, not where it is: half way through a move from x 1000 to x 1600 this
// gives 1600. Without a move it is the camera's present position.
Vec2 ModuleCameraManager::ComingPosition() const {
    if (!HasCamera()) return Vec2(0);
    return _moveTween.IsPlaying() ? _moveTarget : Vec2(_mainCamera->Object().Position());
}

float ModuleCameraManager::ComingSize() const {
    if (!HasCamera()) return 0;
    return _zoomTween.IsPlaying() ? _zoomTarget : _mainCamera->OrthographicSize();
}

// Gives at most one flag for each axis, so a finger in a corner gives two. The outer zone is asked
// first on each side, because a finger past the outer line is past the inner one too. On a screen
// 1000 wide, x 50 gives LEFT and x 0.5 gives LEFT_OUTER.
int ModuleCameraManager::GetCameraEdgeFlag() const {
    const Vec2 finger = Input::PointerPosition();
    int flag = 0;
    if (finger.x < _vecEdgeHorizontalFastBoundary.x) {
        flag |= LEFT_OUTER;
    } else if (finger.x < _vecEdgeHorizontalBoundary.x) {
        flag |= LEFT;
    } else if (finger.x > _vecEdgeHorizontalFastBoundary.y) {
        flag |= RIGHT_OUTER;
    } else if (finger.x > _vecEdgeHorizontalBoundary.y) {
        flag |= RIGHT;
    }
    if (finger.y < _vecEdgeVerticalFastBoundary.x) {
        flag |= BOTTOM_OUTER;
    } else if (finger.y < _vecEdgeVerticalBoundary.x) {
        flag |= BOTTOM;
    } else if (finger.y > _vecEdgeVerticalFastBoundary.y) {
        flag |= TOP_OUTER;
    } else if (finger.y > _vecEdgeVerticalBoundary.y) {
        flag |= TOP;
    }
    return flag;
}

void ModuleCameraManager::CheckAndMoveEdge() {
    if (!HasCamera() || !_touchController) return;
    const int flag = GetCameraEdgeFlag();
    // Scaled by the frame's time, so the scroll covers the same way per second at any frame rate.
    // The outer zones go twice as fast.
    const float speed = Time::Delta() * EdgeScrollSpeed;
    Vec3 position = _mainCamera->Object().LocalPosition();
    if (flag & TOP) {
        position.y += speed;
    } else if (flag & TOP_OUTER) {
        position.y += 2 * speed;
    } else if (flag & BOTTOM) {
        position.y -= speed;
    } else if (flag & BOTTOM_OUTER) {
        position.y -= 2 * speed;
    }
    if (flag & RIGHT) {
        position.x += speed;
    } else if (flag & RIGHT_OUTER) {
        position.x += 2 * speed;
    } else if (flag & LEFT) {
        position.x -= speed;
    } else if (flag & LEFT_OUTER) {
        position.x -= 2 * speed;
    }
    // Clamped before it is compared, so a finger at the edge of a view that already rests against
    // its boundary does not count as a pan.
    const Vec3 clamped = _touchController->ClampToBoundary(position);
    // The finger that drags a thing to the screen's edge moves the view as a pan does.
    if (clamped != _mainCamera->Object().LocalPosition()) _touchController->NotePannedByHand();
    _mainCamera->Object().SetLocalPosition(clamped);
}

Vec3 ModuleCameraManager::GetClampToCampBoundary(Vec3 position) const {
    return _touchController ? _touchController->ClampToBoundary(position) : position;
}

bool ModuleCameraManager::IsPinching() const {
    return Input::CurrentPinch().has_value();
}

bool ModuleCameraManager::IsFingerOnBoard() const {
    return _touchController && _touchController->IsFingerOnBoard();
}

// With no finger on the board `then` runs inside this call, before it returns; otherwise it runs
// later from a routine. Callers must be ready for both.
void ModuleCameraManager::AfterFingerLifts(Callback<> then) {
    if (!IsFingerOnBoard()) return then();
    StartRoutine(WaitForFinger(std::move(then)));
}

// Asks for a held finger, where `AfterFingerLifts` asks `IsFingerOnBoard`, which can still hold
// for a tap that is landing after the pointer is up.
void ModuleCameraManager::AfterHeldFingerLifts(Callback<> then) {
    if (!_touchController || !_touchController->IsFingerHeldOnBoard()) return then();
    StartRoutine(WaitForHeldFinger(std::move(then)));
}

// Follows the player's own rhythm: a beat of 0.4 seconds asks for a pause of 0.6, kept within the
// two limits. Without a controller the beat is 0 and the shorter limit holds.
double ModuleCameraManager::TapPause() const {
    const double beat = _touchController ? _touchController->TapBeat() : 0;
    return std::clamp(1.5 * beat, TapPauseSeconds, LongestTapPause);
}

bool ModuleCameraManager::IsTapping() const {
    return HasTappedWithin(TapPause());
}

// Counts from the lift of the finger, in real time.
bool ModuleCameraManager::HasTouchedTheBoardWithin(double seconds) const {
    return IsFingerOnBoard() || (_touchController && Time::RealNow() - _touchController->FingerLiftedAt() < seconds);
}

bool ModuleCameraManager::IsFingerOnHud() const {
    return _touchController && _touchController->IsFingerOnHud();
}

bool ModuleCameraManager::HasTouchedTheHudWithin(double seconds) const {
    return IsFingerOnHud() || (_touchController && Time::RealNow() - _touchController->HudLiftedAt() < seconds);
}

// Counts from the last press and not from its lift. For a finger put down at 10.0 and lifted at
// 10.8, at 11.0 half a second has passed here, but not in `HasTouchedTheBoardWithin`.
bool ModuleCameraManager::HasTappedWithin(double seconds) const {
    return IsFingerOnBoard() || (_touchController && Time::RealNow() - _touchController->PointerLastDownAt() < seconds);
}

// Runs `then` inside this call if all is quiet already and no least wait is asked for. The angel,
// a moving finger and an open menu stand in the way in either case; a board held by something else
// excuses recent taps, bubbles and HUD touches, but only if the caller lets it count as a pause.
void ModuleCameraManager::AfterTapsPause(Callback<> then, double notBefore, bool isHeldBoardAPause) {
    if (notBefore <= 0 && !IsAngelWaited() && IsFingerStill() && !IsMenuOpen() &&
        ((isHeldBoardAPause && IsBoardHeldUncovered()) ||
         (!IsTapping() && !IsPoppingBubbles() && !HasTouchedTheHudWithin(HudWordSeconds)))) {
        return then();
    }
    StartRoutine(WaitForTapsToPause(std::move(then), notBefore, isHeldBoardAPause));
}

bool ModuleCameraManager::IsAngelWaited() {
    return CampEngine::IsShowAngel();
}

bool ModuleCameraManager::IsPoppingBubbles() const {
    return CampEngine::Mod_FloatingObjectMgr().IsPoppingBubbles(PoppingGapSeconds);
}

bool ModuleCameraManager::IsMenuOpen() const {
    const HudServices* const hud = ServiceSlot<HudServices>::Get();
    return hud && hud->IsMenuOpen();
}

bool ModuleCameraManager::IsFingerStill() const {
    // The frame of the lift still counts as movement, so a release is over before anything opens
    // on it.
    if (Input::PointerHeld() || Input::PointerUp()) return false;
    if (!_touchController) return true;
    // The later of the two lifts counts, whether it was from the board or from the HUD.
    const double lifted = std::max(_touchController->FingerLiftedAt(), _touchController->HudLiftedAt());
    return Time::RealNow() - lifted >= StillSeconds;
}

bool ModuleCameraManager::IsBoardHeldUncovered() const {
    // Under a popup the taps are the popup's: what opens after it still waits for them to pause.
    const Popups* popups = ServiceSlot<Popups>::Get();
    // Each scripted look takes one suspension, so more suspensions than looks means that something
    // else holds the board too: 2 with 1 look is such a hold, 1 with 1 look is not.
    return CampEngine::EngineState() == eEngineState::SUSPEND && CampEngine::SuspendCount() > _looksUnderWay &&
           !(popups && popups->IsHoldingTheBoard());
}

bool ModuleCameraManager::IsViewMovedByHand() const {
    return _touchController && _touchController->IsMovedByHand();
}

bool ModuleCameraManager::IsViewPannedByHand() const {
    return _touchController && _touchController->IsPannedByHand();
}

void ModuleCameraManager::OnViewUsedByHand() {
    if (_touchController) _touchController->SetMovedByHand(true);
}

void ModuleCameraManager::OnMovedByGame() {
    if (_touchController) _touchController->SetMovedByHand(false);
}

// Counts the look as under way. The count comes down once, through `Settle` or through the
// destructor.
ModuleCameraManager::Look::Look(ModuleCameraManager& module) : _module(&module) {
    ++module._looksUnderWay;
}

ModuleCameraManager::Look::~Look() {
    // Still under way here means that the look was let go before its end: it leaves the count, but
    // is not noted as settled. The module may be gone by now, hence the check of the handle.
    if (ModuleCameraManager* module = _module.Get(); module && _isUnderWay) module->OnLookDropped();
}

void ModuleCameraManager::Look::Settle() {
    // The exchange makes a second call do nothing, and keeps the destructor from counting the same
    // look down again.
    if (ModuleCameraManager* module = _module.Get(); module && std::exchange(_isUnderWay, false)) {
        module->OnLookSettled();
    }
}

// Notes where the view stood and what the player was doing, for `OnLookSettled` to judge by.
// `BeginLook` has taken the suspension before this, so the look is not counted ahead of its hold.
std::shared_ptr<ModuleCameraManager::Look> ModuleCameraManager::OnLookBegun() {
    const double now = Time::RealNow();
    _lookBegunAt = now;
    if (_mainCamera) _lookFrom = Vec2(_mainCamera->Object().Position());
    _isLookOfALesson = BoardTutorial::Running().IsTutorialAnimationPlay();
    _isLookAmidTaps = IsFingerOnBoard() ||
                      (_touchController && now - _touchController->TapLiftedAt() < TapRhythmSeconds) ||
                      IsPoppingBubbles();
    return std::make_shared<Look>(*this);
}

void ModuleCameraManager::OnLookSettled() {
    --_looksUnderWay;
    const double now = Time::RealNow();
    // A look that belongs to a lesson is never noted as one the player has to find their way back
    // from.
    if (_mainCamera && !_isLookOfALesson) {
        const Vec2 to(_mainCamera->Object().Position());
        // Both points go through the camera as it stands now, so the distance is in pixels at the
        // zoom the look ended with. A nearer look leaves the earlier note alone.
        if (glm::distance(_mainCamera->WorldToScreen(_lookFrom), _mainCamera->WorldToScreen(to)) >= FarLookPixels) {
            _lookSettledAt = now;
            // In world units: a look from (1600, 1900) to (2000, 1900) gives (400, 0).
            _lookShift = to - _lookFrom;
        }
    }
    // Only a look shorter than the tap rhythm counts, since the next tap may still be aimed at the
    // old view. The mark is cleared either way, so that it does not pass to a later look.
    if (std::exchange(_isLookAmidTaps, false) && now - _lookBegunAt < TapRhythmSeconds) _lookAmidTapsSettledAt = now;
}

void ModuleCameraManager::OnLookDropped() {
    --_looksUnderWay;
    _isLookAmidTaps = false;
}

bool ModuleCameraManager::HasLookJustSettled() const {
    return Time::RealNow() - _lookSettledAt < FindAgainSeconds;
}

std::optional<Vec2> ModuleCameraManager::LookJustSettled() const {
    return HasLookJustSettled() ? std::optional(_lookShift) : std::nullopt;
}

void ModuleCameraManager::ForgetLookJustSettled() {
    // Far enough back that the test in `HasLookJustSettled` fails at once, even with the clock at
    // 0; a plain 0 would pass it in the first seconds.
    _lookSettledAt = -FindAgainSeconds;
}

bool ModuleCameraManager::IsPressAimedAtTheViewBefore() const {
    return Time::RealNow() - _lookAmidTapsSettledAt < AimAfterLookSeconds;
}

void ModuleCameraManager::GiveBackView(float duration, Vec2 centre, float size) {
    // A finger held on the board keeps the view it has, and nothing is given back later.
    if (!HasCamera() || (_touchController && _touchController->IsFingerHeldOnBoard())) return;
    SetTweenMoveMainCamera(duration, centre.x, centre.y);
    SetTweenZoomMainCamera(duration, size);
    // Set after both tweens are started, because starting either of them clears it.
    _isGivingBack = true;
    // From here the player aims at the view they see coming back, and a press lands through it.
    _lookAmidTapsSettledAt = -AimAfterLookSeconds;
    ForgetLookJustSettled();
}

void ModuleCameraManager::OnModuleUpdate(float /*dt*/) {
    YieldTheViewGivenBack();
}

// Lets the player take over a view that is coming back. Other scripted moves do not set
// `_isGivingBack`, and so are not stopped here.
void ModuleCameraManager::YieldTheViewGivenBack() {
    if (!_isGivingBack) return;
    // The two tweens are looked at together: the giving back lasts until both the move and the
    // zoom have ended.
    if (!_moveTween.IsPlaying() && !_zoomTween.IsPlaying()) {
        _isGivingBack = false;
        return;
    }
    // Over the HUD a press is the HUD's, and the view may go on coming back under it; so may it under a finger still
    // down from the button that closed a talk.
    const WidgetSystem& widgets = WidgetSystem::Current();
    // A picture of the world counts as board although it is a widget.
    const bool isOverBoard = !widgets.IsPointerOverWidget() || widgets.IsPointerOverWorldPicture();
    const bool isTouched = (isOverBoard && (Input::PointerDown() || Input::Wheel() != 0)) ||
                           (_touchController && _touchController->IsFingerHeldOnBoard());
    if (!isTouched) return;
    // Both go at once, so that neither the move nor the zoom works on against the player's hand.
    _moveTween.Kill();
    _zoomTween.Kill();
    _isGivingBack = false;
}

// The counterpart of `IsBoardHeldUncovered`: no suspension beyond those of the looks, and no popup
// holding the board. With 2 suspensions and 1 look it is false.
bool ModuleCameraManager::IsBoardHeldByALook() const {
    const Popups* popups = ServiceSlot<Popups>::Get();
    return _looksUnderWay > 0 && CampEngine::EngineState() == eEngineState::SUSPEND &&
           CampEngine::SuspendCount() <= _looksUnderWay && !(popups && popups->IsHoldingTheBoard());
}

Routine ModuleCameraManager::WaitForFinger(Callback<> then) {
    co_await While([this] { return IsFingerOnBoard(); });
    then();
}

Routine ModuleCameraManager::WaitForHeldFinger(Callback<> then) {
    co_await While([this] { return _touchController && _touchController->IsFingerHeldOnBoard(); });
    then();
}

// The condition below is asked again and again, and true means to wait on. The variables it takes
// by reference live in the routine, so they carry over from one check to the next.
Routine ModuleCameraManager::WaitForTapsToPause(Callback<> then, double notBefore, bool isHeldBoardAPause) {
    // The module outlives a change of camp, and so does this wait: what it holds is the camp's own.
    const eCampType camp = CampEngine::CurrentCampType();
    double since = Time::RealNow();
    double last = since;
    double landingWaited = 0;
    std::optional<double> heldSince;
    std::size_t mostBubbles = 0;
    co_await While([this, camp, notBefore, isHeldBoardAPause, &since, &last, &landingWaited, &heldSince, &mostBubbles] {
        const double now = Time::RealNow();
        // The time since the check before. It is taken ahead of every return, so that `last` stays
        // up to date whichever branch answers.
        const double step = now - std::exchange(last, now);
        if (!_bInited || CampEngine::CurrentCampType() != camp) {
            // Away from its camp the wait starts over at each check, so the least wait and the
            // limits count from the return to that camp.
            since = now;
            return true;
        }
        // The time she is awaited or stands is hers: none of it counts towards what waits.
        if (IsAngelWaited()) {
            // Moving the start along stops the clock: with a start at 10 and the angel there from
            // 12 to 15, the start becomes 13 and the time waited stays at 2.
            since += step;
            return true;
        }
        if (now - since < notBefore) return true;
        if (isHeldBoardAPause && IsBoardHeldUncovered()) {
            // Taps on a resting board do nothing, but the press in hand may be on the HUD, which what opens covers.
            if (!heldSince) heldSince = now;
            // The limit runs from the first check that found the board held, so a restless finger
            // or an open menu cannot put this off for good.
            return (!IsFingerStill() || IsMenuOpen()) && now - *heldSince < LongestStillWait;
        }
        // The hold is over, and a later one gets its full time again.
        heldSince.reset();
        // Between one bubble and the next the player looks for where it is: that gap is longer than their taps' pause.
        // A run over the bubbles up is one piece of play, however many there are: cut short, what opens takes the
        // taps aimed at the bubbles that are left.
        mostBubbles = std::max(mostBubbles, CampEngine::Mod_FloatingObjectMgr().GetBubbles().size());
        // The highest number seen sets the limit, so it does not shrink as they pop: 10 bubbles
        // down to 3 still get the time for 10.
        if (IsPoppingBubbles() && now - since - notBefore < LongestPoppingWaitFor(mostBubbles)) return true;
        // Past this limit an open menu, the tap rhythm and a recent touch of the HUD no longer
        // count. A pointer that is down or just lifted still does, so nothing opens under a press.
        if (now - since - notBefore >= LongestTapPauseWait) {
            if (Input::PointerHeld() || Input::PointerUp()) return true;
            // Past the longest wait a tap still landing holds it only a while all told: a player who taps faster than
            // a tap lands would hold it for good, and what opens then lets the tap still landing through.
            landingWaited += step;
            return IsFingerOnBoard() && landingWaited < LongestLandingWait;
        }
        // All four must be quiet at the same check for the wait to end.
        return IsTapping() || !IsFingerStill() || IsMenuOpen() || HasTouchedTheHudWithin(HudWordSeconds);
    });
    then();
}
