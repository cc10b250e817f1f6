#include "board/engine/touch/BoardTouch.h"

#include <utility>

#include "base/text/Format.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/BoardOffers.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camera/TouchCameraController.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lobby/LobbyControls.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/engine/services/InventoryIsland.h"
#include "board/engine/touch/BoardSelection.h"
#include "board/engine/touch/ObjectDrag.h"
#include "board/engine/touch/PressPick.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/popups/Popups.h"
#include "core/popups/SystemNotices.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/controls/Control.h"
#include "net/NetworkManager.h"
#include "net/content/AddressableManager.h"

namespace {

/// "Things on dead land are asleep and can't move. Heal the land first, or merge alike onto them."
constexpr int AsleepStaysText = 510950;
/// The least time between two tellings of it, in seconds.
constexpr double AsleepWordPause = 20;
/// "{0} is asleep on dead land: heal the land under it to use it, or merge alike onto it."
constexpr int AsleepTappedText = 511363;
/// "The view is locked: tap Locked to move or zoom it again."
constexpr int ViewLockedText = 511362;
/// "One moment: there's something to show you first."
constexpr int LessonHoldsText = 512044;

using PressPick::FrontFloating;
using PressPick::HasEnabledCollider;
using PressPick::IsOnAThing;
using PressPick::Picked;
using PressPick::PressedThing;
using PressPick::SeenAMomentAgoSeconds;
using PressPick::SkinOf;

Vec3 CameraPosition() {
    return CampEngine::WorldCamera().Object().Position();
}

void CancelQuestInfo() {
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get()) panes->CancelQuestInfo();
}

/// A press on the HUD closes the bar's quest, and the statue whose quest it told is let go with it. Kept picked out
/// with its bar gone, a later tap on open land, meant for a creature that walked off, say, would move the statue
/// there with nothing on screen to say that it was still picked. A press on the quest's own panel, as its swap
/// button, is for that quest: both stay.
void CancelQuestInfoAndItsStatue(const Handle<Control>& pressed) {
    const SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get();
    if (pressed && panes && panes->IsPartOfQuestInfo(pressed->Object())) return;
    const Handle<CampObjectBase> selected = CampEngine::SelectedObject();
    CancelQuestInfo();
    if (selected && selected->HasQuestBehaviour()) CampEngine::DeselectCurrentObject();
}

bool IsNavigateLocked() {
    const LobbyControls* const controls = ServiceSlot<LobbyControls>::Get();
    return controls && controls->IsNavigateLocked();
}

/// A touched thing whose art is not downloaded offers the download, or tells that there is no connection.
void OfferDownload() {
    if (AddressableManager::DownloadedFromNitice) return;
    if (NetworkManager::Instance().IsNetworkOn()) {
        if (BoardOffers* offers = ServiceSlot<BoardOffers>::Get()) offers->OfferDownload();
        return;
    }
    if (SystemNotices* notices = ServiceSlot<SystemNotices>::Get()) notices->Open(E_SYSTEMNOTICE_TYPE::CONNECTION_LOST);
}

/// Whether a touch on this cell's occupant drags it, rather than tapping the cell and panning.
bool IsDraggableFrom(const CampCell& cell) {
    return !cell.IsEmptyAndActive() && !cell.IsLocked() && !cell.IsObjectHeldByAreaDeadCell();
}

void TouchCreature(const Collider& hit) {
    const Handle<CreatureSkin> skin = hit.Object().GetComponent<CreatureSkin>();
    if (!skin) {
        SRLog::LogErrorFormat("[Erorr] 크리쳐 스킨{}에서 스크립트 가져오기 실패!", hit.Object().Name());
        return;
    }
    if (skin->IsMissing()) {
        OfferDownload();
        return;
    }
    const Handle<RoruzeBase> creature = skin->Creature();
    if (!creature) {
        SRLog::LogErrorFormat("[Erorr] 크리쳐 스킨{}에게 크리쳐 오브젝트가 없습니다.", hit.Object().Name());
        return;
    }
    CampEngine::DeselectCurrentObject();
    CampEngine::DeselectCurrentFloatingObject();
    CampEngine::ChangeState(eEngineState::HOVERINGCREATURE);
    CampEngine::Mod_CreatureMgr().OnSelect(creature);
}

void SelectFloating(const Handle<FloatingObj>& floating) {
    CampEngine::DeselectCurrentCreature();
    CampEngine::DeselectCurrentObject();
    CampEngine::ChangeState(eEngineState::HOVERING_FLOATING_OBJ);
    CampEngine::Mod_FloatingObjectMgr().OnSelect(floating);
}

}  // namespace

