/*
 * Runs a folding menu whose named IEventRedDot sources decide whether it may open, what its badge
 * counts and when a speech bubble announces something new. The visible sources are packed into a
 * bit mask, and a bit missing from the previous mask means a newly shown source. Bind finds the
 * parts and subscribes; the first enable starts a delayed check against the mask kept in the
 * PreferenceStore, and red-dot changes and EVENT_CHECK repeat the comparison. A change of the
 * toggle passes through OnToggleValueChanged, which may refuse to open.
 */
#include "ui/hud/UIEventToggle.h"

#include "base/Ambient.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/utils/DisplayTexts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Toggle.h"
#include "platform/PreferenceStore.h"
#include "ui/hud/EventButtonContract.h"
#include "ui/hud/EventSideButton.h"

REGISTER_COMPONENT(UIEventToggle);

namespace {

// Null for an empty handle, and for a component that does not implement the interface.
IEventRedDot* AsRedDot(const Handle<Component>& source) {
    return source ? dynamic_cast<IEventRedDot*>(source.Get()) : nullptr;
}

// Asks for the object's own flag alone, so a button still counts as visible while a parent, such
// as the folded menu, is inactive.
bool IsVisible(const Handle<Component>& source) {
    return source && source->Object().IsActiveSelf();
}

}  // namespace

void UIEventToggle::Configure(const Properties& properties) {
    properties.Read("enableIconRotation", _enableIconRotation);
    properties.Read("iconRotationOn", _iconRotationOn);
    properties.Read("iconRotationOff", _iconRotationOff);
    properties.Read("rotationDuration", _rotationDuration);
    properties.Read("rotationEase", _rotationEase);
    properties.Read("enableMenuTween", _enableMenuTween);
    properties.Read("tweenDuration", _tweenDuration);
    properties.Read("menuSizeOn", _menuSizeOn);
    properties.Read("menuSizeOff", _menuSizeOff);
    properties.Read("closeOnCampChange", _closeOnCampChange);
    properties.Read("hideAggregatedWhenOpen", _hideAggregatedWhenOpen);
    properties.Read("redDotSources", _redDotSources);
}

void UIEventToggle::Bind() {
    _toggle = Require<Toggle>("toggle");
    _toggleIcon = Optional("toggleIcon");
    _menu = Optional("menu");
    _blocker = Optional<Button>("blocker");
    _disableObject = Optional("disableObject");
    // The layout may give it beside the toggle: the buttons that the open menu lies over.
    if (const auto parent = Object().Parent(); !_disableObject && parent) {
        _disableObject = parent->FindDescendant("disableObject");
    }
    _aggregatedRedDot = Optional("aggregatedRedDot");
    _aggregatedRedDotText = Optional<Label>("aggregatedRedDot/count");
    _speechBubble = Optional("speechBubble");
    if (_speechBubble) {
        if (const auto label = _speechBubble->FindDescendant("label")) _speechBubbleText = label->GetComponent<Label>();
    }
    Wire();
}

void UIEventToggle::Wire() {
    _toggle->OnValueChanged.Add(this, &UIEventToggle::OnToggleValueChanged);
    if (_blocker) _blocker->OnClick.Add(this, [this] { SetIsOn(false, true); });
    if (_closeOnCampChange) EventManager::AddEventListener(this, &UIEventToggle::OnCampChanged);
    EventManager::AddSimpleEventListner(SimpleEventType::EVENT_CHECK, this, &UIEventToggle::OnEventCheck);

    // The order of the sources found here fixes their bits in the mask, which is also stored
    // between runs, so reordering the names changes what a stored mask means. A name that is not
    // found takes no bit: of A, B and C with B missing, C gets bit 1, not bit 2.
    for (const std::string& name : _redDotSources) {
        const auto object = Object().FindDescendant(name);
        if (!object) continue;
        Handle<Component> source;
        for (const auto& component : object->Components()) {
            // If several components on the object implement the interface, the last one is taken.
            if (dynamic_cast<IEventRedDot*>(component.get())) source = Handle<Component>(component.get());
        }
        if (!source) {
            SRLog::LogErrorFormat("[UIEventToggle] {} (SceneObject) does not implement IEventRedDot", object->Name());
            continue;
        }
        _redDots.push_back(source);
        IEventRedDot& redDot = *AsRedDot(source);
        redDot.OnRedDotChanged.Add(this, &UIEventToggle::RefreshAggregatedRedDot);
        redDot.OnRedDotChanged.Add(this, &UIEventToggle::OnActiveStateChanged);
    }
}

