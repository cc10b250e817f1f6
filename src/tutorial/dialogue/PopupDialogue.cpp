#include "tutorial/dialogue/PopupDialogue.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "base/text/Text.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/lobby/HudServices.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/controls/Control.h"
#include "ui/popups/PopupFit.h"

using Quillmara::UI::Dialogue::PopupDialogue;
REGISTER_COMPONENT(PopupDialogue);

namespace Quillmara::UI::Dialogue {

namespace {

constexpr Color DimColor{0x23 / 255.f, 0x19 / 255.f, 0x38 / 255.f, 230 / 255.f};
/// "Tap the green arrow to hear the rest."
constexpr int ReadOnText = 510991;
/// "That opens once this talk is over."
constexpr int OpensAfterTalkText = 510998;
/// "The talk opened just as you tapped: tap again once it closes."
constexpr int TapTakenAsItOpenedText = 511540;
/// "The talk opened just as you tapped: read it, then tap the green arrow to go on."
constexpr int TapTakenReadOnText = 512085;
/// "Escape closes a talk on its last page. Until then, tap the green arrow to read on."
constexpr int BackKeyOnLastPageText = 512083;
/// "Tap OK to close this talk and play on."
constexpr int CloseWithOkText = 512043;
/// "The talk covers the buttons for now: tap the green arrow to read on."
constexpr int ButtonCoveredReadOnText = 512086;
/// "The talk covers the buttons for now: tap OK to close it."
constexpr int ButtonCoveredCloseText = 512087;
/// "Quests is hidden while a talk shows: tap the green arrow to read on."
constexpr int QuestsHiddenReadOnText = 512113;
/// "Quests is hidden while a talk shows: tap OK to close it."
constexpr int QuestsHiddenCloseText = 512114;
/// Where such words stand, in interface units below the screen's top: above the panel, under the top bars.
constexpr float ReadOnTextBelowTop = 120;

/// Words that tell how the talk goes on name the green arrow before its last page and OK on it: each with the one
/// that says the same about the other button.
struct ButtonWords {
    int readOn;
    int close;
};
constexpr std::array ButtonWordPairs{
    ButtonWords{ReadOnText, CloseWithOkText},
    ButtonWords{TapTakenReadOnText, CloseWithOkText},
    ButtonWords{BackKeyOnLastPageText, CloseWithOkText},
    ButtonWords{ButtonCoveredReadOnText, ButtonCoveredCloseText},
    ButtonWords{QuestsHiddenReadOnText, QuestsHiddenCloseText},
};

void ShowDescriptionBar(bool isShown) {
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get()) panes->ShowDescriptionBar(isShown);
}

}  // namespace

void PopupDialogue::Bind() {
    _window = Require("window");
    _ribbon = Require("window/ribbon");
    _figures = Require("window/figures");
    _previousButton = BindButton("previous", &PopupDialogue::OnClickPreviousButton);
    _nextButton = BindButton("next", &PopupDialogue::OnClickNextButton);
    _checkButton = BindButton("check", &PopupDialogue::OnClickCheckButton);
    _stateText = Require<Label>("state");
    _blocker = Require<Image>("dim");
    _group = Require<FadeGroup>();
    _titleText = Require<Label>("title");
    _descriptionText = Require<Label>("description");
    _typeText = Require<Label>("type");
    for (const DialogueType type : EnumValues<DialogueType>()) {
        if (const auto icon = Optional("icons/" + EnumName(type))) _iconDict[type] = icon;
        if (const auto figure = Optional<Animator>("figures/" + EnumName(type))) _creatureDict[type] = figure;
    }
    _currentIndex.Subscribe(this, [this](int) { UpdateDialogue(); });
}

float PopupDialogue::PanelReach() {
    // In a narrow screen the whole dialogue is drawn smaller: measured after that fit, and at its scale.
    FitPopupToScreen(Object());
    Widget& whole = Widget::Of(Object());
    whole.RebuildLayout();
    // The window is measured unscaled: its motion scales it only while it opens and closes.
    const float windowY = _window->LocalPosition().y;
    float top = windowY + Widget::Of(*_window).LocalRect().max.y;
    for (const Handle<SceneObject>& part : {_ribbon, _figures}) {
        top = std::max(top, windowY + part->LocalPosition().y + Widget::Of(*part).LocalRect().max.y);
    }
    return (top - whole.LocalRect().min.y) * Object().LocalScale().y;
}

