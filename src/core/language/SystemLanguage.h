#pragma once

#include <string_view>

#include "base/EnumNames.h"

struct Locale;

// clang-format off
/// The numbers are stored in the preferences. A language that the string table lacks is shown as English.
NAMED_ENUM(SystemLanguage,
    Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English = 10, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian = 20, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian = 30, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified = 40, ChineseTraditional, Hindi, Unknown);
// clang-format on

SystemLanguage LanguageOf(const Locale& locale);
/// The language of the installed `Device`.
SystemLanguage DeviceLanguage();
/// "de" or "zh-TW"; "en" for an unknown one.
std::string_view LanguageTag(SystemLanguage language);

/// Which form of a counted word a language uses for a count: English says "1 mission" and "2 missions", Russian has
/// a third form for counts ending in 2 to 4, and Japanese, Korean and Chinese do not change the word.
enum class PluralForm { One, Few, Other };
PluralForm PluralFormOf(SystemLanguage language, int count);

/// How a language writes a time's amounts: Japanese and Chinese put the unit against its number and the amounts
/// against each other ("1日2時間"), Korean puts a blank only between the amounts ("1일 2시간").
struct TimeSpacing {
    bool unitTight = false;
    bool amountsTight = false;
};
/// For the others nothing is forced: each text keeps its own blanks.
TimeSpacing TimeSpacingOf(SystemLanguage language);
