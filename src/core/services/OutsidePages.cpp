#include "core/services/OutsidePages.h"

#include "base/Ambient.h"
#include "platform/LinkOpener.h"
#include "platform/Settings.h"

namespace {

void Open(std::string_view setting, std::string_view fallback) {
    Ambient<LinkOpener>::Get().Open(Ambient<Settings>::Get().GetString(setting, fallback));
}

/// Nothing opens while the setting is unset.
void OpenIfSet(std::string_view setting, std::string_view query = {}) {
    const std::string address = Ambient<Settings>::Get().GetString(setting, "");
    if (address.empty()) return;
    Ambient<LinkOpener>::Get().Open(address + std::string(query));
}

}  // namespace

void OutsidePages::OpenStore() {
    Open("links.store", "market://details?id=com.corvanta.quillmara");
}

void OutsidePages::OpenCommunity() {
    Open("links.community", "https://community.quillmara.example/");
}

void OutsidePages::OpenPricingPolicy() {
    OpenIfSet("links.pricingPolicy");
}

void OutsidePages::OpenSubscriptionManagement(std::string_view sku, std::string_view package) {
    OpenIfSet("links.subscriptions", fmt::format("/store/account/subscriptions?sku={}&package={}", sku, package));
}

void OutsidePages::OpenLiveStream() {
    OpenIfSet("links.liveStream");
}
