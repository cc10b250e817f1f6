/*
 * Ties each toggle to the explanation of the same index and closes either an explanation or the
 * whole popup on a background click. The toggle's change event leads to OnShowExplanation, which
 * records the state that OnClickBackground later reads. Show clears that state, so each opening
 * starts with everything closed.
 */
#include "ui/popups/weather/PopupWeather.h"

#include <fmt/format.h>

#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/controls/Toggle.h"

REGISTER_COMPONENT(PopupWeather);
REGISTER_COMPONENT(PopupWeatherCondition);

void PopupWeather::Bind() {
    _backgroundButton = BindButton("background", &PopupWeather::OnClickBackground);
    BindButton("close", &PopupWeather::Hide);
    for (int i = 0; i < Explanations; ++i) {
        _rewardToggleArr[i] = Require<Toggle>(fmt::format("toggle{}", i));
        _explanationArr[i] = Require<SceneObject>(fmt::format("explanation{}", i));
        // The index is captured by value; a reference to the loop variable would dangle once the
        // loop ends.
        _rewardToggleArr[i]->OnValueChanged.Add(this, [this, i](bool) { OnShowExplanation(i); });
    }
}

void PopupWeather::Show() {
    AbstractPopup::Show();
    for (int i = 0; i < Explanations; ++i) {
        _explanationArr[i]->SetActive(false);
        _rewardToggleArr[i]->SetOnSilently(false);
        _onList[i] = false;
    }
    _index = 0;
    _isOnExplanation = false;
}

void PopupWeather::Hide() {
    Global::SoundMgr().PlayTap();
    AbstractPopup::Hide();
}

void PopupWeather::OnShowExplanation(int index) {
    if (index < 0 || index >= Explanations) return;
    Global::SoundMgr().PlayTap();
    // `_index` and `_isOnExplanation` describe the toggle that changed last, whether it went on or
    // off.
    _index = index;
    const bool on = _rewardToggleArr[index]->IsOn();
    _onList[index] = on;
    _isOnExplanation = on;
    _explanationArr[index]->SetActive(on);
}

void PopupWeather::OnClickBackground() {
    if (_isOnExplanation) return DisableExplanation(_index);
    Hide();
}

void PopupWeather::DisableExplanation(int index) {
    Global::SoundMgr().PlayTap();
    // The explanation is not hidden here: that is left to the toggle's change event, which reaches
    // OnShowExplanation.
    _rewardToggleArr[index]->SetOn(false);
}

void PopupWeatherCondition::Bind() {
    BindButton("close", &PopupWeatherCondition::Hide);
    BindButton("confirm", &PopupWeatherCondition::Hide);
}

void PopupWeatherCondition::Hide() {
    Global::SoundMgr().PlayTap();
    AbstractPopup::Hide();
}
