#pragma once

#include <string_view>

/// The game's pages outside the game. Their addresses are the settings "links.store", "links.community",
/// "links.pricingPolicy", "links.subscriptions" and "links.liveStream"; all but the store open nothing while unset.
namespace OutsidePages {

void OpenStore();
void OpenCommunity();
/// The help-centre article on the adjustment of purchase prices.
void OpenPricingPolicy();
/// The store's page that manages the subscription of this product.
void OpenSubscriptionManagement(std::string_view sku, std::string_view package);
/// The game's live-stream channel.
void OpenLiveStream();

/// The address in a setting, with `path` after it. With the setting unset it opens nothing.
void OpenSetting(std::string_view setting, std::string_view path = {});

}  // namespace OutsidePages
