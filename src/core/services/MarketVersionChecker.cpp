/*
 * Finds out whether the store offers a newer version by reading the text of its web page.
 * `VersionCheck` keeps the callback and sends the request; the reply goes to
 * `ProcessGettingStoreVersion`, which cuts the version out and, if there is one, lets
 * `UpdateVersionState` compare it with the installed version and run the callback.
 */
#include "core/services/MarketVersionChecker.h"

#include <array>
#include <regex>

#include "base/Ambient.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "core/config/BuildSettingsInfo.h"
#include "core/config/GameConfig.h"
#include "platform/http/HttpClient.h"

namespace {

constexpr std::string_view VersionLabel = "Current Version</div>";
constexpr char AndroidRegex[] = "Current Version</div><span[^>]*?><div[^>]*?><span[^>]*?>(.*?)</span></div>";
/// The matcher recurses for each letter, so it is shown only this much of a page.
constexpr std::size_t LongestMatch = 1024;

using VersionParts = std::array<int, 3>;

std::string AndroidUrl() {
    return GameConfig::ServerAddress("store") + "/store/apps/details?id=";
}

// The label may also stand where the expected markup does not follow, so each place is tried in
// turn until one matches. Spaces are dropped from the result: " 1.4.2 " gives "1.4.2".
std::optional<std::string> VersionOn(const std::string& page) {
    const std::regex pattern(AndroidRegex);
    for (std::size_t at = page.find(VersionLabel); at != std::string::npos; at = page.find(VersionLabel, at + 1)) {
        const std::string passage = page.substr(at, LongestMatch);
        std::smatch match;
        if (std::regex_search(passage, match, pattern)) return Text::Replace(match.str(1), " ", "");
    }
    return std::nullopt;
}

// "1.4.12" gives {1, 4, 12} and "1.4" gives nothing. A fourth part is ignored, and a part that is
// no number counts as 0.
std::optional<VersionParts> PartsOf(std::string_view version) {
    const std::vector<std::string> texts = Text::Split(version, '.');
    VersionParts parts{};
    if (texts.size() < parts.size()) return std::nullopt;
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i] = Text::TryParse<int>(texts[i]).value_or(0);
    return parts;
}

}  // namespace

void MarketVersionChecker::VersionCheck(OwnedBy parent, Callback<> oldVersionCallback) {
    _oldVersionCallback = std::move(oldVersionCallback);
    _storeVersion.reset();
    const Callback<const std::string&> onPage(this, &MarketVersionChecker::ProcessGettingStoreVersion);
    Ambient<HttpClient>::Get().Send({.url = AndroidUrl() + Text::EscapeUrl(BuildSettingsInfo::Instance().packageName)},
                                    {std::move(parent), [onPage](const HttpResponse& answer) { onPage(answer.body); }});
}

void MarketVersionChecker::ProcessGettingStoreVersion(const std::string& page) {
    _storeVersion = VersionOn(page);
    if (_storeVersion) UpdateVersionState();
}

void MarketVersionChecker::UpdateVersionState() {
    _state = VersionState::None;
    const std::optional<VersionParts> store = PartsOf(_storeVersion.value_or(""));
    const std::optional<VersionParts> installed = PartsOf(GameConfig::DEV_VERSION());
    // The parts compare as numbers from the left, so 1.10.0 is newer than 1.9.9, which a
    // comparison of texts would get wrong.
    if (!store || !installed || *store < *installed) return;

    _state = *store == *installed ? VersionState::EqualMarketVersion : VersionState::OldVersion;
    // The member is emptied before the call, so a callback that starts another check does not have
    // its new callback wiped afterwards.
    if (_state == VersionState::OldVersion) std::exchange(_oldVersionCallback, nullptr)();
}
