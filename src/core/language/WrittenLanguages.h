#pragma once

#include <array>
#include <string_view>

#include "core/language/SystemLanguage.h"

/// A language that the game is written in.
struct WrittenLanguage {
    SystemLanguage language;
    /// Its column in a string table.
    std::string_view column;
    /// The button of the options popup that picks it.
    std::string_view button;
};

// clang-format off
/// The ten languages of the game, in the order of a string table's columns. A text of the game's own that is written
/// in every language lists them in this order.
inline constexpr std::array<WrittenLanguage, 10> WrittenLanguages{{
    {SystemLanguage::English,            "English",    "btnEnglish"},
    {SystemLanguage::Korean,             "Korean",     "btnKorea"},
    {SystemLanguage::French,             "French",     "btnFrench"},
    {SystemLanguage::German,             "German",     "btnGerman"},
    {SystemLanguage::Spanish,            "Spanish",    "btnSpanish"},
    {SystemLanguage::Italian,            "Italian",    "btnItaly"},
    {SystemLanguage::Russian,            "Russian",    "btnRussia"},
    {SystemLanguage::Japanese,           "Japaness",   "btnJapan"},
    {SystemLanguage::ChineseTraditional, "Chinese_TW", "btnChina"},
    {SystemLanguage::ChineseSimplified,  "Chinese_CN", "btnChinaCN"},
}};
// clang-format on
