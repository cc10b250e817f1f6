#include "core/toasts/ToastEffect.h"

#include <algorithm>

#include "base/text/Utf8.h"
#include "core/language/LocalizationText.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/PointingTail.h"

REGISTER_COMPONENT(ToastEffect);

namespace {

constexpr float ShowingSeconds = 2;
/// A moment of its showing when it stands in full view, before it begins to go: a longer showing waits there.
constexpr float HoldingAt = 1.5f;
/// A reader's pace: the moment before they notice the text, words a second, and letters a second where the letters
/// are words or syllables of their own.
constexpr float NoticingSeconds = 1;
constexpr float WordsPerSecond = 3;
constexpr float LettersPerSecond = 5;
constexpr float WidestText = 900;
/// Words that hold an address, which no space breaks: on lines as long as a wide window allows they take two or three
/// rather than four or five, and find a place by the button pressed that hides none of the controls about it.
constexpr float WidestAddressText = 1300;
/// In a column, four lines of them take a plate about a third as wide as a low, wide window.
constexpr float ColumnAddressText = 680;
/// What the plate adds to its text's width and height.
constexpr float Padding = 150;
constexpr float VerticalPadding = 20;
/// A plate no taller than this stays a notice: a longer text shrinks to keep within it.
constexpr float TallestPlate = 220;
/// Halvings of the width in search of lines of a like length.
constexpr int BalancingSteps = 8;
/// The room kept between the plate and each side of a narrow window.
constexpr float WindowMargin = 16;

/// Chinese characters and Japanese kana: scripts that leave no space between words.
bool IsReadByTheLetter(char32_t letter) {
    return (letter >= 0x3040 && letter <= 0x30FF) || (letter >= 0x3400 && letter <= 0x4DBF) ||
           (letter >= 0x4E00 && letter <= 0x9FFF) || (letter >= 0xF900 && letter <= 0xFAFF);
}

}  // namespace

float ToastEffect::ReadingSeconds(std::string_view text) {
    int words = 0;
    int letters = 0;
    bool isInWord = false;
    for (const char32_t letter : Utf8::Decode(text)) {
        // The full-width stops and brackets of those scripts part words as a space does.
        const bool isSpace = letter == U' ' || letter == U'\n' || letter == U'\t' ||
                             (letter >= 0x3000 && letter <= 0x303F) || (letter >= 0xFF00 && letter <= 0xFF65);
        if (IsReadByTheLetter(letter)) {
            ++letters;
            isInWord = false;
        } else if (isSpace) {
            isInWord = false;
        } else if (!isInWord) {
            ++words;
            isInWord = true;
        }
    }
    return NoticingSeconds + static_cast<float>(words) / WordsPerSecond +
           static_cast<float>(letters) / LettersPerSecond;
}

void ToastEffect::Bind() {
    _animator = Require<Animator>();
    _text = Require<LocalizationText>("label");
    _tail = Require("tail");
    _tailBeyond = TailBeyond(*_tail);
    _leastHeight = Widget::Of(Object()).Size().y;
}

void ToastEffect::Ignite() {
    _timer = ShowingSeconds;
    _played = 0;
    _holdLeft = 0;
    _animator->SetEnabled(true);
}

void ToastEffect::IgniteForReading() {
    // The reading time is counted in full view: the fade at the end of its showing is no time to read in.
    const float inFullView = std::max(0.0f, HoldingAt - _played);
    _holdLeft = std::max(_holdLeft, ReadingSeconds(_text->Text()) - inFullView);
    _timer = std::max(0.0f, ShowingSeconds - _played) + _holdLeft;
}

void ToastEffect::PointTailAt(std::optional<Vec2> screenPoint) {
    ::PointTailAt(*_tail, Object(), screenPoint, _tailBeyond);
}

std::optional<Rect> ToastEffect::TailRect() const {
    if (!_tail->IsActive()) return std::nullopt;
    return Widget::Of(*_tail).WorldRect();
}

bool ToastEffect::IsBeforeItsFade() const {
    return !_isDone && (_holdLeft > 0 || _played < HoldingAt);
}

int ToastEffect::StringID() const {
    return _text->StringID();
}

// In a window narrower than the widest plate the text wraps sooner, so that the plate stays whole on the screen, and
// the plate grows taller for the lines that this gives, so that the text keeps its size.

void ToastEffect::SetText(int localizationId, float widest) {
    _text->SetStringID(localizationId);
    Reveal(widest, std::min(WidestText, Canvas::ScreenSize().x - Padding - 2 * WindowMargin));
}

void ToastEffect::SetText(std::string text, float widest) {
    _text->SetStringID(0);
    _text->SetText(std::move(text));
    Reveal(widest, std::min(WidestText, Canvas::ScreenSize().x - Padding - 2 * WindowMargin));
}

void ToastEffect::SetTextWithAddress(std::string text, float scale, AddressLines lines) {
    _text->SetStringID(0);
    _text->SetText(std::move(text));
    // Shown smaller, the plate has the room of a wider window.
    const float room = (Canvas::ScreenSize().x - 2 * WindowMargin) / scale - Padding;
    switch (lines) {
        case AddressLines::Long: return Reveal(0, std::min(WidestAddressText, room));
        case AddressLines::AcrossTheWindow: return Reveal(0, room);
        case AddressLines::Column: return Reveal(0, std::min(ColumnAddressText, room));
    }
}

void ToastEffect::Reveal(float widestPlate, float widestText) {
    float widest = widestText;
    if (widestPlate > 0) widest = std::min(widest, widestPlate - Padding);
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
    // A longer showing stops its animation in full view for the time it adds.
    if (_holdLeft > 0 && _played >= HoldingAt) {
        _holdLeft -= deltaTime;
        _animator->SetEnabled(_holdLeft <= 0);
    } else {
        _played += deltaTime;
    }
    _timer -= deltaTime;
    if (_timer > 0) return;
    End();
}

void ToastEffect::End() {
    _isDone = true;
    Object().SetActive(false);
}
