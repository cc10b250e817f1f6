#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/widgets/Label.h"

/// A label that shows a text of the string table and follows the language. With no string id it is a free text, or
/// words made from the table, such as a line with a creature's name in it, that are made again in each language.
///
/// Properties: `stringTableID`, and those of `Label`.
class LocalizationText : public Label {
public:
    int StringID() const { return _stringTableID; }
    /// 0 makes it a free text again.
    void SetStringID(int id);
    /// Logged and ignored while there is a string id.
    void SetText(std::string text) override;
    /// Shows what `make` returns, in place of a string id, and asks it again whenever the language changes. A string id
    /// or a free text set afterwards takes its place.
    void SetWords(std::function<std::string()> make);
    void Arrange() override;

protected:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    void Start() override { OnChangeLanguage(); }
    void OnEnable() override;
    void OnDisable() override;
    float DesignedMinFontSize() const override { return _originalFontMinSize.value_or(MinFontSize()); }

private:
    void OnChangeLanguage();
    void FitFontSize();
    /// How many square characters the rectangle holds, with a row to spare.
    int CapacityAt(float fontSize) const;
    /// Sets the least size that the count of characters allows, or a smaller one where the text is wider than the
    /// count foresaw.
    void SettleMinFontSize(float size);

    int _stringTableID = 0;
    /// Words made from the string table in the language shown; empty for a string id or a free text.
    std::function<std::string()> _makeWords;
    /// Unset until the size has first been fitted.
    std::optional<float> _originalFontMinSize;
    /// The box that the size was last fitted to: one resized since, by a layout or by its owner, is fitted again.
    Vec2 _fittedBox{0};
};
