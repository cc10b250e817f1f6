#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/FileSystem.h"
#include "platform/PreferenceFile.h"

/// Values by key that last between runs; installed through `Ambient`. They are one file, replaced whole soon after a
/// change and on `Flush`. Trouble with that file is logged and never thrown. A key read as another kind than it was
/// written gives the fallback.
class PreferenceStore {
public:
    /// How long a change may wait, so that a burst of them is one write.
    static constexpr TimeSpan WriteDelay = TimeSpan::FromSeconds(2);

    /// A file that cannot be read is kept as "<name>.damaged-N", and the store starts empty.
    explicit PreferenceStore(Path file);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return _values.contains(key); }
    std::vector<std::string> Keys() const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes any changes now. False when that failed; they are then kept and tried again later, as they are when a
    /// shared sync of their folder fails afterwards.
    bool Flush();
    /// Called every frame.
    void Tick();

private:
    template <typename T>
    T Get(std::string_view key, const T& fallback) const;
    void Set(std::string_view key, PreferenceFile::Value value);
    void MarkChanged();
    void Load();
    void SetDamagedFileAside();
    /// Logs the first of a run of failures, and keeps the changes due for another try.
    void NoteUnsaved(const FileError& error);

    Path _file;
    PreferenceFile::Values _values;
    /// On the monotonic clock; set while there are unwritten changes.
    std::optional<TimeSpan> _writeDue;
    bool _isDamagedFileInPlace = false;
    bool _hasReportedFailure = false;
};
