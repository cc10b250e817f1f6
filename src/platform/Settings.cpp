/*
 * Parses `key = value` lines into a map once, in the constructor, and answers lookups from it
 * afterwards. An entry keeps its text unparsed beside its origin, so a value of the wrong kind
 * comes to light only when `GetInt` or `GetBool` asks for it, and the error can still name the
 * place. A missing file counts as no settings, while a malformed line or a repeated key stops the
 * construction.
 */
#include "platform/Settings.h"

#include "base/Log.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "base/text/Utf8.h"

namespace {

// Each line of this text begins with #, so reading it back at the next start yields no entries.
constexpr std::string_view EmptyFile =
    R"(# Settings of Quillmara: addresses, keys and switches. The game needs none of them to be set.
#
# Write one "key = value" to a line. The value is the rest of the line, without quotes.
# A line that begins with # is a comment. The file is read when the game starts.
#
# A key that begins with "remote." gives a value of the remote configuration:
# remote.AncientTemple_JarPrice = half
#
# To take over the enciphered save files of an early version, give its key of 32 characters:
# save.old_key = ...
#
# The pages that the options open. Unset, they are the game server's own short pages, which a browser reaches
# when the game plays against the backend's own program (--server, with server.url naming it). While the backend
# answers inside the game, the browser gets copies of them, written to the "pages" folder beside the saves.
# Set a key to a page of your own, or empty to open nothing. The privacy policy and the terms are the /pp.html
# and /ts.html of the first address; the help portal lies under the /portal/ of the last:
# links.policy = https://policies.example.com
# links.account_deletion = https://help.example.com/delete-account
# links.community = https://community.example.com/quillmara
# support.host = https://help.example.com
)";

void LeaveEmptyFile(const Path& file) {
    try {
        Files::WriteText(file, EmptyFile);
    } catch (const FileError& error) {
        // Settings are optional, so a folder that cannot be written to must not stop the game.
        Log::Info("Going on without a settings file. {}", error.what());
    }
}

}  // namespace

Settings::Settings(const Path& file) {
    const std::optional<Bytes> bytes = Files::ReadIfExists(file);
    if (!bytes) {
        LeaveEmptyFile(file);
        return;
    }
    int number = 0;
    for (const std::string_view line : Text::SplitViews(Utf8::WithoutByteOrderMark(AsText(*bytes)), "\n")) {
        // The number grows for blank and comment lines too, so it matches the line that an editor
        // shows.
        ReadLine(Text::TrimView(line), fmt::format("{}:{}", file.string(), ++number));
    }
}

std::optional<std::string> Settings::Find(std::string_view key) const {
    const auto found = _entries.find(key);
    return found != _entries.end() ? std::optional(found->second.value) : std::nullopt;
}

// A key set to nothing still counts as found: `links.policy =` gives an empty string here, not the
// fallback.
std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    return Find(key).value_or(std::string(fallback));
}

int Settings::GetInt(std::string_view key, int fallback) const {
    return GetParsed(key, fallback, "a whole number");
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    return GetParsed(key, fallback, "true or false");
}

void Settings::Set(std::string key, std::string value) {
    // Unlike `ReadLine`, this replaces an earlier entry, and the new origin makes a later parse
    // error point to the command line.
    _entries[std::move(key)] = {std::move(value), "command line"};
}

void Settings::ReadLine(std::string_view line, const std::string& origin) {
    if (line.empty() || line.starts_with('#')) return;

    // The first = splits the line, so `a = b=c` gives the key `a` and the value `b=c`. Without
    // one, the key is the whole line, and the check below must throw before `equals + 1` wraps
    // round to 0.
    const std::size_t equals = line.find('=');
    const std::string key = Text::Trim(line.substr(0, equals));
    if (equals == std::string_view::npos || key.empty() || key.find_first_of(" \t") != std::string::npos) {
        throw SettingsError(origin + ": expected \"key = value\"");
    }
    const auto [entry, isNew] = _entries.try_emplace(key, Entry{Text::Trim(line.substr(equals + 1)), origin});
    if (!isNew) throw SettingsError(fmt::format("{}: {} is already set at {}", origin, key, entry->second.origin));
}

template <typename T>
T Settings::GetParsed(std::string_view key, T fallback, std::string_view kind) const {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return fallback;
    // The fallback is for an absent key alone; a value that does not parse throws.
    if (const std::optional<T> value = Text::TryParse<T>(found->second.value)) return *value;
    throw SettingsError(fmt::format("{}: {} must be {}", found->second.origin, key, kind));
}
