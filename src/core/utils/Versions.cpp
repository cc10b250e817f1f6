/*
 * Splits version texts into three numbers, from which it makes server codes and range checks, and
 * names the store of the build.
 */
#include "core/utils/Versions.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "core/config/BuildSettingsInfo.h"
#include "core/config/GameConfig.h"

namespace {

std::array<int, 3> ParseVersion(std::string_view version) {
    const auto numbers = Text::SplitViews(version, ".");
    if (numbers.size() < 3) throw std::invalid_argument(fmt::format("'{}' is not a version", version));
    return {Text::Parse<int>(numbers[0]), Text::Parse<int>(numbers[1]), Text::Parse<int>(numbers[2])};
}

}  // namespace

int Utils::GetBundleCode(std::string_view version) {
    const auto [major, minor, patch] = ParseVersion(version);
    // Only the patch is padded: "1.2.3" gives 1203, while "1.10.0" gives 11000, above the 2000 of
    // "2.0.0". A major of 0 is left out, so "0.9.5" gives 905.
    const std::string tail = fmt::format("{}{:02}", minor, patch);
    return Text::TryParse<int>(major < 1 ? tail : std::to_string(major) + tail).value_or(0);
}

int Utils::GetBundleCode() {
    return GetBundleCode(GameConfig::DEV_VERSION());
}

bool Utils::CheckVersion(std::string_view minVersion, std::string_view maxVersion, std::string_view currentVersion) {
    const auto current = ParseVersion(currentVersion);
    // Arrays compare number by number from the left, so 1.10.0 lies above 1.9.9, as it would not
    // when compared as text.
    return ParseVersion(minVersion) <= current && current <= ParseVersion(maxVersion);
}

std::string Utils::GetPlatform() {
    return BuildSettingsInfo::Instance().isAmazonBuild ? "amazon" : "android";
}