void BoardTouch::StartDrag(CampObjectBase& object) {
    CampEngine::Drag().Start(CampEngine::GetCampCellRawCoordinateUnderMousePosition(), object, _idleTimer);
}

void BoardTouch::TouchCampObject(const Collider& hit) {
    bool isDisabled = false;
    const Handle<ObjectSkin> skin = SkinOf(hit, isDisabled);
    if (isDisabled) return;
    if (!skin) {
        SRLog::LogErrorFormat("[Erorr] 오브젝트 스킨{}에서 스크립트 가져오기 실패!", hit.Object().Name());
        return;
    }
    if (skin->IsMissing()) {
        OfferDownload();
        return;
    }
    const Handle<CampObjectBase> object = skin->CampObject();
    if (!object) {
        SRLog::LogErrorFormat("[Erorr] 오브젝트 스킨{}에게 할당된 오브젝트[{}]가 없습니다.", hit.Object().Name(),
                              skin->Object().Name());
        return;
    }
    CampCell* cell = object->Campcell();
    if (!cell || cell->IsClouded()) return;
    if (IsDraggableFrom(*cell)) {
        StartDrag(*object);
        return;
    }
    object->OnInactiveTab();
    cell->SetTab();
    if (cell->IsRequiredHeal() || cell->IsObjectHeldByAreaDeadCell()) _asleepTapped = object;
    CampEngine::SetStateNavigate();
}

void BoardTouch::TellWhatSleeps() {
    const Handle<CampObjectBase> object = std::exchange(_asleepTapped, nullptr);
    if (!object || !object->Spec()) return;
    // While a lesson's hand shows, it answers for what the finger may use: a sleeper is not the move it shows either,
    // and a tap on one must not pass without a word.
    if (BoardTutorial& lessons = BoardTutorial::Running(); lessons.IsTutorialAnimationPlay()) {
        lessons.ShowRefusedMove(*object);
        return;
    }
    // A thing on dead land is not selected, so the bar cannot name it: the toast does, with why it waits.
    ToastMessage::ShowScreenMessage(
        Text::Format(Utils::GetLocalString(AsleepTappedText), Utils::GetLocalString(object->Spec()->StrIdObjName)));
}

void BoardTouch::UpdateIdle(float dt) {
    if (!CampEngine::IsConstructed()) return;
    _isLessonHoldTold = false;
    if (CampEngine::Mod_CameraMgr().IsPinching()) {
        CampEngine::Drag().ReleaseHeldView(ObjectDrag::TouchEnd::Pinch);
        CampEngine::StartStatePinching();
        return;
    }
    _idleTimer += dt;
    // The lock holds the zoom as it holds the pan; a turn of the wheel that does nothing says why.
    if (Input::Wheel() != 0 && IsNavigateLocked() && !WidgetSystem::Current().IsPointerOverWidget()) {
        ToastMessage::ShowScreenMessage(ViewLockedText);
    }
    switch (CampEngine::GetMouseTouchPhase()) {
        case eMouseTouchPhase::ENDED:
            CampEngine::Drag().ReleaseHeldView(glm::distance(Vec3(Input::PointerPosition(), 0), _prevTouchPos) <=
                                                       NavigateThresholdInPixel
                                                   ? ObjectDrag::TouchEnd::Tap
                                                   : ObjectDrag::TouchEnd::Travelled);
            HandleTouchEnd();
            break;
        case eMouseTouchPhase::BEGAN: HandleTouchBeganIdle(); break;
        case eMouseTouchPhase::MOVE:
            CampEngine::Drag().NoteHeldTravel(glm::distance(Vec3(Input::PointerPosition(), 0), _prevTouchPos));
            break;
        default: break;
    }
}

void BoardTouch::UpdateSuspended() {
    if (!Input::PointerDown() || WidgetSystem::Current().IsPointerOverWidget()) return;
    // A look of the game's began just as the player pressed, or their finger came down on the view on its way: what
    // they meant is no longer under it, and the board would seem not to answer.
    if (!CampEngine::Mod_CameraMgr().IsBoardHeldByALook()) return TellWhyTheLessonHolds();
    ToastMessage::ShowScreenMessage(ViewMovedText);
    // As after a look amid taps: a finger that goes on from a thing into a drag meant the thing, not the land.
    if (IsOnAThing()) CampEngine::Mod_CameraMgr().TouchController().KeepHeldBackPressFromPanning();
}

