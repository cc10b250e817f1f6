#include "core/toasts/ToastEffect.h"

#include <algorithm>

#include "core/language/LocalizationText.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Canvas.h"

REGISTER_COMPONENT(ToastEffect);

namespace {

constexpr float ShowingSeconds = 2;
constexpr float WidestText = 900;
/// What the plate adds to its text's width and height.
constexpr float Padding = 150;
constexpr float VerticalPadding = 20;
/// A plate no taller than this stays a notice: a longer text shrinks to keep within it.
constexpr float TallestPlate = 220;
/// Halvings of the width in search of lines of a like length.
constexpr int BalancingSteps = 8;
/// The room kept between the plate and each side of a narrow window.
constexpr float WindowMargin = 16;

}  // namespace

void ToastEffect::Bind() {
    _animator = Require<Animator>();
    _text = Require<LocalizationText>("label");
    _leastHeight = Widget::Of(Object()).Size().y;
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
    // In a window narrower than the widest plate the text wraps sooner, so that the plate stays whole on the screen,
    // and the plate grows taller for the lines that this gives, so that the text keeps its size.
    const float widest = std::min(WidestText, Canvas::ScreenSize().x - Padding - 2 * WindowMargin);
    const float tallest = _text->FullSizeWithin(widest).y;
    // Lines of a like length read better than full ones over a last word alone: the narrowest width that keeps to as
    // few lines, found to within a few units.
    float narrowest = widest;
    float tooNarrow = 0;
    for (int step = 0; step < BalancingSteps; ++step) {
        const float width = (narrowest + tooNarrow) / 2;
        if (_text->FullSizeWithin(width).y <= tallest) {
            narrowest = width;
        } else {
            tooNarrow = width;
        }
    }
    const Vec2 text = _text->FullSizeWithin(narrowest);
    Widget::Of(Object()).SetSize(
        {std::min(text.x, widest) + Padding, std::clamp(text.y + VerticalPadding, _leastHeight, TallestPlate)});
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
