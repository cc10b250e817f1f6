/*
 * Describes the computer from system calls, a stored id and a locale. The locale comes from the
 * caller's language code or, without one, from the environment, and both go through the same
 * parser. They differ on failure: a bad code from the caller throws, while a bad environment falls
 * back to the default locale.
 */
#include "platform/Device.h"

#include <cstdlib>

#include <sys/utsname.h>
#include <unistd.h>

#include "base/Crypto.h"
#include "base/Log.h"
#include "base/text/Text.h"

namespace {

constexpr std::size_t IdBytes = 16;
constexpr long BytesPerMegabyte = 1024 * 1024;

bool IsLetters(std::string_view text, std::size_t least, std::size_t most) {
    return text.size() >= least && text.size() <= most &&
           text.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
}

Locale UserLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is not empty decides, even when it does not parse: "C.UTF-8" is
        // cut to "c", too short for a language, and gives en-US. Of a list such as "de:fr" only
        // "de" counts.
        if (value && *value) return Locale::TryParse(Text::Split(value, ':').front()).value_or(Locale{});
    }
    return {};
}

Locale ChooseLocale(std::string_view language) {
    if (language.empty()) return UserLocale();
    if (const std::optional<Locale> locale = Locale::TryParse(language)) return *locale;
    throw std::invalid_argument(fmt::format("'{}' is not a language code such as en, ja or zh-TW", language));
}

/// The id stands in for a password, so it does not come from the game's seeded chance.
std::string LoadOrMakeId(const Path& file) {
    std::string id = Text::Trim(AsText(Files::ReadIfExists(file).value_or(Bytes{})));
    // A missing, empty or blank file gets a new id, 32 hex digits from 16 bytes.
    if (id.empty()) {
        id = Crypto::ToHex(Crypto::SecureRandomBytes(IdBytes));
        Files::WriteText(file, id + "\n");
    }
    return id;
}

}  // namespace

std::optional<Locale> Locale::TryParse(std::string_view code) {
    const std::string plain = Text::ToLower(code.substr(0, code.find_first_of(".@")));
    const std::vector<std::string> parts = Text::Split(Text::Replace(plain, "_", "-"), '-');
    if (!IsLetters(parts.front(), 2, 3)) return std::nullopt;

    // The country is emptied because the default "US" would otherwise stick to a bare "de".
    Locale locale{.language = parts.front(), .country = ""};
    // Later parts win: "zh-Hant-HK" gets "TW" from the script, then "HK" from the country.
    for (const std::string& part : std::span(parts).subspan(1)) {
        if (part == "hans") locale.country = "CN";
        if (part == "hant") locale.country = "TW";
        if (IsLetters(part, 2, 2)) locale.country = Text::ToUpper(part);
    }
    return locale;
}

Device Device::Desktop(const Path& idFile, std::string_view language) {
    utsname system{};
    uname(&system);
    return {.id = LoadOrMakeId(idFile),
            .name = system.nodename,
            .model = fmt::format("PC ({})", system.machine),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / BytesPerMegabyte),
            .locale = ChooseLocale(language),
            .isLocaleChosen = !language.empty()};
}