void UIEventToggle::OnEnable() {
    // The flag is never cleared, so hiding and showing the menu does not begin the check again.
    if (_startCheckBegun) return;
    _startCheckBegun = true;
    StartRoutine(StartCheck());
}

void UIEventToggle::OnDisable() {
    _rotateTweener.Kill();
    _menuSequence.Kill();
}

Routine UIEventToggle::StartCheck() {
    // The mask is read only after this wait, so buttons that show themselves in the meantime are
    // counted.
    co_await Seconds(1);
    co_await NextFrame();
    const int mask = ActiveMask();
    const int stored = Ambient<PreferenceStore>::Get().GetInt(PrefKey_LastActiveMask, 0);
    // Tested directly, because HasNewBit answers false until _eventCheckInitialized is set.
    // Nothing is written to the preferences here; OnActiveStateChanged does that.
    if ((mask & ~stored) != 0) ShowSpeechBubble(SpeechBubbleKey_NewEvent, SpeechBubbleDuration);
    // The stored mask, not this one: a button that is still new is announced once more by the next check.
    _prevActiveMask = stored;
    _eventCheckInitialized = true;
    RefreshAggregatedRedDot();
}

bool UIEventToggle::IsOn() const {
    return _toggle && _toggle->IsOn();
}

// With notify, the visuals follow through the toggle's OnValueChanged and OnToggleValueChanged.
// The silent way bypasses that handler, so it applies the visuals itself, and ToggleChanged is not
// emitted.
void UIEventToggle::SetIsOn(bool isOn, bool notify) {
    if (notify) {
        _toggle->SetOn(isOn);
        return;
    }
    _toggle->SetOnSilently(isOn);
    ApplyVisuals(isOn);
}

int UIEventToggle::ActiveMask() const {
    int mask = 0;
    // An int has 32 bits, so sources past the 32nd stay out of the mask, though they still count
    // for the badge and for AnyEventVisible.
    for (size_t i = 0; i < _redDots.size() && i < 32; ++i) {
        if (IsVisible(_redDots[i])) mask |= 1 << i;
    }
    return mask;
}

bool UIEventToggle::AnyEventVisible() const {
    if (std::ranges::any_of(_redDots, IsVisible)) return true;
    // Not every event button carries a red dot (the way into the event camp carries none), yet any one that shows in
    // the menu is an event to offer.
    if (!_menu) return false;
    // Walks up from the object to the menu and wants each step active. The menu's own flag is not
    // asked, so a folded menu does not hide its buttons from this test. Running out of parents
    // means the object is not in the menu.
    const auto isShownInMenu = [this](const SceneObject* object) {
        for (; object && object != _menu.Get(); object = object->Parent().Get()) {
            if (!object->IsActiveSelf()) return false;
        }
        return object != nullptr;
    };
    return std::ranges::any_of(_menu->GetComponentsInChildren<Component>(Search::All), [&](const auto& component) {
        return dynamic_cast<const IEventSideButton*>(component.Get()) && isShownInMenu(&component->Object());
    });
}

bool UIEventToggle::HasNewBit(int mask) const {
    // Before the first check there is no mask to compare with, and each visible button would look
    // new. Afterwards, with 3 (bits 0 and 1) before and 6 (bits 1 and 2) now, 6 & ~3 leaves 4: bit
    // 2 is new, and the loss of bit 0 does not matter.
    return _eventCheckInitialized && (mask & ~_prevActiveMask) != 0;
}

void UIEventToggle::OnActiveStateChanged() {
    const int mask = ActiveMask();
    // Must come before _prevActiveMask is overwritten, or nothing would ever be new.
    if (HasNewBit(mask)) ShowSpeechBubble(SpeechBubbleKey_NewEvent, SpeechBubbleDuration);
    _prevActiveMask = mask;
    _eventCheckInitialized = true;
    auto& preferences = Ambient<PreferenceStore>::Get();
    preferences.SetInt(PrefKey_LastActiveMask, mask);
    preferences.Flush();
}

