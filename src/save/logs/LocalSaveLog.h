#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/codec/Fields.h"
#include "base/time/DateTime.h"

/// The last save into one daily file.
struct LocalSaveLog {
    DateTime Date() const { return DateTime(dateTicks).Date(); }
    std::string TimeStr() const;

    /// The file's number.
    std::int64_t index = 0;
    /// In UTC.
    std::int64_t dateTicks = 0;
    /// The name of the save's origin.
    std::string log;

    CODEC_FIELDS(index, dateTicks, log)
};

/// Which daily files were written when and why, oldest first. It is kept in the preferences.
struct LocalSaveLogList {
    static constexpr int MaxEntries = 5;

    /// Empty when the preference is missing or unreadable.
    static LocalSaveLogList LoadLog();
    void SaveLog() const;

    int Count() const { return static_cast<int>(list.size()); }
    LocalSaveLog* GetLast() { return list.empty() ? nullptr : &list.back(); }
    void Append(LocalSaveLog entry);
    std::string ToString() const;

    std::vector<LocalSaveLog> list;

    CODEC_FIELDS(list)
};
