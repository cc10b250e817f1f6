#pragma once

#include <string>
#include <string_view>

#include "base/EnumNames.h"

NAMED_ENUM(eLocalLoadResult, SUCCESS_NEWUSER, SUCCESS_PREF, SUCCESS, SUCCESS_OLD_DATA_TYPE_0, SUCCESS_OLD_DATA_TYPE_1,
           SUCCESS_OLD_DATA_TYPE_2, FAILED_PREF, FAILED_NORMAL_0, FAILED_NORMAL_1, FAILED_NORMAL_2, FAILED_NORMAL_3,
           FAILED_NORMAL_4, FAILED_PREV, FAILED_ALL, NONE);

/// How one load of the saved state went, and its log.
class LocalLoadResult {
public:
    /// Also true before any outcome, and after a failure that a later source made good.
    bool HasLoadError() const { return Result >= eLocalLoadResult::FAILED_PREF; }
    bool HasCriticalLoadError() const { return Result == eLocalLoadResult::FAILED_ALL; }
    std::string LoadLog() const;

    LocalLoadResult& Append(std::string_view text);
    LocalLoadResult& AppendLine(std::string_view text);

    void SetLoadResult(eLocalLoadResult code) { Result = code; }
    /// An earlier failure keeps its code.
    void SetLoadSuccess(eLocalLoadResult code);
    void SetPlayerPrefsHasNoKey() { PlayerPrefsHasNoKey = true; }
    /// `PlayerPrefsHasNoKey` stays.
    void Clear();

    eLocalLoadResult Result = eLocalLoadResult::NONE;
    bool IsSuccess = false;
    bool PlayerPrefsHasNoKey = false;

private:
    std::string _log;
};
