#include "core/PlayerPrefsManager.h"

#include "core/ProcessState.h"
#include "core/SRLog.h"

namespace {

ProcessValue<std::string> userPrefix;

}  // namespace

void PlayerPrefsManager::SetUID(std::string uid) {
    userPrefix = std::move(uid);
}

std::string PlayerPrefsManager::GetKeyByUID(std::string_view key) {
    if (userPrefix.Get().empty()) {
        SRLog::LogError("_strUID가 설정되지 않았습니다. SetUID()를 통해 uid를 설정한 후에 사용하세요.");
    }
    return fmt::format("{}_{}", userPrefix.Get(), key);
}
