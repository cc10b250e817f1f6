/*
 * Switches toggles so that turning one on turns off the others in its group. A click or SetOn goes
 * through Switch, which puts each affected toggle into its new state before SetOn emits a signal,
 * so listeners see the group settled. Configure and CopyState only store the flag; Bind finds the
 * parts and shows it.
 */
#include "engine/widgets/controls/Toggle.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::SetOn(bool on) {
    // A listener may destroy a toggle later in the list, so each handle is tested just before its
    // signal.
    for (const Handle<Toggle>& toggle : Switch(on)) {
        if (toggle) toggle->OnValueChanged.Emit(toggle->_isOn);
    }
}

void Toggle::SetOnSilently(bool on) {
    Switch(on);
}

void Toggle::Act() {
    const Handle<ToggleGroup> group = Object().GetComponentInParents<ToggleGroup>();
    // Only a click is held to AllowsNone; SetOn(false) can leave a group with none on.
    if (!_isOn || !group || group->AllowsNone()) SetOn(!_isOn);
}

std::vector<Handle<Toggle>> Toggle::Switch(bool on) {
    if (on == _isOn) return {};
    std::vector<Handle<Toggle>> changed;
    if (const Handle<ToggleGroup> group = on ? Object().GetComponentInParents<ToggleGroup>() : nullptr) {
        changed = group->Toggles();
        // This toggle is still off here, so it is not among those kept and enters the list once,
        // at the end.
        std::erase_if(changed, [](const Handle<Toggle>& other) { return !other->_isOn; });
        for (const Handle<Toggle>& other : changed) other->Show(false);
    }
    Show(on);
    changed.emplace_back(this);
    return changed;
}

void Toggle::Show(bool on) {
    _isOn = on;
    if (_onPart) _onPart->SetActive(on);
    if (_offPart) _offPart->SetActive(!on);
}

void Toggle::Configure(const Properties& properties) {
    Button::Configure(properties);
    properties.Read("isOn", _isOn);
}

void Toggle::CopyState(const Component& original) {
    Button::CopyState(original);
    _isOn = static_cast<const Toggle&>(original)._isOn;
}

void Toggle::Bind() {
    Button::Bind();
    _onPart = Optional("on");
    _offPart = Optional("off");
    Show(_isOn);
}

void Toggle::OnRecycle() {
    Button::OnRecycle();
    OnValueChanged.Clear();
}

std::vector<Handle<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Handle<Toggle>> toggles = Object().GetComponentsInChildren<Toggle>(Search::All);
    // The search also reaches the toggles of groups nested below, which belong to their own
    // nearest group.
    std::erase_if(toggles, [this](const Handle<Toggle>& toggle) {
        return toggle->Object().GetComponentInParents<ToggleGroup>().Get() != this;
    });
    return toggles;
}

// Gives the first one found if several were configured as on, and null if none is.
Handle<Toggle> ToggleGroup::Chosen() const {
    for (const Handle<Toggle>& toggle : Toggles()) {
        if (toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::Configure(const Properties& properties) {
    WidgetComponent::Configure(properties);
    properties.Read("allowNone", _allowsNone);
}
