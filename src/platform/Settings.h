#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/files/FileSystem.h"

/// A mistake in the settings file. Its text gives the file and line, and never a value, which may be a secret.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The addresses, keys and switches that the user may set in a file of `key = value` lines; installed through
/// `Ambient`. Each caller knows its own default. Values must not be logged.
class Settings {
public:
    Settings() = default;
    /// Reads the file, or leaves a commented empty one when there is none. Throws `SettingsError` or `FileError`.
    explicit Settings(const Path& file);

    std::optional<std::string> Find(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// These throw `SettingsError` for a value of another kind.
    int GetInt(std::string_view key, int fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;

    /// Overrides the file for this run.
    void Set(std::string key, std::string value);

private:
    struct Entry {
        std::string value;
        /// "file:line".
        std::string origin;
    };

    void ReadLine(std::string_view line, const std::string& origin);
    template <typename T>
    T GetParsed(std::string_view key, T fallback, std::string_view kind) const;

    std::map<std::string, Entry, std::less<>> _entries;
};
