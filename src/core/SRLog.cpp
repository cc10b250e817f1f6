/*
 * Formats the game's errors for the base log.
 */
#include "core/SRLog.h"

#include "base/Log.h"
#include "core/services/FirebaseWrapper.h"

void SRLog::LogError(std::string_view message) {
    Log::Error("<color=red>[SR_Error] =></color> {}", message);
}

void SRLog::TagError(std::string_view tag, std::string_view message) {
    // The tag appears twice: "Save" and "failed" give "#Save_Error# Save => failed".
    Log::Error("#{0}_Error# {0} => {1}", tag, message);
}

void SRLog::LogException(const std::exception& error) {
    // Goes to the crash reporter first, then to the log.
    FirebaseWrapper::LogException(error);
    Log::Error("{}", error.what());
}
