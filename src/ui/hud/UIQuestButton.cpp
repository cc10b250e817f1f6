/*
 * Shows how many quest statues can be reached and steps through them tap by tap. Callbacks from
 * the quest module drive the display: a changed count redraws the button at the end of the frame,
 * and progress updates the animator and remembers which statue moved. A tap sorts the reachable
 * statues afresh, takes the next place in that order, selects the statue there and moves the
 * camera to it. The place and the last progressed statue are kept between taps, and are dropped
 * when the player selects something on the board or the engine is suspended.
 */
#include "ui/hud/UIQuestButton.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "base/text/Format.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/touch/BoardTouch.h"
#include "board/extras/quests/ModuleQuestManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/QuestBehaviour.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"

REGISTER_COMPONENT(UIQuestButton);

namespace {

constexpr float CameraSeconds = 0.15f;
constexpr char QuestDone[] = "QuestDone";
constexpr char QuestInProgress[] = "QuestinProgress";
constexpr char QuestOff[] = "Quest_Off";
constexpr char VisitNoteShow[] = "Show";
/// "Quests shows each statue that asks for something: here is {0} of {1}. What it asks is in the bar below, counted
/// from when it asked."
constexpr int VisitNoteText = 656316;
/// The inactive face greys the event's art.
constexpr Color GreyedOut{0.55f, 0.55f, 0.6f, 1};

bool IsComplete(const CampObjectBase& statue) {
    const auto quest = statue.GetQuestBehaviour();
    // A goal of 0 counts as reached, since 0 >= 0; a statue without a quest is never complete.
    return quest && quest->CurrentCount() >= quest->GoalCount();
}

float Progress(const CampObjectBase& statue) {
    const auto quest = statue.GetQuestBehaviour();
    // Keeps a goal of 0 out of the division: such a quest gives 1 through IsComplete, and a
    // missing quest gives 0. Otherwise 3 of 4 gives 0.75.
    if (!quest || quest->GoalCount() == 0) return IsComplete(statue) ? 1.0f : 0.0f;
    return static_cast<float>(quest->CurrentCount()) / static_cast<float>(quest->GoalCount());
}

}  // namespace

void UIQuestButton::Bind() {
    // Parts taken with Require are used below without a null test. The visit note is the optional
    // one, and ShowVisitNote tests for it.
    _btnSelf = Require<Button>("btnSelf");
    _btnActive = Require("btn_active");
    _btnInactive = Require("btn_inactive");
    _textQuestCount = Require<Label>("text_questCount");
    _btnOnAnimator = Require<Animator>("btn_active");
    _btnOffAnimator = Require<Animator>("btn_inactive");
    _textOff = Require("text_off");
    _objMainIconOn = Require("obj_MainIcon_on");
    _objMainIconOff = Require("obj_MainIcon_off");
    _objEventIconOn = Require("obj_EventIcon_on");
    _objEventIconOff = Require("obj_EventIcon_off");
    _eventPrefPanelOn = Require("eventPrefPanel_ON");
    _eventPrefPanelOff = Require("eventPrefPanel_OFF");
    _visitNoteAnimator = Optional<Animator>("visitNote");
    _visitNoteText = Optional<Label>("visitNote/bubble/note");
}

bool UIQuestButton::IsReachable(const CampObjectBase& statue) {
    const CampCell* cell = statue.Campcell();
    // A statue that stands on no cell counts as out of reach, as there is no place to fly to.
    return cell && !cell->Isclosed() && !statue.IsRequiredHeal();
}

std::vector<Handle<CampObjectBase>> UIQuestButton::GetQuestBehaviourList() const {
    std::vector<Handle<CampObjectBase>> list;
    // Without a camp engine the list is empty, which SetButtonState draws as the inactive face.
    if (!CampEngine::IsConstructed()) return list;
    for (const Handle<CampObjectBase>& statue : CampEngine::Mod_QuestMgr().GetQuestBehaviourObjectList()) {
        // Null handles are dropped here, so the sort below and OnClick can dereference the entries
        // without a test.
        if (statue && IsReachable(*statue)) list.push_back(statue);
    }
    return list;
}

std::vector<Handle<CampObjectBase>> UIQuestButton::GetQuestBehaviourSortedList() const {
    std::vector<Handle<CampObjectBase>> list = GetQuestBehaviourList();
    if (list.size() < 2) return list;
    // Compared by identity only. With no statue remembered this is null, matches no entry, and the
    // second sorting rule falls away.
    const CampObjectBase* latest = _latestChangedQuestBehaviour.Get();
    // With A complete, B at 0.2 but the last to progress, and C at 0.8, the order is A, B, C. The
    // sort is stable, so equal statues keep the quest module's order and repeated taps don't jump
    // between them.
    std::ranges::stable_sort(list, [latest](const Handle<CampObjectBase>& a, const Handle<CampObjectBase>& b) {
        const bool completeA = IsComplete(*a), completeB = IsComplete(*b);
        if (completeA != completeB) return completeA;
        const bool latestA = a.Get() == latest, latestB = b.Get() == latest;
        if (latestA != latestB) return latestA;
        return Progress(*a) > Progress(*b);
    });
    return list;
}

