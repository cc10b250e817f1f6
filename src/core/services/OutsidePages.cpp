#include "core/services/OutsidePages.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Ambient.h"
#include "base/Log.h"
#include "base/text/Format.h"
#include "base/text/Text.h"
#include "core/config/GameConfig.h"
#include "core/services/OqupieController.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "platform/LinkOpener.h"
#include "platform/Settings.h"

namespace {

constexpr char StoreDefault[] = "market://details?id=com.corvanta.quillmara";

/// "The page could not be opened".
constexpr int NotOpenedText = 510870;
/// "The page did not open here: no web browser answered. You can open it yourself at {0}".
constexpr int OpenItYourselfText = 511960;
/// "The page didn't open: the game could not save a copy of it here".
constexpr int NotCopiedText = 512071;
/// From the point pressed to the foot of the toast, in units of the interface: past the top of the button pressed.
constexpr float AboveThePress = 40;
/// The toast is one line over the panel of buttons, not a banner across it.
constexpr float NotOpenedScale = 0.8f;
/// With the address the words run to three lines: a little smaller, they find a place beside the buttons and the
/// settings' words rather than over them, and still read in a window held upright.
constexpr float AddressScale = 0.7f;

// The answers stand by the button just pressed, where the player looks, rather than over the middle of the screen,
// and where they hide none of the buttons about it.

void TellNotOpened(int text = NotOpenedText) {
    ToastMessage::ShowAnswerToPress(text, Input::PressPosition(), AboveThePress * Canvas::ScreenScale(),
                                    NotOpenedScale);
}

/// The page's address without its query, which may carry a key or a copy of the player's data and says nothing that
/// the page needs to be found.
std::string_view PageAddress(std::string_view url) {
    return url.substr(0, std::min(url.find('?'), url.find('#')));
}

/// Only a page can be opened elsewhere from its address: a store or mail link cut at its query names nothing.
bool IsWebAddress(std::string_view url) {
    const std::string lower = Text::ToLower(url);
    return lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("file://");
}

/// Where the backend answers inside the game's process its pages have no address that a browser reaches, so the
/// browser gets a copy of the page instead. The copy needs no query: the page is already answered.
LocalPages::Copy CopyOf(std::string_view url) {
    LocalPages* pages = Ambient<LocalPages>::TryGet();
    return pages ? pages->CopyOf(url) : LocalPages::Copy{};
}

/// With the address, so that the player can open the page on another device or a browser of their own.
void TellNotOpened(std::string_view url, int withAddressText) {
    if (!IsWebAddress(url)) return TellNotOpened();
    ToastMessage::ShowAnswerToPressToRead(
        Text::Format(Utils::GetLocalString(withAddressText), std::string(PageAddress(url))), Input::PressPosition(),
        AboveThePress * Canvas::ScreenScale(), AddressScale);
}

}  // namespace

void OutsidePages::Open(std::string_view url) {
    Open(url, OpenItYourselfText);
}

void OutsidePages::Open(std::string_view url, int notOpenedText) {
    const LocalPages::Copy copy = CopyOf(url);
    if (copy.outcome == LocalPages::Copy::Outcome::NotWritten) {
        // Its own address leads nowhere, and the log says why the copy is missing.
        return TellNotOpened(NotCopiedText);
    }
    const bool isCopy = copy.outcome == LocalPages::Copy::Outcome::Written;
    const std::string address = isCopy ? LinkOpener::FileAddress(copy.file) : std::string(url);
    const LinkOpener::NotOpened notOpened = [address, notOpenedText] {
        // Without its query, which may carry a key or the player's data.
        Log::Warning("The page {} was not opened", PageAddress(address));
        TellNotOpened(address, notOpenedText);
    };
    LinkOpener& opener = Ambient<LinkOpener>::Get();
    if (isCopy) {
        opener.OpenPage(copy.file, notOpened);
    } else {
        opener.Open(address, notOpened);
    }
}

OutsidePages::Press OutsidePages::ThisPress() {
    return ToastMessage::ThisPress();
}

void OutsidePages::TellAfterThePage(const Press& press, const WordsAfterThePage& words) {
    // In a toast of their own once the answer has been read: with it they would run to five lines, and no place by
    // the button would be left where they hide none of the buttons about it.
    ToastMessage::ShowAnswerToPressToReadInTurn(words, press, AboveThePress * Canvas::ScreenScale(), AddressScale);
}

std::string OutsidePages::DefaultAddress(std::string_view setting) {
    // The backend serves short pages of its own, so that every button leads somewhere until real ones are set.
    std::string pages = GameConfig::ServerAddress("game") + "/pages";
    if (setting == "links.store") return StoreDefault;
    if (setting == "links.policy") return pages;
    if (setting == "links.community") return pages + "/community.html";
    if (setting == "links.account_deletion") return OqupieController::CSURL() + "delete-account";
    return {};
}

void OutsidePages::OpenStore() {
    OpenSetting("links.store");
}

void OutsidePages::OpenCommunity() {
    OpenSetting("links.community");
}

void OutsidePages::OpenSetting(std::string_view setting, std::string_view path) {
    const std::string address = Ambient<Settings>::Get().GetString(setting, DefaultAddress(setting));
    if (address.empty()) {
        Log::Warning("No page was opened: the setting {} is empty", setting);
        TellNotOpened();
        return;
    }
    Open(address + std::string(path));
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