void PopupDialogue::Show() {
    AbstractPopup::Show();
    ShowDescriptionBar(false);
    _openedAt = Time::RealNow();
    // An open menu under the talk would take the first tap after it only to fold shut.
    if (HudServices* const hud = ServiceSlot<HudServices>::Get()) hud->ShutMenu();
    // A press held on the HUD as it shows lifts over the talk.
    TakeBackHudPress();
    // Opening amid the player's taps or pans on the board, it lets the next one through to what it covers, and gives
    // the board back for that moment; it takes the board again once the finger has lifted. In a pause of them, the
    // press that begins in its first moment is not the dim's, while the board stays held. A HUD button under it never
    // takes such a press (see `RefusePressAsItOpens`).
    const bool isAmidPlay = std::exchange(_letsFirstTapsThrough, false);
    if (!IsOpeningAmidTaps()) {
        _isHudMomentOn = true;
        _blocker->SetBlocksHits(false);
        if (!isAmidPlay) return;
        // Amid play, the press around its panel in that moment reaches the board too, where it was aimed before the
        // talk showed; the panel still takes its own.
        _holdsToTake = 1;
        CampEngine::SetStateUnsuspended();
        return;
    }
    _holdsToTake = 1;
    _group->SetBlocksHits(false);
    CampEngine::SetStateUnsuspended();
}

void PopupDialogue::Hide() {
    ShowDescriptionBar(true);
    AbstractPopup::Hide();
}

void PopupDialogue::OnHide() {
    // Its holds are given up as it hides: they are taken first, if the first moment is still on.
    TakeTheTaps();
    // Words about its arrow and its OK button go with it: left up, they would ask for a button no longer there.
    for (const auto& [readOn, close] : ButtonWordPairs) {
        ToastMessage::PutAway(readOn);
        ToastMessage::PutAway(close);
    }
    AbstractPopup::OnHide();
}

bool PopupDialogue::IsOpeningAmidTaps() {
    if (!CampEngine::IsInited()) return false;
    const ModuleCameraManager& camera = CampEngine::Mod_CameraMgr();
    return camera.HasTouchedTheBoardWithin(TapsGoOnSeconds) || camera.HasTouchedTheHudWithin(TapsGoOnSeconds);
}

void PopupDialogue::HoldBoardAsItTakesTaps() {
    if (_holdsToTake > 0) {
        ++_holdsToTake;
    } else {
        CampEngine::SetStateSuspend();
    }
}

void PopupDialogue::TellOfATapTakenAsItOpened(double open) {
    if (!Input::PointerDown()) return;
    // A press let through to the board lands there, and one on a button, the HUD's or its own, is that button's.
    if (!CampEngine::IsInited() || WidgetSystem::Current().Pressed()) return;
    if (open <= TapTakenWordSeconds) {
        if (CampEngine::EngineState() == eEngineState::SUSPEND || IsUnderThePointer())
            return ShowWord(TapTakenAsItOpenedText);
        // A press let through lands on the board, where it may find nothing to do. Where the panel comes to rest the
        // player sees the talk under their finger a moment later, and would find the tap gone without a word: it is
        // told what the talk asks of it now.
        if (IsWhereThePanelRests()) ShowWord(TapTakenReadOnText);
        return;
    }
    // Later, a press on the dim or on the panel away from its buttons was aimed at what lies under it, by a player
    // tapping on: the talk would take it without a word. It is told how the talk goes on, though not for every tap of
    // a run.
    if (!IsOnTheDim() && !IsUnderThePointer()) return;
    const double now = Time::RealNow();
    if (now - _dimWordAt < DimWordEverySeconds) return;
    _dimWordAt = now;
    const bool isLastPage = _data && CurrentIndex() + 1 >= static_cast<int>(_data->size());
    // A press over a button of the screen that the talk covers, or where the Quests button stood before the talk put
    // it away, was meant for that button: the player is told where it is and how the talk goes on. What comes after
    // the talk may keep the buttons away for longer, so the words promise nothing of them.
    if (IsOverAButtonUnderIt()) {
        return ShowWordToRead(isLastPage ? ButtonCoveredCloseText : ButtonCoveredReadOnText);
    }
    if (IsWhereTheQuestButtonStood()) {
        return ShowWordToRead(isLastPage ? QuestsHiddenCloseText : QuestsHiddenReadOnText);
    }
    ShowWordToRead(isLastPage ? CloseWithOkText : ReadOnText);
}

bool PopupDialogue::IsGrowingIn() const {
    return !IsHide() && Time::RealNow() - _openedAt < GrowsInSeconds;
}

bool PopupDialogue::RefusePressAsItOpens(double open) {
    WidgetSystem& widgets = WidgetSystem::Current();
    const Handle<Control> pressed = widgets.Pressed();
    if (!pressed) return false;
    if (pressed->Object().IsWithin(Object())) {
        // Its buttons grow into place under a finger that was aimed before they stood there: a page turned by such a
        // press is a page the player never saw.
        if (!Input::PointerDown() || open >= GrowsInSeconds) return false;
        widgets.ForgetPress();
        ShowWord(TapTakenReadOnText);
        return true;
    }
    if (!LetsHudTapsThrough()) return false;
    return TakeBackHudPress();
}