void BoardTouch::TellWhyTheLessonHolds() {
    // A window or a talk that shows takes the presses itself and says what they do there.
    const Popups* popups = ServiceSlot<Popups>::Get();
    if (popups && popups->IsShowingPopup()) return;
    const BoardTutorial* lessons = ServiceSlot<BoardTutorial>::Get();
    if (!lessons || !lessons->IsTutorialPlaying() || std::exchange(_isLessonHoldTold, true)) return;
    // A lesson holds the board while it brings its talk or its look: a press meanwhile does nothing on the board, and
    // once said is enough for a player who taps on.
    ToastMessage::ShowScreenMessage(LessonHoldsText);
}

void BoardTouch::HandleTouchBeganIdle() {
    _prevCamPos = CameraPosition();
    _isAsleepUnderFinger = false;
    _isAimedAtTheViewBefore = false;
    _asleepTapped = nullptr;
    if (WidgetSystem::Current().IsPointerOverWidget()) {
        HandleTouchBeganOverUI();
        return;
    }
    // A tap in the moment after the game moved the view amid the player's taps was meant for what was there before:
    // it picks nothing in the new view, and says so, or the board would seem not to answer.
    if (CampEngine::Mod_CameraMgr().IsPressAimedAtTheViewBefore()) {
        _isAimedAtTheViewBefore = true;
        ToastMessage::ShowScreenMessage(ViewMovedText);
        // A finger that goes on from a thing there into a drag meant the thing: the land must not slide away instead.
        if (IsOnAThing()) CampEngine::Drag().HoldView();
        return;
    }
    CancelQuestInfo();
    const Vec3 world = CampEngine::GetTouchWorldPosition();
    // A finger that taps again where it just tapped is on what it tapped, such as a casket still letting things out,
    // not on what came out of it.
    const double now = Time::Now();
    const bool isTapRepeated =
        now - _prevPressTime <= SeenAMomentAgoSeconds &&
        glm::distance(Input::PointerPosition(), Vec2(_prevTouchPos)) <= BoardSelection::DoubleTapReachInPixel;
    _prevPressTime = now;
    _prevTouchPos = Vec3(Input::PointerPosition(), 0);
    if (const CampCell* under = CampEngine::GetCampCellUnderMousePosition();
        under && under->IsRequiredHeal() && !under->IsClouded() && under->Campobject()) {
        _isAsleepUnderFinger = true;
    }
    const PressedThing pressed = PressPick::ChoosePressedThing(Vec2(world), isTapRepeated,
                                                               CampEngine::Selection().PreviousTap().Get(), _idleTimer);
    if (pressed.isOnOpenLand) {
        HandleTouchBeganCampCellIdle();
        return;
    }
    if (!pressed.kind) return;
    switch (*pressed.kind) {
        case Picked::Creature: TouchCreature(*pressed.collider); break;
        case Picked::MissionAngel:
            if (Camp* camp = CampEngine::Mod_CampMgr().GetMainCamp()) camp->OnTouchAngel(true);
            break;
        case Picked::FloatingObj:
            if (pressed.floating) SelectFloating(pressed.floating);
            break;
        case Picked::ChestIsland: ChestIslandManager::Instance().OnClick(); break;
        case Picked::CampObject: TouchCampObject(*pressed.collider); break;
    }
}

void BoardTouch::HandleTouchBeganOverUI() {
    const Handle<Control> selected = WidgetSystem::Current().Selected();
    if (selected && selected->Object().Tag() == "FloatingObjExceptedUI") {
        TrySelectFloatingObject(Vec2(CampEngine::GetTouchWorldPosition()));
        return;
    }
    if (selected && selected->Object().Name() == "btn_Ads") return;
    CancelQuestInfoAndItsStatue(selected);
}

bool BoardTouch::TrySelectFloatingObject(Vec2 worldPoint) {
    const Handle<Collider> hit = FrontFloating(Collider::PickAll(worldPoint), worldPoint);
    if (!hit) return false;
    const Handle<SceneObject> parent = hit->Object().Parent();
    const Handle<FloatingObj> floating = parent ? parent->GetComponentInParents<FloatingObj>() : nullptr;
    if (!floating) return false;
    SelectFloating(floating);
    return true;
}

