/*
 * Turns a count of heals into a bar width and a text; `PlayClarifyAction` tweens `showinglife` and
 * redraws through `Refresh` at each step.
 */
#include "board/world/UILifeGauge.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"

REGISTER_COMPONENT(UILifeGauge);

namespace {

constexpr float CountSeconds = 0.1f;

}  // namespace

void UILifeGauge::Configure(const Properties& properties) {
    properties.Read("prefix", prefix);
}

void UILifeGauge::Bind() {
    _gaugebar = Require<Widget>("gaugebar");
    _text = Require<Label>("text");
}

void UILifeGauge::OnRecycle() {
    // The next cell subscribes afresh.
    COMPLETE.Clear();
    maxlife = currentlife = showinglife = 0;
}

void UILifeGauge::Refresh() {
    // No maximum gives width 0 instead of a division by zero, and a count past the maximum stops
    // at full width: 3 of 10 gives 3 * 211 / 10 = 63.
    const int width = maxlife == 0 ? 0 : std::min(showinglife * FullWidth / maxlife, FullWidth);
    _gaugebar->SetWidth(static_cast<float>(width));
    _text->SetText(prefix + std::to_string(showinglife) + "/" + std::to_string(maxlife));
}

void UILifeGauge::PlayClarifyAction(int targetlife) {
    // One tween at a time may write `showinglife`; the new one starts from the number now shown.
    _gaugeTween.Kill();
    _gaugeTween = Tweens::Value(this, showinglife, targetlife, CountSeconds, [this](int life) {
                      showinglife = life;
                      Refresh();
                  }).OnComplete({this, [this] { COMPLETE.Emit(); }});
}