bool PopupDialogue::TakeBackHudPress() {
    WidgetSystem& widgets = WidgetSystem::Current();
    const Handle<Control> pressed = widgets.Pressed();
    if (!pressed || pressed->Object().IsWithin(Object())) return false;
    // A control that stands on the board, such as a padlock, is the board's, where a tap on its way still lands.
    const Handle<Canvas> canvas = pressed->Object().GetComponentInParents<Canvas>();
    if (!canvas || !canvas->IsInScreenSpace()) return false;
    // A HUD button that the press reached would answer under the talk, a menu folding out or a window waiting behind
    // it, and the player would see it only once the talk has closed, as if the tap came late.
    widgets.ForgetPress();
    ShowWord(TapTakenAsItOpenedText);
    return true;
}

bool PopupDialogue::IsWhereThePanelRests() const {
    // The panel grows into place as it opens, about its own origin: where it rests is its laid-out rect at full size.
    const Handle<Canvas> canvas = Object().GetComponentInParents<Canvas>();
    const Handle<SceneObject> holder = _window->Parent();
    const std::optional<Vec2> point = canvas ? canvas->FromScreen(Input::PointerPosition()) : std::nullopt;
    if (!point || !holder) return false;
    const Vec2 inHolder = holder->LocalToWorld().Inverse().Apply(*point);
    return Widget::Of(*_window).LocalRect().Contains(inHolder - Vec2(_window->LocalPosition()));
}

bool PopupDialogue::IsOnTheDim() const {
    return WidgetSystem::Current().HitTest(Input::PointerPosition()).Get() == &_blocker->Object();
}

bool PopupDialogue::IsOverAButtonUnderIt() const {
    // The talk takes every press that lands on it: what it covers there is looked up in the canvases under its own.
    const Vec2 pointer = Input::PointerPosition();
    for (Canvas* canvas : WidgetSystem::Current().CanvasesFromTop()) {
        const std::optional<Vec2> point = canvas->FromScreen(pointer);
        SceneObject* const hit = point ? WidgetTree::HitTest(canvas->Object(), *point) : nullptr;
        if (!hit || hit->IsWithin(Object())) continue;
        // A control that stands on the board, such as a padlock, is part of the land that the talk holds.
        return canvas->IsInScreenSpace() && hit->GetComponentInParents<Control>();
    }
    return false;
}

bool PopupDialogue::IsWhereTheQuestButtonStood() const {
    const SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get();
    return panes && panes->IsWhereThePutAwayQuestButtonStood(Input::PointerPosition());
}

void PopupDialogue::Update() {
    const double open = Time::RealNow() - _openedAt;
    // It takes a press on the held board, or on its panel where that came up under the finger, in its first moments:
    // the player aimed it before the talk showed, and would find the board not answering.
    if (!IsHide() && !RefusePressAsItOpens(open)) TellOfATapTakenAsItOpened(open);
    if (_holdsToTake == 0 && !_isHudMomentOn) return;
    if (IsDraggingUnderItsFirstMoment()) {
        TakeTheTaps();
        return ShowWord(TapTakenAsItOpenedText);
    }
    if (open < LetThroughSeconds) return;
    if (_isHudMomentOn) {
        // The HUD's widgets follow the finger themselves: a press let through holds the moment until it lifts.
        if (open < LongestLetThroughSeconds && (Input::PointerHeld() || Input::PointerUp())) return;
        return TakeTheTaps();
    }
    // A tap let through lands before the board is held, and so does the second tap of a double tap.
    const ModuleCameraManager& camera = CampEngine::Mod_CameraMgr();
    if (open < LongestLetThroughSeconds ? camera.IsFingerOnBoard() || camera.IsFingerOnHud() : Input::PointerHeld()) {
        return;
    }
    TakeTheTaps();
}

bool PopupDialogue::IsDraggingUnderItsFirstMoment() const {
    // Opened in a pause, it gives the board back for a tap already on its way. A press that sets a thing or a
    // creature moving is a drag begun as it showed: dropped under the dim, its merge or its work would be hidden
    // until the talk closes. The board is taken at once, the thing goes back, and the press is told why.
    if (!_isHudMomentOn || _holdsToTake == 0 || !CampEngine::IsInited()) return false;
    const eEngineState state = CampEngine::EngineState();
    return state == eEngineState::HOVERINGOBJECT || state == eEngineState::HOVERINGCREATURE;
}

void PopupDialogue::TakeTheTaps() {
    if (std::exchange(_isHudMomentOn, false)) _blocker->SetBlocksHits(true);
    if (_holdsToTake == 0) return;
    _group->SetBlocksHits(true);
    for (; _holdsToTake > 0; --_holdsToTake) CampEngine::SetStateSuspend();
}

