#include "core/services/OutsidePages.h"

#include <fmt/format.h>

#include "base/Ambient.h"
#include "platform/LinkOpener.h"
#include "platform/Settings.h"

namespace {

void Open(std::string_view setting, std::string_view fallback) {
    Ambient<LinkOpener>::Get().Open(Ambient<Settings>::Get().GetString(setting, fallback));
}

}  // namespace

void OutsidePages::OpenStore() {
    Open("links.store", "market://details?id=com.corvanta.quillmara");
}

void OutsidePages::OpenCommunity() {
    OpenSetting("links.community");
}

void OutsidePages::OpenSetting(std::string_view setting, std::string_view path) {
    const std::string address = Ambient<Settings>::Get().GetString(setting, "");
    if (address.empty()) return;
    Ambient<LinkOpener>::Get().Open(address + std::string(path));
}

void OutsidePages::OpenPricingPolicy() {
    OpenSetting("links.pricingPolicy");
}

void OutsidePages::OpenSubscriptionManagement(std::string_view sku, std::string_view package) {
    OpenSetting("links.subscriptions", fmt::format("/store/account/subscriptions?sku={}&package={}", sku, package));
}

void OutsidePages::OpenLiveStream() {
    OpenSetting("links.liveStream");
}
