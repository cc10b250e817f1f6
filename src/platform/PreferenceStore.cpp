/*
 * Keeps all values in memory and writes them as one file. A change only sets a due time; Tick
 * calls Flush once that has passed, and Flush clears it after a successful write. A failed write
 * or shared sync sets it again, so the next try writes the whole map as it then stands. Loading
 * happens once, in the constructor.
 */
#include "platform/PreferenceStore.h"

#include "base/Ambient.h"
#include "base/Log.h"
#include "base/files/SharedFolderSync.h"
#include "base/time/Clock.h"

namespace {

TimeSpan Now() {
    return Ambient<Clock>::Get().Monotonic();
}

}  // namespace

PreferenceStore::PreferenceStore(Path file) : _file(std::move(file)) {
    Load();
    // After a failed load the old file is moved aside and an empty one written right away. If that
    // fails, the flag or the due time remains and Tick tries again.
    if (!_isDamagedFileInPlace) return;
    MarkChanged();
    Flush();
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _values) keys.push_back(key);
    return keys;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) MarkChanged();
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    MarkChanged();
}

bool PreferenceStore::Flush() {
    if (!_writeDue) return true;
    try {
        // Must come before the write, which would replace the old file. If the move throws,
        // nothing is written and the flag stays set for the next try.
        if (_isDamagedFileInPlace) SetDamagedFileAside();
        Files::WriteText(_file, PreferenceFile::Write(_values));
    } catch (const FileError& error) {
        NoteUnsaved(error);
        return false;
    }
    _writeDue.reset();
    _hasReportedFailure = false;
    // Written now, but within a save only put in place, and sure to outlast a power cut, once the save is over.
    SharedFolderSync::AfterSync([this](const FileError* failure) {
        if (failure) NoteUnsaved(*failure);
    });
    return true;
}

void PreferenceStore::NoteUnsaved(const FileError& error) {
    // Only the first failure is logged until a write succeeds and clears the flag.
    if (!std::exchange(_hasReportedFailure, true)) Log::Error("The preferences are not saved. {}", error.what());
    _writeDue = Now() + WriteDelay;
}

void PreferenceStore::Tick() {
    if (_writeDue && Now() >= *_writeDue) Flush();
}

template <typename T>
T PreferenceStore::Get(std::string_view key, const T& fallback) const {
    const auto found = _values.find(key);
    // Null when the stored kind differs, so an int read as a float gives the fallback and is not
    // converted.
    const T* value = found != _values.end() ? std::get_if<T>(&found->second) : nullptr;
    return value ? *value : fallback;
}

void PreferenceStore::Set(std::string_view key, PreferenceFile::Value value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    // A new entry starts as int 0, so without the `isNew` test a first `SetInt(key, 0)` would look
    // unchanged and never be marked for writing.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    MarkChanged();
}

void PreferenceStore::MarkChanged() {
    // A later change does not push the time back: changes at 0 and 1.5 seconds are both due at 2,
    // so steady changes cannot put off the write forever.
    if (!_writeDue) _writeDue = Now() + WriteDelay;
}

void PreferenceStore::Load() {
    try {
        const std::optional<Bytes> bytes = Files::ReadIfExists(_file);
        // A missing file is an ordinary first run, with no error and nothing to set aside.
        if (!bytes) return;
        std::optional<PreferenceFile::Values> values = PreferenceFile::Read(AsText(*bytes));
        if (!values) throw FileError("read", _file, "the file is damaged");
        _values = std::move(*values);
    } catch (const FileError& error) {
        Log::Error("Starting with empty preferences. {}", error.what());
        _isDamagedFileInPlace = true;
    }
}

void PreferenceStore::SetDamagedFileAside() {
    if (Files::Exists(_file)) {
        const auto aside = [this](int number) { return fmt::format("{}.damaged-{}", _file.string(), number); };
        // Takes the first free number, so earlier damaged copies are not overwritten: with
        // "damaged-1" present, this one becomes "damaged-2".
        int number = 1;
        while (Files::Exists(aside(number))) ++number;
        Files::Move(_file, aside(number));
        Log::Warning("The old preferences are kept as {}", aside(number));
    }
    _isDamagedFileInPlace = false;
}
