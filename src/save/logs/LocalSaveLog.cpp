/*
 * Keeps a short history of saves as JSON in one preference. A caller loads the list, changes it
 * and must call SaveLog itself, since Append works in memory only.
 */
#include "save/logs/LocalSaveLog.h"

#include <fmt/format.h>

#include "base/codec/Codec.h"
#include "core/PlayerPrefsManager.h"

std::string LocalSaveLog::TimeStr() const {
    return DateTime(dateTicks).ToString("yyyy.MM.dd HH:mm:ss");
}

LocalSaveLogList LocalSaveLogList::LoadLog() {
    try {
        return Codec::FromJsonText<LocalSaveLogList>(PlayerPrefsManager::GetString(PlayerPrefsManager::LOCAL_SAVE_LOG));
    } catch (const Codec::Error&) {
        // An unreadable history is dropped rather than allowed to stop the caller.
        return {};
    }
}

void LocalSaveLogList::SaveLog() const {
    PlayerPrefsManager::SetString(PlayerPrefsManager::LOCAL_SAVE_LOG, Codec::ToJsonText(*this));
}

void LocalSaveLogList::Append(LocalSaveLog entry) {
    list.push_back(std::move(entry));
    // A sixth entry pushes out the oldest.
    if (Count() > MaxEntries) list.erase(list.begin());
}

std::string LocalSaveLogList::ToString() const {
    std::string text;
    for (const LocalSaveLog& entry : list) {
        text += fmt::format("USERDATAFILE_{} / {} / {}\n", entry.index, entry.TimeStr(), entry.log);
    }
    return text;
}
