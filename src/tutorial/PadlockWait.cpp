#include "tutorial/PadlockWait.h"

#include <cmath>
#include <memory>
#include <utility>

#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camera/TouchCameraController.h"
#include "core/Global.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/toasts/ToastMessage.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/AreaData.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/streams/Timers.h"
#include "engine/widgets/WidgetSystem.h"
#include "save/DataManager.h"
#include "tutorial/MissionLessonSteps.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The hand taps from above the padlock, its finger on the lock, as the hands over trees do.
constexpr float HandScale = 1.5f;
constexpr float HandHeight = 110;

}  // namespace

void PadlockWait::Start(Vec2Int cell, int area) {
    _cell = cell;
    _area = area;
    _view.reset();
    _isPressOnLand = false;
    _watch = Streams::EveryFrame().Subscribe(this, [this] { OnFrame(); });
    LookBack();
}

void PadlockWait::Stop() {
    _watch.Dispose();
    _isLookingBack = false;
    EndTries();
}

bool PadlockWait::IsPadlockWaiting() const {
    if (!CampEngine::IsInited() || CampEngine::CurrentCampType() != eCampType::MAIN) return false;
    if (CampEngine::EngineState() != eEngineState::SUSPEND) return false;
    const std::shared_ptr<AreaData> area = Global::SpecMgr().GetAreaData(eCampType::MAIN, _area);
    return area && area->IsShowReady();
}

std::optional<Vec3> PadlockWait::PadlockPosition() const {
    const std::shared_ptr<AreaData> area = Global::SpecMgr().GetAreaData(eCampType::MAIN, _area);
    if (!area || !area->IsShowReady()) return std::nullopt;
    return area->ReadyItem().Object().Position();
}

void PadlockWait::OnFrame() {
    if (Global::DataMgr().IsAreaUnlocked(eCampType::MAIN, _area)) return Stop();
    // Once the padlock is tapped the clouds part, with looks of their own; in another camp the view is not this one.
    if (!IsPadlockWaiting()) {
        _isPressOnLand = false;
        return EndTries();
    }
    if (_hand && Time::RealNow() >= _handUntil) ReleaseHand();
    // A window over the board takes the taps, and the view turns back only once the player can see it do so.
    if (PopupManager::Instance().IsShowingPopup()) {
        _isPressOnLand = false;
        return;
    }
    TellOfTries();
    KeepPadlockInView();
}

void PadlockWait::KeepPadlockInView() {
    ModuleCameraManager& camera = CampEngine::Mod_CameraMgr();
    if (!camera.HasCamera()) return;
    if (_isLookingBack) {
        if (Time::RealNow() - _lookAskedAt < LookBackGiveUpSeconds) return;
        _isLookingBack = false;
    }
    // Another look of the game's, or a glide, is the game's to finish first: the player sees what it went to see.
    if (camera.IsLookUnderWay() || camera.IsViewMoving() || camera.IsGivingBackView()) return;
    const Vec2 at(camera.GetMainCamera().Object().Position());
    const bool isOnPadlock = _view && glm::distance(at, *_view) <= SameViewUnits &&
                             std::abs(camera.GetMainCamera().OrthographicSize() - _viewSize) <= SameViewUnits &&
                             World::Current().ScreenSize() == _screen;
    if (!isOnPadlock) LookBack();
}

void PadlockWait::LookBack() {
    _isLookingBack = true;
    _lookAskedAt = Time::RealNow();
    MissionLessons::Focus(_cell, {this, &PadlockWait::OnLookedBack});
}

void PadlockWait::OnLookedBack() {
    _isLookingBack = false;
    if (!CampEngine::IsConstructed()) return;
    ModuleCameraManager& camera = CampEngine::Mod_CameraMgr();
    if (!camera.HasCamera()) return;
    // The board's bounds may keep the view short of the cell: where it came to rest is the padlock's view.
    _view = Vec2(camera.GetMainCamera().Object().Position());
    _viewSize = camera.GetMainCamera().OrthographicSize();
    _screen = World::Current().ScreenSize();
}

void PadlockWait::TellOfTries() {
    const WidgetSystem& widgets = WidgetSystem::Current();
    // A press or a turn over a control is that control's, the padlock's among them; over the land, or over a picture
    // standing on it, it is meant for the land or the view.
    const auto isOverLand = [&] { return !widgets.IsPointerOverWidget() || widgets.IsPointerOverWorldPicture(); };
    if (Input::PointerDown() && Input::Touches().size() == 1) _isPressOnLand = isOverLand();
    if (Input::PointerUp() && std::exchange(_isPressOnLand, false)) {
        const bool isDrag = glm::distance(Input::PointerPosition(), Input::PressPosition()) >
                            TouchCameraController::PanThresholdInPixel;
        PointAtPadlock(isDrag ? HeldViewText : HeldLandText);
    }
    if (Input::Wheel() != 0 && isOverLand()) PointAtPadlock(HeldViewText);
}

void PadlockWait::PointAtPadlock(int words) {
    const double now = Time::RealNow();
    if (now - _wordAt >= WordEverySeconds) {
        _wordAt = now;
        _isTelling = true;
        ToastMessage::ShowWordsToReadNearTheTop(words);
    }
    _handUntil = now + HandSeconds;
    if (_hand) return;
    const std::optional<Vec3> padlock = PadlockPosition();
    if (!padlock) return;
    _hand = CampEngine::Mod_PrefabFct().GetItem("EffectDoubleTab");
    if (!_hand) return;
    SceneObject& hand = _hand->GetItem();
    hand.SetLocalScale(HandScale);
    hand.SetPosition(Vec3(padlock->x, padlock->y + HandHeight, padlock->z));
}

void PadlockWait::EndTries() {
    // The words say that the land waits for its padlock: once it is tapped they are wrong, and go with the hand.
    if (std::exchange(_isTelling, false)) {
        ToastMessage::PutAway(HeldLandText);
        ToastMessage::PutAway(HeldViewText);
    }
    ReleaseHand();
}

void PadlockWait::ReleaseHand() {
    if (!_hand) return;
    if (CampEngine::IsConstructed()) CampEngine::Mod_PrefabFct().ReleaseItem(_hand);
    _hand = nullptr;
}