void BoardTouch::HandleTouchBeganCampCellIdle() {
    CampCell* cell = CampEngine::GetCampCellUnderMousePosition();
    if (!cell) {
        CampEngine::SetStateNavigate();
        return;
    }
    if (!IsDraggableFrom(*cell)) {
        cell->SetTab();
        CampEngine::SetStateNavigate();
        return;
    }
    // The ray missed the occupant's picture, but the finger is on its cell.
    const Handle<CampObjectBase> object = cell->Campobject();
    if (object && HasEnabledCollider(*object)) StartDrag(*object);
}

void BoardTouch::HandleTouchEnd() {
    // A touch that began over the HUD belongs to the HUD, even if it ends over the island.
    if (WidgetSystem::Current().IsPointerOverWidget() || _isAimedAtTheViewBefore) return;
    const Vec3 moved = CameraPosition() - _prevCamPos;
    if (glm::dot(moved, moved) > CameraStillDistance * CameraStillDistance) return TellWhyAsleepStays();
    const Handle<Collider> island = Collider::Pick(Vec2(CampEngine::GetTouchWorldPosition()), "InventoryIsland");
    if (!island) return;
    InventoryIsland& inventory = CampModuleRegistry::Running<InventoryIsland>();
    const Vec3 where = island->Object().Position();
    if (inventory.IsBelowRequiredPower()) {
        ToastMessage::Show(ToastMessageType::NotEnoughCreaturePower, where);
    } else if (NetworkManager::Instance().IsNetworkOn()) {
        if (!inventory.IsOpen()) return;
        inventory.ClickTutorial();
        inventory.ShowInventoryPopup();
    } else {
        ToastMessage::Show(ToastMessageType::DisConnectionInternet, where);
    }
}

void BoardTouch::EnterNavigate() {
    CampEngine::ChangeState(eEngineState::NAVIGATE);
    _navigated = false;
    _navigateStartCameraPosition = CameraPosition();
    _navigateStartCampCell = CampEngine::GetCampCellUnderMousePosition();
}

void BoardTouch::UpdateNavigate() {
    if (CampEngine::Mod_CameraMgr().IsPinching()) {
        CampEngine::StartStatePinching();
        return;
    }
    CheckNavigated();
    if (CampEngine::GetMouseTouchPhase() == eMouseTouchPhase::ENDED) HandleTouchEndedNavigate();
}

void BoardTouch::CheckNavigated() {
    if (_navigated) return;
    if (IsNavigateLocked()) {
        _navigated = glm::distance(Vec3(Input::PointerPosition(), 0), _prevTouchPos) > NavigateThresholdInPixel;
    } else {
        _navigated = CameraPosition() != _navigateStartCameraPosition;
    }
}

void BoardTouch::TellWhyAsleepStays() {
    const bool wasAsleep = std::exchange(_isAsleepUnderFinger, false);
    // While a lesson's hand shows, it answers for what the finger may move.
    if (!wasAsleep || BoardTutorial::Running().IsTutorialAnimationPlay()) return;
    // Once in a while: a player who pans over grey land on purpose is not told it at every stroke.
    const double now = Time::RealNow();
    if (_asleepToldAt >= 0 && now - _asleepToldAt < AsleepWordPause) return;
    _asleepToldAt = now;
    // Mid-screen, where the two lines fit in any window; the pan has carried the thing away from the finger anyway.
    ToastMessage::ShowScreenMessage(AsleepStaysText);
}

void BoardTouch::HandleTouchEndedNavigate() {
    if (_navigated) {
        _asleepTapped = nullptr;
        TellWhyAsleepStays();
    } else {
        TellWhatSleeps();
    }
    const Handle<CampObjectBase> selected = CampEngine::SelectedObject();
    CampCell* target = _navigateStartCampCell;
    const bool canMove = selected && selected->IsMoveable() && !_navigated && target && target->IsEmptyAndActive();
    BoardTutorial& tutorials = BoardTutorial::Running();
    if (tutorials.IsTutorialAnimationPlay()) {
        if (canMove) {
            if (tutorials.CheckMoveCellToTargetCell(selected->Campcell(), target)) {
                tutorials.DisableAnimation();
                CampEngine::MoveCampObject(*selected, *target);
            }
            CampEngine::Selection().DeselectObject(selected, false);
        }
    } else if (canMove) {
        CampEngine::MoveCampObject(*selected, *target);
        CampEngine::Selection().DeselectObject(selected, false);
    }
    CampEngine::SetStateIdle();
}

void BoardTouch::UpdatePinching() {
    if (Input::Touches().empty()) CampEngine::EndStatePinching();
}
