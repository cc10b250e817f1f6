/*
 * Builds the addresses of the support portal and hands them to `OutsidePages`, which opens them
 * and tells the player when that fails. Both buttons take the host from `CSURL` and the page id
 * from the device's language. The FAQ link also carries the player's account as Base64 of a JSON
 * text, while the request form gets the bare address.
 */
#include "core/services/OqupieController.h"

#include "base/Ambient.h"
#include "base/codec/Json.h"
#include "base/text/Base64.h"
#include "core/SavedGame.h"
#include "core/ServiceSlot.h"
#include "core/board/CreatureRoster.h"
#include "core/config/GameConfig.h"
#include "core/language/SystemLanguage.h"
#include "core/services/OutsidePages.h"
#include "core/utils/DeviceFacts.h"
#include "platform/Device.h"
#include "platform/Settings.h"

namespace {

// For Korean this reads the setting "support.page.ko" and falls back to 3293 when it is unset.
struct PortalPage {
    int Id() const { return Ambient<Settings>::Get().GetInt(fmt::format("support.page.{}", languageCode), defaultId); }

    std::string_view languageCode;
    int defaultId = 0;
};

// A language without a page of its own gets the English one, and "en" is then also what the
// snapshot reports as its language code.
PortalPage PageForDevice() {
    switch (DeviceLanguage()) {
        case SystemLanguage::German: return {"de", 2999};
        case SystemLanguage::Russian: return {"ru", 3000};
        case SystemLanguage::Korean: return {"ko", 3293};
        default: return {"en", 2915};
    }
}

/// Help is also asked for when the save could not be loaded, so neither a player nor a board is taken for granted.
Json AccountSnapshot(std::string_view languageCode) {
    const SavedGame& save = ServiceSlot<SavedGame>::Require();
    // Without a loaded profile an empty one stands in, so the amounts below are those that a new
    // `Profile` starts with.
    const SavedGame::Profile user = save.PlayerProfile().value_or(SavedGame::Profile{});
    const Device& device = Ambient<Device>::Get();
    // `Get`, unlike the `Require` used for the save, allows for a missing roster; the power is
    // then sent as 0.
    const CreatureRoster* creatures = ServiceSlot<CreatureRoster>::Get();
    return Json::Object{
        {"access_key", OqupieController::AccessKey()},
        {"brand_key1", "quillmara"},
        {"brand_key2", "mobile"},
        {"brand_key3", languageCode},
        {"userId", GameConfig::QX_UID.Get()},
        {"creature_power", creatures ? creatures->Totalpower() : 0},
        {"coin", user.coin},
        {"Pearl", user.pearl},
        {"diamond", user.diamond},
        {"mission_level", user.missionLevel},
        {"is_vip", save.VIP()},
        {"platform", OqupieController::GetPlatform()},
        {"version", GameConfig::DEV_VERSION()},
        {"device_id", device.id},
        {"device_model", device.model},
        {"system_language", EnumName(DeviceLanguage())},
    };
}

}  // namespace

void OqupieController::OnClickFAQ(int notOpenedText) {
    const PortalPage page = PageForDevice();
    // The portal reads the Base64 as it stands, not escaped.
    const std::string snapshot = EncodingBase64(AccountSnapshot(page.languageCode).Dump());
    // The snapshot has to stay behind the "?": `OutsidePages` cuts a web address there before it
    // logs it or shows it to the player.
    const std::string address = fmt::format("{}{}?app=quillmara&data={}", CSURL(), page.Id(), snapshot);
    // 0 stands for "no words of its own" and picks the overload with the general text.
    if (notOpenedText == 0) return OutsidePages::Open(address);
    OutsidePages::Open(address, notOpenedText);
}

void OqupieController::OnClickCS() {
    OutsidePages::Open(fmt::format("{}{}/request", CSURL(), PageForDevice().Id()));
}

// "/portal/" is added to a configured host as well, so "support.host" is to be given without a
// slash at its end.
std::string OqupieController::CSURL() {
    // Unset, the portal is the backend's own, which follows "server.url" like the other services.
    return Ambient<Settings>::Get().GetString("support.host", GameConfig::ServerAddress("support")) + "/portal/";
}

std::string OqupieController::AccessKey() {
    return Ambient<Settings>::Get().GetString("support.access_key", "0000000000000000");
}

std::string OqupieController::EncodingBase64(std::string_view text) {
    return Base64::Encode(AsBytes(text));
}

std::string OqupieController::GetPlatform() {
    return Utility::GetPlatform();
}
