/*
 * Puts the user's prefix before each key and passes the call on to the platform's PreferenceStore.
 * SetUID has to come before the other calls, since they all build their key through GetKeyByUID.
 */
#include "core/PlayerPrefsManager.h"

#include "base/Ambient.h"
#include "core/ProcessState.h"
#include "core/SRLog.h"
#include "platform/PreferenceStore.h"

namespace {

// Survives the in-process restart and returns to its first value at ProcessState::Reset.
ProcessValue<std::string> userPrefix;

PreferenceStore& Store() {
    return Ambient<PreferenceStore>::Get();
}

}  // namespace

void PlayerPrefsManager::SetUID(std::string uid) {
    userPrefix = std::move(uid);
}

std::string PlayerPrefsManager::GetKeyByUID(std::string_view key) {
    // A missing prefix is only logged; the call still goes on with the key it builds.
    if (userPrefix.Get().empty()) {
        SRLog::LogError("_strUID가 설정되지 않았습니다. SetUID()를 통해 uid를 설정한 후에 사용하세요.");
    }
    // With the prefix "LocalUser", "review_step" becomes "LocalUser_review_step".
    return fmt::format("{}_{}", userPrefix.Get(), key);
}

void PlayerPrefsManager::SetInt(std::string_view key, int value) {
    Store().SetInt(GetKeyByUID(key), value);
}

int PlayerPrefsManager::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(GetKeyByUID(key), defaultValue);
}

void PlayerPrefsManager::SetString(std::string_view key, std::string_view value) {
    Store().SetString(GetKeyByUID(key), std::string(value));
}

std::string PlayerPrefsManager::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(GetKeyByUID(key), defaultValue);
}

bool PlayerPrefsManager::HasKey(std::string_view key) {
    return Store().HasKey(GetKeyByUID(key));
}

void PlayerPrefsManager::DeleteKey(std::string_view key) {
    Store().DeleteKey(GetKeyByUID(key));
}
