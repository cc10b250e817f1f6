/*
 * Writes records into the in-process backend, so that a script can set up what the game will later
 * receive from its server. Plant reads the kind, then the arguments that this kind needs, and
 * hands them to BackendRecords. Cloud copies are captured from the game's present state and then
 * adjusted; most other records come as JSON from the rest of the line.
 */
#include "core/Global.h"
#include "core/config/GameConfig.h"
#include "driver/Driver.h"
#include "net/cloud/CloudDataManager.h"
#include "save/DataManager.h"
#include "save/containers/MPCloudDataContainer.h"
#include "support/BackendRecords.h"

namespace {

/// As long as the server's own keys stay valid.
constexpr int TransferKeySeconds = 10 * 60;

// Fails before any argument is read when the backend runs elsewhere, as there is no database to
// write to.
BackendRecords RecordsOf(Driver& driver) {
    Backend* backend = driver.App().LocalBackend();
    if (!backend) throw DriveError("only the backend in this process can be given records");
    return BackendRecords(backend->Db());
}

template <typename Record>
Record ReadRecord(Arguments& arguments) {
    try {
        // Takes the whole rest of the line, so the JSON may hold spaces but must come last. A
        // parse error becomes a DriveError, the kind of failure that the commands here report.
        return Codec::FromJsonText<Record>(arguments.Rest());
    } catch (const Codec::Error& error) {
        throw DriveError(error.what());
    }
}

/// A copy of the player's state now, as the server would hand it out, relative to the one that this device knows.
std::string CloudCopy(const std::string& kind) {
    if (kind == "corrupt") return "bm90IGEgc2F2ZQ==";
    const CloudDataManager& cloud = Global::CloudDataMgr();
    // The adjustments below go to this captured copy. "newer" leaves it just as it was captured.
    const auto copy = MPCloudDataContainer::Capture(Global::DataMgr());
    MPCloudDataInfo& info = *copy->DataInfo;
    if (kind == "own") {
        // Both version and save time must match what this device last applied for the copy to
        // count as its own.
        info.Version = cloud.AppliedCloudVersion();
        info.SaveUTCTime = cloud.AppliedCloudSaveUTCTime();
    } else if (kind == "older") {
        // One below the applied version: if 7 was applied, the copy says 6.
        info.Version = cloud.AppliedCloudVersion() - 1;
    } else if (kind == "support") {
        info.IsCSData = true;
    } else if (kind != "newer") {
        throw DriveError(fmt::format("'{}' is not one of own, newer, older, corrupt, support", kind));
    }
    return copy->ToBase64();
}

void Plant(Driver& driver, Arguments& arguments) {
    BackendRecords records = RecordsOf(driver);
    const int uid = GameConfig::QX_UID;
    const std::string kind = arguments.Word();
    if (kind == "cloud-copy") return records.CloudCopy(uid, CloudCopy(arguments.Word()));
    // Another player, and a key that a device of that player took, for a game to move over with.
    if (kind == "account") return records.Account(arguments.Integer(), CloudCopy("newer"));
    if (kind == "transfer-key") {
        // Read in its own statement so that the owner is sure to be taken before the key.
        const int owner = arguments.Integer();
        return records.TransferKey(owner, arguments.Word(), TransferKeySeconds);
    }
    // Mail returns a value that is not needed here; the cast drops it, since this function returns
    // void.
    if (kind == "mail") return static_cast<void>(records.Mail(ReadRecord<MailTriggerData>(arguments), uid));
    if (kind == "mail-to-all") return static_cast<void>(records.Mail(ReadRecord<MailTriggerData>(arguments)));
    if (kind == "support-reward") return records.SupportReward(uid, ReadRecord<CsInfo>(arguments));
    if (kind == "vip-reward") return records.VipReward(uid, ReadRecord<VipReward>(arguments));
    if (kind == "subscription") return records.Subscription(uid, ReadRecord<SubscriptionServerInfo>(arguments));
    if (kind == "period") return records.Period(uid, ReadRecord<PeriodServerInfo>(arguments));
    if (kind == "event") return records.Events(ReadRecord<EventDataInfo>(arguments));
    if (kind == "coupon") {
        const std::string code = arguments.Word();
        return records.Coupon(code, ReadRecord<std::vector<EventCouponReward>>(arguments));
    }
    throw DriveError(fmt::format("'{}' is no kind of record", kind));
}

const Register<Command> PlantCommand(
    "plant",
    {"KIND ...",
     "set up: give the player a record on the backend: cloud-copy own|newer|older|corrupt|support; mail, "
     "mail-to-all, support-reward, vip-reward, subscription, period or event, each with its JSON; coupon CODE JSON; "
     "or make another player, account UID (this state its cloud copy), and transfer-key UID KEY of that player",
     Plant});

}  // namespace