void PopupDialogue::AndroidBackButton() {
    if (!_data) return;
    if (CurrentIndex() + 1 == static_cast<int>(_data->size())) return OnClickCheckButton();
    // Before the last page the key cannot end the conversation; one that seemed to do nothing, or only to ask for the
    // arrow, would leave the player guessing when it will.
    ShowWordToRead(BackKeyOnLastPageText);
}

void PopupDialogue::OnTapQueuedBehind() {
    ShowWord(OpensAfterTalkText);
}

void PopupDialogue::ShowWord(int stringId) {
    const float scale = Canvas::ScreenScale();
    const Vec2 pixels = Canvas::ScreenSize() * scale;
    ToastMessage::ShowToastMessage(stringId, Vec3(pixels.x / 2, pixels.y - ReadOnTextBelowTop * scale, 0), true);
}

void PopupDialogue::ShowWordToRead(int stringId) {
    // A player tapping on looks up from the land only later to find out why the taps do nothing; the word waits for
    // that look.
    const float scale = Canvas::ScreenScale();
    const Vec2 pixels = Canvas::ScreenSize() * scale;
    ToastMessage::ShowWordsToRead(stringId, Vec2(pixels.x / 2, pixels.y - ReadOnTextBelowTop * scale));
}

void PopupDialogue::SetDialogue(const std::vector<DialogueData>& data, Callback<> onComplete, bool isDimmed) {
    _data = &data;
    _isPlaying = true;
    _currentIndex.SetValueAndForceNotify(0);
    _onComplete = std::move(onComplete);
    if (!data.empty()) {
        _currentType = data.front().Type;
        _currentIconType = data.front().IconType;
        _currentCreatureType = data.front().CreatureType;
    }
    SetDim(isDimmed);
}

void PopupDialogue::SetDim(bool isDimmed) {
    _blocker->SetColor(isDimmed ? DimColor : Color{0, 0, 0, 0});
}

void PopupDialogue::UpdateDialogue() {
    const int index = CurrentIndex();
    if (!_data || index < 0 || index >= static_cast<int>(_data->size())) return;
    const DialogueData& page = (*_data)[index];
    const int count = static_cast<int>(_data->size());

    _titleText->SetText(Utils::GetLocalString(page.TitleId));
    _descriptionText->SetText(Utils::GetLocalString(page.DescriptionId));
    _stateText->SetText(fmt::format("{}/{}", index + 1, count));
    _typeText->SetText(Utils::GetLocalString(page.TypeId));
    SetIcon(page.IconType);
    SetAnimation(page);

    _previousButton->Object().SetActive(index > 0);
    _nextButton->Object().SetActive(index < count - 1);
    _checkButton->Object().SetActive(index + 1 == count);
    NameTheButtonThatShows(index + 1 == count);
}

void PopupDialogue::NameTheButtonThatShows(bool isLastPage) {
    // Words still up from an earlier page may name a button that this page no longer shows: they give way to the
    // same words about the button that is there.
    for (const auto& [readOn, close] : ButtonWordPairs) {
        const int stale = isLastPage ? readOn : close;
        if (!ToastMessage::IsStillReading(stale)) continue;
        ToastMessage::PutAway(stale);
        // Back from the last page, the first pair of OK's words names the arrow in the plainest way.
        return ShowWordToRead(isLastPage ? close : readOn);
    }
}

void PopupDialogue::SetIcon(DialogueType type) {
    _currentIconType = type;
    for (const auto& [key, icon] : _iconDict) icon->SetActive(key == type);
    if (!_iconDict.contains(type)) SRLog::LogErrorFormat("[Dioalogue Popup] Not Set Icon {}", type);
}

void PopupDialogue::SetAnimation(const DialogueData& data) {
    _currentCreatureType = data.CreatureType;
    for (const auto& [key, figure] : _creatureDict) {
        const bool isShown = key == data.CreatureType;
        figure->Object().SetActive(isShown);
        if (isShown) figure->SetBool("idle", data.IsShowAnimation);
    }
}

void PopupDialogue::OnClickPreviousButton() {
    if (_data && !_data->empty()) _currentIndex.SetValue(CurrentIndex() - 1);
}

void PopupDialogue::OnClickNextButton() {
    if (_data && !_data->empty()) _currentIndex.SetValue(CurrentIndex() + 1);
}

void PopupDialogue::OnClickCheckButton() {
    // What the conversation ends gives up the holds it was to take.
    TakeTheTaps();
    _isPlaying = false;
    std::exchange(_onComplete, {})();
    // A completion that started the next conversation has handed it to this very popup, which stays up for it.
    if (!_isPlaying) Hide();
}

}  // namespace Quillmara::UI::Dialogue
