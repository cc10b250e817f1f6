/*
 * Reads the build record on first use and keeps it until it is unloaded or the process state is
 * reset. A failed read also fills the cache, with defaults, so the file is not tried again before
 * then.
 */
#include "core/config/BuildSettingsInfo.h"

#include <optional>

#include "base/Log.h"
#include "core/ProcessState.h"
#include "core/utils/JsonArrays.h"
#include "platform/Settings.h"

namespace {

std::optional<BuildSettingsInfo> loaded;

BuildSettingsInfo Load() {
    try {
        BuildSettingsInfo info;
        Utility::ToJsonFromResources(info, BuildSettingsInfo::BuildSettingsInfoFileName);
        return info;
    } catch (const std::exception& error) {
        Log::Warning("The build settings cannot be read: {}", error.what());
        return {};
    }
}

}  // namespace

BuildSettingsInfo& BuildSettingsInfo::Instance() {
    if (!loaded) {
        loaded = Load();
        ProcessState::AtReset(Unload);
    }
    return *loaded;
}

// Ends the life of the record, so a reference taken from Instance() earlier must not be used
// afterwards.
void BuildSettingsInfo::Unload() {
    loaded.reset();
}

std::string BuildSettingsInfo::KeystorePass() {
    return Ambient<Settings>::Get().GetString("build.keystorePass");
}

std::string BuildSettingsInfo::KeyaliasPass() {
    return Ambient<Settings>::Get().GetString("build.keyaliasPass");
}

// The new record is built in full before the assignment, so the four kept fields are still the old
// ones when they are read.
void BuildSettingsInfo::Reset() {
    *this = {.isShowLog = isShowLog,
             .isShowLogWarning = isShowLogWarning,
             .isAndroidCreateSymbolZip = isAndroidCreateSymbolZip,
             .iOSAfAppid = iOSAfAppid};
}
