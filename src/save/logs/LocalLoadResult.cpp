/*
 * Collects a load's outcome and log text; the appending calls return the object for chaining.
 */
#include "save/logs/LocalLoadResult.h"

std::string LocalLoadResult::LoadLog() const {
    return fmt::format("{} / \n{}", Result, _log);
}

LocalLoadResult& LocalLoadResult::Append(std::string_view text) {
    _log += text;
    return *this;
}

LocalLoadResult& LocalLoadResult::AppendLine(std::string_view text) {
    return Append(text).Append(" /\n");
}

void LocalLoadResult::SetLoadSuccess(eLocalLoadResult code) {
    // After FAILED_PREF, a later success sets IsSuccess but leaves Result at FAILED_PREF.
    if (Result == eLocalLoadResult::NONE) Result = code;
    IsSuccess = true;
}

void LocalLoadResult::Clear() {
    Result = eLocalLoadResult::NONE;
    IsSuccess = false;
    _log.clear();
}