bool UIQuestButton::StandsAt(Vec2 screenPoint) const {
    const Handle<Canvas> canvas = Object().GetComponentInParents<Canvas>();
    // A button under no canvas, or on one that gives no screen mapping, stands at no point.
    const std::optional<Affine> toScreen = canvas ? canvas->ToScreenMapping() : std::nullopt;
    return toScreen && toScreen->Bounds(Widget::Of(Object()).WorldRect()).Contains(screenPoint);
}

bool UIQuestButton::HasCompleteQuest(std::optional<std::vector<Handle<CampObjectBase>>> list) {
    // A caller that already has the list passes it to save another walk over the statues. The
    // answer is also stored, and OnClick later reads that stored value for its analytics tag.
    if (!list) list = GetQuestBehaviourList();
    _hasCompleteQuest =
        std::ranges::any_of(*list, [](const Handle<CampObjectBase>& statue) { return statue && IsComplete(*statue); });
    return _hasCompleteQuest;
}

void UIQuestButton::Init() {
    // One tap, one selection, however often the lobby starts.
    _btnSelf->OnClick.RemoveAll(this);
    _btnSelf->OnClick.Add(this, &UIQuestButton::OnClick);
    if (CampEngine::IsConstructed()) {
        auto& quests = CampEngine::Mod_QuestMgr();
        // Registered with this object as the owner, which is all that Release needs to remove them
        // again.
        quests.AddQuestBehaviourCountChangeEventListner({this, &UIQuestButton::OnStatueCountChanged});
        quests.AddQuestBehaviourAddProgressEventListner({this, &UIQuestButton::OnStatueProgressed});
    }
    EventManager::AddEventListener(this, &UIQuestButton::OnSelected);
    EventManager::AddEventListener(this, &UIQuestButton::OnCampChanged);
    EventManager::AddEventListener(this, &UIQuestButton::OnEngineStateChanged);
    ShowMainIcons(true);
    // The inactive face's animator stays off until a tap finds no quest and plays its clip.
    _btnOffAnimator->SetEnabled(false);
    _textOff->SetActive(false);
    SetButtonState();
}

void UIQuestButton::Release() {
    // The pending redraw runs on the camp engine, so this object's end would not stop it.
    _delayedCall.Stop();
    // Has to come before the handle is cleared, because the highlighted statue is found through
    // that handle.
    HideSelectedHighlight();
    _latestSelectedQuestBehaviour = {};
    if (CampEngine::IsConstructed()) {
        auto& quests = CampEngine::Mod_QuestMgr();
        quests.RemoveQuestBehaviourCountChangeEventListner(this);
        quests.RemoveQuestBehaviourAddProgressEventListner(this);
    }
    EventManager::RemoveEventListener(this, &UIQuestButton::OnSelected);
    EventManager::RemoveEventListener(this, &UIQuestButton::OnCampChanged);
    EventManager::RemoveEventListener(this, &UIQuestButton::OnEngineStateChanged);
}

void UIQuestButton::SetButtonState() {
    const auto list = GetQuestBehaviourList();
    const bool empty = list.empty();
    // Each face is switched only when its state differs from the wanted one.
    if (_btnActive->IsActiveSelf() == empty) _btnActive->SetActive(!empty);
    if (_btnInactive->IsActiveSelf() != empty) _btnInactive->SetActive(empty);
    if (empty) {
        // Ends the clip that an earlier tap on an empty list may have started.
        _btnOffAnimator->SetEnabled(false);
        _textOff->SetActive(false);
    }
    _textQuestCount->SetText(std::to_string(list.size()));
    // Uses the list just counted, so the number and the animation agree.
    _btnOnAnimator->SetBool(QuestDone, HasCompleteQuest(list));
}

void UIQuestButton::OnStatueCountChanged() {
    if (!CampEngine::IsConstructed()) return;
    // Several changes in one frame make one redraw, at its end.
    _delayedCall.Stop();
    // Started on the engine and not on this component, because a routine cannot start while its
    // object is hidden, and a hidden button must still be brought up to date. The button is tested
    // after the wait, since it may be gone by then.
    _delayedCall = ::StartRoutine(&CampEngine::Instance(), [](Handle<UIQuestButton> button) -> Routine {
        co_await EndOfFrame();
        if (button) button->SetButtonState();
    }(Handle<UIQuestButton>(this)));
}

void UIQuestButton::OnStatueProgressed(CampObjectBase& statue) {
    _latestChangedQuestBehaviour = Handle<CampObjectBase>(&statue);
    // Asks about all the reachable statues, not just this one: while any is complete, the done
    // state wins and the progress trigger is not fired.
    if (HasCompleteQuest()) {
        _btnOnAnimator->SetBool(QuestDone, true);
    } else {
        _btnOnAnimator->SetTrigger(QuestInProgress);
    }
}