void UIEventToggle::OnEventCheck() {
    try {
        const int mask = ActiveMask();
        if (HasNewBit(mask)) ShowSpeechBubble(SpeechBubbleKey_NewEvent, SpeechBubbleDuration);
        // Kept in memory only, unlike in OnActiveStateChanged, so the stored mask does not learn
        // of this change here.
        _prevActiveMask = mask;
        _eventCheckInitialized = true;
        RefreshAggregatedRedDot();
    } catch (const std::exception& error) {
        SRLog::LogErrorFormat("[UIEventToggle] OnEventCheck exception: {}", error.what());
    }
}

void UIEventToggle::OnCampChanged(const CampChangeEvent&) {
    SetIsOn(false, true);
}

void UIEventToggle::OnToggleValueChanged(bool isOn) {
    if (isOn && !AnyEventVisible()) {
        // Put back silently, so that the refusal does not come through this handler again;
        // ToggleChanged stays quiet too.
        _toggle->SetOnSilently(false);
        ShowSpeechBubble(SpeechBubbleKey_NoEvent, SpeechBubbleDuration);
        return;
    }
    ApplyVisuals(isOn);
    ToggleChanged.Emit(isOn);
    // Reads the toggle's state, which has changed by now, to hide the badge or bring it back.
    RefreshAggregatedRedDot();
    HideSpeechBubble();
}

void UIEventToggle::ApplyVisuals(bool isOn) {
    if (_disableObject) _disableObject->SetActive(!isOn);
    RotateIcon(isOn);
    TweenMenu(isOn);
}

void UIEventToggle::RotateIcon(bool isOn) {
    _rotateTweener.Kill();
    if (!_enableIconRotation || !_toggleIcon) return;
    _rotateTweener =
        Tweens::Rotate(*_toggleIcon, isOn ? _iconRotationOn : _iconRotationOff, _rotationDuration).Ease(_rotationEase);
}

void UIEventToggle::TweenMenu(bool isOn) {
    if (!_enableMenuTween || !_menu) return;
    _menuSequence.Kill();
    // Takes half the set duration: the default 0.2 resizes the menu in 0.1 seconds.
    _menuSequence = Tweens::Resize(Widget::Of(*_menu), isOn ? _menuSizeOn : _menuSizeOff, _tweenDuration * 0.5f);
    // Reached only when the menu is tweened; with the tween off or no menu, the blocker is left as
    // it is.
    if (_blocker) _blocker->Object().SetActive(isOn);
}

void UIEventToggle::ShowSpeechBubble(int stringKey, float autohideDuration) {
    if (!_speechBubble) return;
    if (_speechBubbleText) _speechBubbleText->SetText(Utils::GetLocalString(stringKey));
    _speechBubble->SetActive(true);
    // The timer of an earlier bubble would cut this one short: shown at 0 and again at 3 seconds,
    // a bubble of 4 seconds goes at 7, not at 4.
    _bubbleAutoHide.Kill();
    // With a duration of 0 or less, the bubble stays until HideSpeechBubble or a later timed one
    // ends it.
    if (autohideDuration <= 0) return;
    const auto hide = [this] {
        if (_speechBubble) _speechBubble->SetActive(false);
    };
    _bubbleAutoHide = Tweens::Pause(this, autohideDuration).OnComplete({this, hide});
}

void UIEventToggle::HideSpeechBubble() {
    _bubbleAutoHide.Kill();
    if (_speechBubble) _speechBubble->SetActive(false);
}

bool UIEventToggle::IsSpeechBubbleShown() const {
    return _speechBubble && _speechBubble->IsActiveSelf();
}

void UIEventToggle::RefreshAggregatedRedDot() {
    if (!_aggregatedRedDot) return;
    if (IsOn() && _hideAggregatedWhenOpen) {
        _aggregatedRedDot->SetActive(false);
        return;
    }
    // The folded buttons that show and carry a badge of their own.
    int count = 0;
    for (const Handle<Component>& source : _redDots) {
        // IsVisible comes first because it also rules out an empty handle, for which AsRedDot
        // would give null. Three visible buttons, two of them with a red dot, make the badge read
        // 2.
        if (IsVisible(source) && AsRedDot(source)->HasRedDot()) ++count;
    }
    _aggregatedRedDot->SetActive(count > 0);
    if (_aggregatedRedDotText) _aggregatedRedDotText->SetText(count > 0 ? std::to_string(count) : std::string());
}
