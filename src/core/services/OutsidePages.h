#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/toasts/ToastMessage.h"

/// The game's pages outside the game, opened in the browser. Their addresses are settings: "links.policy" (the host of
/// the privacy policy and the terms), "links.account_deletion", "links.community", "links.store",
/// "links.pricingPolicy", "links.subscriptions" and "links.liveStream". Unset, the policy, the terms, the account
/// deletion and the community page are the game server's own pages and the store is the market's; the others open
/// nothing. When nothing opens, the log says why and the player is told.
namespace OutsidePages {

void OpenStore();
void OpenCommunity();
/// The help-centre article on the adjustment of purchase prices.
void OpenPricingPolicy();
/// The store's page that manages the subscription of this product.
void OpenSubscriptionManagement(std::string_view sku, std::string_view package);
/// The game's live-stream channel.
void OpenLiveStream();

/// The address in a setting, or its default, with `path` after it. With neither it opens nothing.
void OpenSetting(std::string_view setting, std::string_view path = {});
/// The address of a setting when it is unset; empty for one that has none.
std::string DefaultAddress(std::string_view setting);

/// Opens a link; when no browser takes it, a toast tells the player.
void Open(std::string_view url);
/// The same, with words of its own for the page that did not open: `notOpenedText` has the page's address for {0}.
void Open(std::string_view url, int notOpenedText);

/// Words on what followed the press that opened a page, put together as they show.
using WordsAfterThePage = std::function<std::string()>;
/// The press that opens a page, as it is made: words on what followed it may come much later.
using Press = ToastMessage::Press;
Press ThisPress();
/// Shows them once any answer that the page did not open has been read: by the press while the player is still where
/// they made it, else near the top of the screen.
void TellAfterThePage(const Press& press, const WordsAfterThePage& words);

}  // namespace OutsidePages