void UIQuestButton::ShowMainIcons(bool main) {
    _objMainIconOn->SetActive(main);
    _objMainIconOff->SetActive(main);
    // The event's art is laid into these panels beside the event icons; home, it must go with them.
    _eventPrefPanelOn->SetActive(!main);
    _eventPrefPanelOff->SetActive(!main);
    _objEventIconOn->SetActive(!main);
    _objEventIconOff->SetActive(!main);
}

void UIQuestButton::ShowVisitNote(int place, int count) {
    if (!_visitNoteAnimator || !_visitNoteText) return;
    _visitNoteText->SetText(Text::Format(Utils::GetLocalString(VisitNoteText), place, count));
    _visitNoteAnimator->Play(VisitNoteShow);
}

void UIQuestButton::OnCampChanged(const CampChangeEvent& event) {
    HideSelectedHighlight();
    _latestSelectedQuestBehaviour = {};
    if (event.campType != eCampType::EVENT) {
        ShowMainIcons(true);
        return;
    }
    ShowMainIcons(false);
    auto& assets = CampEngine::Mod_BindedAssetMgr();
    // The item handles are not looked up in Bind; they are handed to these calls, and the inactive
    // one is tested afterwards because the event may bring no art for it.
    assets.SetEventPref(_eventPrefItemOn, _eventPrefPanelOn, eEventPrefType::QuestBtn);
    assets.SetEventPref(_eventPrefItemOff, _eventPrefPanelOff, eEventPrefType::QuestBtn);
    SRLog::Assert(static_cast<bool>(_eventPrefItemOff), "UIQuestButton: no event art for the inactive face");
    if (_eventPrefItemOff) {
        if (const auto image = _eventPrefItemOff->GetComponentInChildren<Image>(Search::All)) {
            image->SetColor(GreyedOut);
        }
    }
}

void UIQuestButton::OnEngineStateChanged(const CampEngineStageChangeEvent& event) {
    if (event.campState != eEngineState::SUSPEND) return;
    _latestChangedQuestBehaviour = {};
    // The next tap adds 1 to this, so -1 means starting again at the most urgent statue.
    _latestSelectedIndex = -1;
}

void UIQuestButton::OnSelected(const CampEngineSelectEvent& event) {
    // An event that carries none of the three, such as a plain deselection, keeps the place, and
    // the next tap goes on from there. The highlight goes in either case.
    if (event.campObj || event.floatingObj || event.creature) {
        _latestChangedQuestBehaviour = {};
        _latestSelectedIndex = -1;
    }
    HideSelectedHighlight();
}

void UIQuestButton::HideSelectedHighlight() {
    if (_latestSelectedQuestBehaviour) _latestSelectedQuestBehaviour->HideForgottenStatueSelectedHighlight();
}

void UIQuestButton::OnClick() {
    if (!CampEngine::IsConstructed()) return;
    const eEngineState state = CampEngine::EngineState();
    // The button works in these two states only; in others a tap does nothing, apart from the
    // message while a look holds the camera.
    if (state != eEngineState::IDLE && state != eEngineState::NAVIGATE) {
        // A look of the game's has the board: the view is on its way elsewhere, and the tap would seem lost.
        if (CampEngine::Mod_CameraMgr().IsBoardHeldByALook()) {
            ToastMessage::ShowScreenMessage(BoardTouch::ViewMovedText);
        }
        return;
    }

    const auto sorted = GetQuestBehaviourSortedList();
    if (sorted.empty()) {
        _btnOffAnimator->SetEnabled(true);
        _btnOffAnimator->Play(QuestOff);
        AppEventManager::Instance().SendQuestStatueButtonAppEvent("No Quest");
        return;
    }
    // With three statues the taps give 0, 1, 2 and then 0 again. The bound is taken from the
    // current list, so a place of 4 kept from a longer list also goes back to 0 when only two are
    // left. The index is a place in this tap's order and not tied to a statue.
    int index = std::max(_latestSelectedIndex + 1, 0);
    if (index >= static_cast<int>(sorted.size())) index = 0;
    _latestSelectedIndex = index;
    const Handle<CampObjectBase>& statue = sorted[index];

    // Must run before _latestSelectedQuestBehaviour moves on to the new statue, or the old one
    // would keep its highlight.
    HideSelectedHighlight();
    CampEngine::DeselectCurrentObject();
    CampEngine::DeselectCurrentCreature();
    CampEngine::DeselectCurrentFloatingObject();
    CampEngine::SelectObject_QuestOnly(*statue);
    if (const CampCell* cell = statue->Campcell()) {
        const Vec3 place = cell->DisplayPos();
        CampEngine::Mod_CameraMgr().SetTweenMoveMainCamera(CameraSeconds, place.x, place.y);
    }
    _latestSelectedQuestBehaviour = statue;
    statue->ShowForgottenStatueSelectedHighlight();
    // The note counts from 1: index 0 of three statues reads as 1 of 3.
    ShowVisitNote(index + 1, static_cast<int>(sorted.size()));
    AppEventManager::Instance().SendQuestStatueButtonAppEvent(_hasCompleteQuest ? "Quest Completed" : "Normal");
}
