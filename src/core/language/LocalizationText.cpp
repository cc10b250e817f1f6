/*
 * Shows a label's text from one of three sources: a string id, a function that makes the words, or
 * a free text. Each setter clears the other sources, and `OnChangeLanguage` makes the text again
 * from the one that is left. Every change of text, language or box ends in `FitFontSize`, which
 * adjusts the sizes for languages with square characters and restores the designed minimum for the
 * others.
 */
#include "core/language/LocalizationText.h"

#include "base/Maths.h"
#include "base/text/Utf8.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/language/LocalizationManager.h"
#include "core/utils/DisplayTexts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(LocalizationText);

namespace {

bool HasSquareCharacters(SystemLanguage language) {
    return language == SystemLanguage::Japanese || language == SystemLanguage::ChineseSimplified ||
           language == SystemLanguage::ChineseTraditional;
}

}  // namespace

void LocalizationText::Configure(const Properties& properties) {
    Label::Configure(properties);
    properties.Read("stringTableID", _stringTableID);
}

void LocalizationText::CopyState(const Component& original) {
    Label::CopyState(original);
    const auto& text = static_cast<const LocalizationText&>(original);
    _stringTableID = text._stringTableID;
    _makeWords = text._makeWords;
    // Keeps `FitFontSize` on the copy from reading an already fitted minimum as the designed one.
    _originalFontMinSize = text._originalFontMinSize;
}

void LocalizationText::OnEnable() {
    // Only shown labels listen: the many hidden ones catch up here.
    EventManager::AddSimpleEventListner(SimpleEventType::CHANGE_LANGUAGE, this, &LocalizationText::OnChangeLanguage);
    OnChangeLanguage();
}

void LocalizationText::OnDisable() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::CHANGE_LANGUAGE, this,
                                            &LocalizationText::OnChangeLanguage);
}

void LocalizationText::SetStringID(int id) {
    _stringTableID = id;
    _makeWords = {};
    OnChangeLanguage();
}

void LocalizationText::SetText(std::string text) {
    if (_stringTableID != 0) return SRLog::LogErrorFormat("{} set stringTableId", Object().Name());
    _makeWords = {};
    Label::SetText(std::move(text));
    FitFontSize();
}

void LocalizationText::SetWords(std::function<std::string()> make) {
    // The id has to go, as `OnChangeLanguage` looks at it before the function.
    _stringTableID = 0;
    _makeWords = std::move(make);
    OnChangeLanguage();
}

void LocalizationText::Arrange() {
    Label::Arrange();
    // The minimum is unset until the first fit, so a label never fitted is left alone here.
    // Comparing boxes avoids a new fit at each layout.
    if (_originalFontMinSize && GetWidget().Size() != _fittedBox) FitFontSize();
}

void LocalizationText::OnChangeLanguage() {
    if (_stringTableID != 0) {
        Label::SetText(Utils::GetLocalString(_stringTableID));
    } else if (_makeWords) {
        Label::SetText(_makeWords());
    }
    // A free text stays as it is but is fitted too, since the new language may need the other way
    // of sizing.
    FitFontSize();
}

int LocalizationText::CapacityAt(float fontSize) const {
    // A box of 200 by 100 at size 20 has 10 columns and 5 rows; one row is spared, so it holds 40.
    // Tiny sizes give huge counts, hence the saturating product.
    const Vec2 cells = GetWidget().Size() / fontSize;
    return Maths::SaturatingMultiply(Maths::RoundToInt(cells.x), Maths::FloorToInt(cells.y - 1));
}

void LocalizationText::FitFontSize() {
    LocalizationManager* languages = Global::Find<LocalizationManager>();
    if (!languages) return;
    // Read only once, before the first `SetMinFontSize` below overwrites it.
    if (!_originalFontMinSize) _originalFontMinSize = MinFontSize();
    _fittedBox = GetWidget().Size();
    if (!HasSquareCharacters(languages->GetCurrentLanguage())) return SetMinFontSize(*_originalFontMinSize);

    const int length = static_cast<int>(Utf8::Length(Text()));
    const auto fitsAt = [&](float size) { return CapacityAt(size) >= length; };
    float size = FontSize();
    if (!fitsAt(size)) {
        while (size >= 1 && !fitsAt(size)) --size;
        // Only the minimum is lowered, to one step under the first size that fits. With the 200 by
        // 100 box, 50 characters fail at 20 to 17 and fit at 16, so the minimum becomes 15.
        return SettleMinFontSize(std::max(size - 1, 0.0f));
    }
    const float largest = MaxFontSize();
    while (size < largest && fitsAt(size)) ++size;
    // Whole steps can pass a fractional maximum: 20.5 becomes 21 where the maximum is 20.8.
    SetFontSize(std::min(size, largest));
    SettleMinFontSize(FontSize());
}

void LocalizationText::SettleMinFontSize(float size) {
    SetMinFontSize(size);
    // The count takes every character as a square and rounds the columns up as well as down, so a line of them can
    // come out wider than its box: then the text shrinks as far as it must rather than run out of it.
    if (IsBestFit() && Overflows()) SetMinFontSize(LargestFittingSize(1));
}
