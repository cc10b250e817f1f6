/*
 * Shows the text of an ID in a creature's bubble and fits the plate to it; Bind must have found
 * both parts before SetText uses them.
 */
#include "board/creatures/speech/SpeechBubbleEffect.h"

#include <algorithm>

#include "core/language/LocalizationText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Widget.h"

REGISTER_COMPONENT(SpeechBubbleEffect);

namespace {

constexpr float WidestLine = 420;
/// What the plate adds around its text.
constexpr float Padding = 40;

}  // namespace

void SpeechBubbleEffect::Bind() {
    _background = Require("bubble");
    _text = Require<LocalizationText>("label");
}

void SpeechBubbleEffect::SetText(int textID) {
    _text->SetStringID(textID);
    Widget& bubble = Widget::Of(*_background);
    // A text 300 wide gives a plate of 340; from 420 on it stays at 460.
    bubble.SetWidth(std::min(_text->WidthOf(_text->Text()), WidestLine) + Padding);
    bubble.RebuildLayout();
}
