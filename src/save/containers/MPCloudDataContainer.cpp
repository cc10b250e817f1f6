/*
 * Takes a snapshot of the whole saved state and carries it to and from Base64 text. Capture writes
 * a new head from the preferences and clones each container, so later play cannot alter the copy.
 * ToBase64 serializes the snapshot before encoding it, and FromBase64 undoes the two steps in
 * reverse.
 */
#include "save/containers/MPCloudDataContainer.h"

#include <stdexcept>

#include "base/Ambient.h"
#include "base/codec/Error.h"
#include "base/text/Base64.h"
#include "base/text/Format.h"
#include "core/PlayerPrefsManager.h"
#include "platform/PreferenceStore.h"
#include "save/DataManager.h"
#include "save/containers/StoredForm.h"

namespace {

template <class Container>
std::shared_ptr<Container> CloneOf(const std::shared_ptr<Container>& container) {
    // The throw leaves Capture before it returns, so a half-filled copy never reaches a caller.
    if (!container) throw std::logic_error("The saved state is not loaded");
    return container->Clone();
}

}  // namespace

MPCloudDataInfo MPCloudDataInfo::Capture() {
    using namespace PlayerPrefsManager;
    const PreferenceStore& device = Ambient<PreferenceStore>::Get();
    // Read once, so that the save time and the fallback for the review time are the same moment.
    const std::int64_t now = DateTime::UtcNow().Ticks();
    // DataVersionCode and IsCSData are not named and keep their defaults, the current code and
    // false. The named fields must stay in their order of declaration.
    return {
        .Version = Maths::SaturatingAdd(GetInt(CLOUD_DATA_VERSION), 1),
        .SaveUTCTime = now,
        .MissionBoosterTime = GetString(MISSION_BOOSTER_TIME, DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss")),
        .NextMissionOpenTimeKey = GetString(NEXT_MISSION_OPEN_TIME_KEY, "0"),
        .ReviewStep = GetString(REVIEW_STEP, "0"),
        .ReviewLaterTime = GetString(REVIEW_LATER_TIME, Text::ToString(now)),
        .ReivewState = GetString(REVIEW_STATE, "0"),
        .TotalPurchaseCount = Text::ToString(device.GetInt("TOTAL_PURCHASE_COUNT")),
        .TotalSpentDollar = Text::ToString(device.GetFloat("TOTAL_SPENT_DOLLAR")),
        .IsShowRewardAd = Text::ToString(GetInt(IS_SHOW_REWARD_AD)),
        .ShowRewardAdCount = Text::ToString(GetInt(SHOW_REWARD_AD_COUNT)),
    };
}

std::shared_ptr<MPCloudDataContainer> MPCloudDataContainer::Capture(const DataManager& data) {
    auto copy = std::make_shared<MPCloudDataContainer>();
    *copy->DataInfo = MPCloudDataInfo::Capture();
    // Each clone replaces the blank container that the constructor made. A container added to the
    // struct needs a line here too, or copies would carry it blank.
    copy->UserData = CloneOf(data.UserData());
    copy->UserEventData = CloneOf(data.UserEventData());
    copy->CampData = CloneOf(data.CampData());
    copy->CampObjectData = CloneOf(data.CampObjectData());
    copy->CreatureData = CloneOf(data.CreatureData());
    copy->FloatingObjDatas = CloneOf(data.FloatingData());
    copy->UserBehaviourData = CloneOf(data.UserBehaviourData());
    copy->KeyValuePairData = CloneOf(data.KeyValuePair());
    copy->UserExperienceData = CloneOf(data.UserExperienceData());
    copy->InAppPurchaseData = CloneOf(data.InappPurchaseData());
    copy->RewardData = CloneOf(data.RewardData());
    copy->SystemContentsUserData = CloneOf(data.SystemContentsUserData());
    copy->SubCreatureCampData = CloneOf(data.SubCreatureCampData());
    return copy;
}

std::shared_ptr<MPCloudDataContainer> MPCloudDataContainer::FromBase64(std::string_view text) {
    const std::optional<Bytes> stored = Base64::TryDecode(text);
    if (!stored) throw Codec::Error("the cloud copy is not Base64");
    auto copy = StoredForm::Deserialize<MPCloudDataContainer>(*stored);
    // A stored nil decodes without an error but gives null, so it is turned into the same kind of
    // error as other bad input.
    if (!copy) throw Codec::Error("the cloud copy is empty");
    return copy;
}

std::string MPCloudDataContainer::ToBase64() const {
    return Base64::Encode(StoredForm::Serialize(*this));
}
