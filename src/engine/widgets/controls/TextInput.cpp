/*
 * Edits a single line held as decoded characters, so that the caret index counts characters and
 * not bytes. A press starts editing and places the caret; while editing lasts, Update feeds in
 * typed text and then the editing keys. Show carries the text, the caret and the sideways scroll
 * over to the widgets, so it has to follow a change to the text or the caret index.
 */
#include "engine/widgets/controls/TextInput.h"

#include <algorithm>
#include <cmath>

#include "base/text/Utf8.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSystem.h"

REGISTER_COMPONENT(TextInput);

namespace {

constexpr float CaretWidth = 2;
constexpr double BlinkSeconds = 1;

bool IsControlCharacter(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

}  // namespace

std::string TextInput::Text() const {
    return Utf8::Encode(_text);
}

void TextInput::SetText(std::string_view text) {
    // The caret ends up after the inserted text, and the signal compares what Insert has let
    // through: "abcde" with a limit of 3 leaves "abc" and the caret at 3.
    const std::u32string before = std::exchange(_text, {});
    _caretIndex = 0;
    Insert(text);
    Show();
    if (_text != before) OnValueChanged.Emit(Text());
}

void TextInput::BeginEditing() {
    if (_isEditing || !IsUsable()) return;
    WidgetSystem::Current().Select(this);
    _isEditing = true;
    Input::SetEditingText(true);
    if (!_caret) {
        _caret = _label->Object().CreateChild("caret").AddComponent<Image>();
        _caret->GetWidget().SetAnchors(Anchor::Left);
    }
    _caret->SetPlainColor(_label->GetColor());
    _caret->GetWidget().SetSize({CaretWidth, _label->FontSize()});
    Show();
}

void TextInput::EndEditing() {
    if (!_isEditing) return;
    StopEditing();
    OnEndEdit.Emit(Text());
}

void TextInput::StopEditing() {
    // An idle field returns here, so disabling it does not switch off the shared editing flag
    // while another field is in use.
    if (!std::exchange(_isEditing, false)) return;
    Input::SetEditingText(false);
    Show();
}

void TextInput::HandlePress() {
    BeginEditing();
    const float x = ToLocal(Input::PointerPosition(), _label->Object()).x - _label->GetWidget().LocalRect().min.x;
    // The caret goes past each character whose middle lies left of the pointer. With characters 10
    // wide and x at 17, the middles 5 and 15 are passed but 25 is not, so the index is 2.
    _caretIndex = 0;
    while (_caretIndex < _text.size() && (WidthUpTo(_caretIndex) + WidthUpTo(_caretIndex + 1)) / 2 < x) ++_caretIndex;
    Show();
}

void TextInput::Update() {
    if (!_isEditing) return;
    if (!IsUsable()) return EndEditing();

    const std::u32string before = _text;
    const size_t caretBefore = _caretIndex;
    Insert(Input::TypedText());
    ApplyKeys();
    if (_text != before || _caretIndex != caretBefore) Show();
    // Visible for the first half of each blink counted from the last Show, so the caret stays lit
    // just after an edit.
    _caret->SetEnabled(std::fmod(Time::RealNow() - _lastEditTime, BlinkSeconds) < BlinkSeconds / 2);

    if (_text != before) OnValueChanged.Emit(Text());
    if (Input::KeyDown(Key::Return)) EndEditing();
}

void TextInput::Insert(std::string_view text) {
    for (const char32_t character : Utf8::Decode(text)) {
        const bool isFull = _maxLength > 0 && std::ssize(_text) >= _maxLength;
        if (!isFull && !IsControlCharacter(character)) _text.insert(_caretIndex++, 1, character);
    }
}

void TextInput::ApplyKeys() {
    if (Input::KeyTyped(Key::Backspace) && _caretIndex > 0) _text.erase(--_caretIndex, 1);
    // Needs no guard at the end of the text, where erase removes nothing.
    if (Input::KeyTyped(Key::Delete)) _text.erase(_caretIndex, 1);
    if (Input::KeyTyped(Key::Left) && _caretIndex > 0) --_caretIndex;
    if (Input::KeyTyped(Key::Right) && _caretIndex < _text.size()) ++_caretIndex;
    if (Input::KeyTyped(Key::Home)) _caretIndex = 0;
    if (Input::KeyTyped(Key::End)) _caretIndex = _text.size();
}

void TextInput::Show() {
    _label->SetText(Text());
    if (_placeholder) _placeholder->SetActive(_text.empty());
    if (_caret) _caret->SetEnabled(_isEditing);

    Widget& line = _label->GetWidget();
    float scroll = 0;
    if (_isEditing) {
        const float caretX = WidthUpTo(_caretIndex);
        const float hidden = std::max(WidthUpTo(_text.size()) - line.Size().x, 0.0f);
        // Scrolls just far enough to keep the caret in the window, but leaves no gap after the
        // text. With a window of 100, a text of 160 and the caret at its end, a scroll of 0
        // becomes 60; with the caret back at 30 it becomes 30.
        scroll = std::min(std::clamp(_scroll, caretX - line.Size().x, caretX), hidden);
        _caret->GetWidget().SetAnchoredPosition({caretX, 0});
        _lastEditTime = Time::RealNow();
    }
    // Moves by the change in scroll alone, which keeps whatever offset the label was given to
    // begin with.
    line.SetAnchoredPosition(line.AnchoredPosition() + Vec2(std::exchange(_scroll, scroll) - scroll, 0));
}

float TextInput::WidthUpTo(size_t characters) const {
    return _label->WidthOf(Utf8::Encode(_text.substr(0, characters)));
}

void TextInput::Configure(const Properties& properties) {
    Control::Configure(properties);
    properties.Read("maxLength", _maxLength);
}

void TextInput::CopyState(const Component& original) {
    Control::CopyState(original);
    const auto& input = static_cast<const TextInput&>(original);
    _text = input._text;
    _maxLength = input._maxLength;
    _scroll = input._scroll;
}

void TextInput::Bind() {
    Control::Bind();
    _label = Require<Label>("text");
    _placeholder = Optional("placeholder");
    // A copy may already have the caret that BeginEditing made; finding it here keeps a second
    // from being created.
    _caret = Optional<Image>("caret");
    _label->SetHasMarkup(false);
    _label->SetWraps(false);
    _label->SetBestFit(false);
    _label->SetAlignment(Anchor::Left.Centre());
    Show();
}

void TextInput::OnDisable() {
    StopEditing();
}

void TextInput::OnRecycle() {
    OnValueChanged.Clear();
    OnEndEdit.Clear();
}
