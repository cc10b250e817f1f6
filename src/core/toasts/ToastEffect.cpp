#include "core/toasts/ToastEffect.h"

#include <algorithm>

#include "core/language/LocalizationText.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(ToastEffect);

namespace {

constexpr float ShowingSeconds = 2;
constexpr float WidestText = 900;
/// What the plate adds to its text's width.
constexpr float Padding = 150;

}  // namespace

void ToastEffect::Bind() {
    _animator = Require<Animator>();
    _text = Require<LocalizationText>("label");
}

void ToastEffect::Ignite() {
    _timer = ShowingSeconds;
}

void ToastEffect::SetText(int localizationId) {
    _text->SetStringID(localizationId);
    Reveal();
}

void ToastEffect::SetText(std::string text) {
    _text->SetStringID(0);
    _text->SetText(std::move(text));
    Reveal();
}

void ToastEffect::Reveal() {
    Widget::Of(Object()).SetWidth(std::min(_text->WidthOf(_text->Text()), WidestText) + Padding);
    Object().SetActive(true);
    _isDone = false;
}

void ToastEffect::UpdateMe(float deltaTime) {
    if (_isDone) return;
    _timer -= deltaTime;
    if (_timer > 0) return;
    _isDone = true;
    Object().SetActive(false);
}
