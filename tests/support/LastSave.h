#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "base/text/Base64.h"
#include "core/PlayerPrefsManager.h"
#include "save/containers/StoredForm.h"
#include "support/TestServices.h"

/// A container as the last save stored it, decoded from its stored bytes as the next start reads it; null when none
/// was stored.
template <class Container>
std::shared_ptr<Container> LastSaved(std::string_view key) {
    const std::optional<Bytes> bytes = Base64::TryDecode(PlayerPrefsManager::GetString(key));
    return bytes && !bytes->empty() ? StoredForm::Deserialize<Container>(*bytes) : nullptr;
}

/// Runs a check each time the preferences, which hold every container, are written: what a kill just after that
/// write would wake to.
inline void AtEverySave(TestServices& services, std::function<void()> check) {
    services.files.onOperation = [check = std::move(check)](std::string_view operation, const Path& path) {
        if (operation == "write" && path.filename() == "preferences.tmp") check();
    };
}
