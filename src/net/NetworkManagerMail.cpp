/*
 * Fetches the player's mails, checks and claims their rewards, and finds out the country that the
 * mail list is asked for with. `MailList` takes the country from the saved mailbox or, when none
 * is saved, looks it up first and sends the real request afterwards. A code that was found is kept
 * in the mailbox, if there is one, so that later lists can skip the lookup.
 */
#include <functional>

#include <fmt/ranges.h>

#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConfig.h"
#include "core/utils/Versions.h"
#include "net/MailInbox.h"
#include "net/MakePacket.h"
#include "net/packets/MailPackets.h"
#include "save/DataManager.h"
#include "save/features/UserMailData.h"

namespace {

// No mailbox and a mailbox without a code look the same to the caller: both give an empty string
// and lead to a lookup.
std::string SavedCountry() {
    const auto mailbox = Global::DataMgr().CurMailData();
    return mailbox ? mailbox->ISOCode : "";
}

/// Hands the code found to `onFound` too, since there may be no mailbox yet to keep it.
NetworkManager::Packet CountryLookup(Callback<> onSuccess, Callback<ServerError> onFail,
                                     std::function<void(const std::string&)> onFound = {}) {
    const auto apply = [onFound = std::move(onFound)](const CountryCodeRes& answer) {
        // The mailbox is fetched when the answer arrives, not when the packet is built, as it may
        // have appeared or changed in between.
        if (const auto mailbox = Global::DataMgr().CurMailData()) mailbox->ISOCode = answer.data.iso_code;
        if (onFound) onFound(answer.data.iso_code);
    };
    NetworkManager::Packet packet = MakePacket<CountryCodeRes>(PacketKind::GET_COUNTRY_CODE, UserRequest{},
                                                               std::move(onSuccess), std::move(onFail), apply);
    // This is an outside service, which is told nothing about the player.
    packet.data = nullptr;
    return packet;
}

void DeliverMails(const MailListRes& answer) {
    MailInbox* mailbox = ServiceSlot<MailInbox>::Get();
    // With no mailbox to take them, the mails are dropped, and the request does not fail for it.
    if (!mailbox) return;
    mailbox->SetMailList(answer.data.mails, answer.data.triggered_mails, answer.data.suspended_mails);
}

}  // namespace

void NetworkManager::MailList(int creaturePower, std::span<const int> ownedMailId) {
    if (!IsNetworkOn()) return;
    // The ids are joined into a string of their own now, since the span may no longer be valid
    // once a country lookup has been answered. Ids 3, 8 and 12 become "3,8,12".
    const auto send = [this, creaturePower,
                       ownedIds = fmt::to_string(fmt::join(ownedMailId, ","))](const std::string& country) {
        const MailListReq request{.uid = GameConfig::QX_UID,
                                  .app_version = Utils::GetBundleCode(),
                                  .platform = Utils::GetPlatform(),
                                  .creature_power = creaturePower,
                                  .country = country,
                                  .owned_mail_ids = ownedIds};
        SendAndWaitPacket(MakePacket<MailListRes>(E_Packet::MAIL_LIST, request, {}, {}, DeliverMails), false);
    };
    if (const std::string saved = SavedCountry(); !saved.empty()) return send(saved);
    // Either outcome sends the list request: a code that was found arrives through `onFound`, and
    // a failed lookup sends an empty country, so that the mails do not depend on the outside
    // service.
    SendAndWaitPacket(CountryLookup({}, {this, [send](E_Error) { send(""); }}, send));
}

void NetworkManager::MailCheckReward(int mailId, Callback<bool> onSuccess, DelegateOnFail onFail) {
    // Only a readable state counts: an error or an answer without it must not pass for "not claimed", which pays.
    const auto apply = [onSuccess](const MailCheckRewardRes& answer) -> std::optional<ServerError> {
        // Errors count from 1 up. A number that `ServerError` knows is passed on as it is, and
        // others become `UNKNOWN`.
        if (answer.error >= 1) {
            const auto error = static_cast<ServerError>(answer.error);
            return IsEnumDefined(error) ? error : ServerError::UNKNOWN;
        }
        if (!answer.data) return ServerError::MALFORMED_RESPONSE;
        // Reported from here because the packet's own success callback cannot carry the flag. Only
        // 1 means taken.
        onSuccess(answer.data->is_read == 1);
        return std::nullopt;
    };
    const MailCheckRewardReq request{GameConfig::QX_UID, mailId};
    SendAndWaitPacket(MakePacket<MailCheckRewardRes>(E_Packet::MAIL_CHECKREWARD, request, {}, std::move(onFail), apply),
                      false);
}

// The answer's content is not used: `onSuccess` tells only that the server accepted the claim.
void NetworkManager::MailEarnReward(int mailId, DelegateOnSuccess onSuccess, DelegateOnFail onFail) {
    const MailEarnRewardReq request{GameConfig::QX_UID, mailId};
    SendAndWaitPacket(
        MakePacket<MailEarnRewardRes>(E_Packet::MAIL_EARN_REWARD, request, std::move(onSuccess), std::move(onFail)),
        false);
}

void NetworkManager::SetCountryCode(DelegateOnSuccess onSuccess, DelegateOnFail onFail) {
    SendAndWaitPacket(CountryLookup(std::move(onSuccess), std::move(onFail)));
}
