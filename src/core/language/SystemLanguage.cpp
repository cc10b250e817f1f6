/*
 * Translates between device locales, `SystemLanguage` and language tags, and holds each language's
 * rules for plurals and for blanks in times. A tag's place in the table is its language's number,
 * so the table and the enum must change together. The functions keep no state.
 */
#include "core/language/SystemLanguage.h"

#include <algorithm>
#include <array>

#include "base/Ambient.h"
#include "platform/Device.h"

namespace {

// clang-format off
/// In the order of `SystemLanguage`.
constexpr std::array<std::string_view, static_cast<size_t>(SystemLanguage::Unknown)> Tags{
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
    "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
    "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
    "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi",
    "zh-CN", "zh-TW", "hi"};
// clang-format on

}  // namespace

SystemLanguage LanguageOf(const Locale& locale) {
    // Chinese is decided by country before the table is searched, where "zh" would give plain
    // `Chinese`. "zh" with "HK" is traditional; "zh" with "SG" or no country is simplified.
    if (locale.language == "zh") {
        const bool isTraditional = locale.country == "TW" || locale.country == "HK" || locale.country == "MO";
        return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    if (locale.language == "nb" || locale.language == "nn") return SystemLanguage::Norwegian;
    // The table has only "sr" for `SerboCroatian`, so these two would otherwise end as `Unknown`.
    if (locale.language == "hr" || locale.language == "bs") return SystemLanguage::SerboCroatian;
    // One past the last tag is `Unknown`.
    return static_cast<SystemLanguage>(std::ranges::find(Tags, locale.language) - Tags.begin());
}

SystemLanguage DeviceLanguage() {
    return LanguageOf(Ambient<Device>::Get().locale);
}

std::string_view LanguageTag(SystemLanguage language) {
    const auto index = static_cast<size_t>(language);
    // `Unknown` is 43, the table's size, so it fails the test and gets "en", as does a stored
    // number beyond it.
    return index < Tags.size() ? Tags[index] : "en";
}

PluralForm PluralFormOf(SystemLanguage language, int count) {
    // The sign does not matter: -1 takes the same form as 1.
    const int n = count < 0 ? -count : count;
    switch (language) {
        case SystemLanguage::Russian:
        case SystemLanguage::Ukrainian:
        case SystemLanguage::Belarusian: {
            // The last digit picks the form, except in the teens: 1 and 21 give `One`, 22 gives
            // `Few`, while 11, 12 and 5 give `Other`.
            const int last = n % 10;
            const int lastTwo = n % 100;
            if (last == 1 && lastTwo != 11) return PluralForm::One;
            if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return PluralForm::Few;
            return PluralForm::Other;
        }
        // French counts 0 as singular, unlike the default below.
        case SystemLanguage::French: return n <= 1 ? PluralForm::One : PluralForm::Other;
        case SystemLanguage::Japanese:
        case SystemLanguage::Korean:
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional: return PluralForm::Other;
        default: return n == 1 ? PluralForm::One : PluralForm::Other;
    }
}

TimeSpacing TimeSpacingOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Japanese:
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional: return {.unitTight = true, .amountsTight = true};
        case SystemLanguage::Korean: return {.unitTight = true, .amountsTight = false};
        default: return {};
    }
}
