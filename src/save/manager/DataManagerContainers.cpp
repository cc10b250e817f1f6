/*
 * Gives access to the records inside the data manager's containers and offers the same save to the
 * core through the SavedGame service. The getters yield null when a container is missing, while
 * the setters create the container first. The service object holds no state and asks the data
 * manager anew on each call.
 */
#include "core/Global.h"
#include "core/SavedGame.h"
#include "core/ServiceSlot.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/camps/MPSubCreatureCamp.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/player/MPUserData.h"

namespace {

// Takes the pointer by reference, so a new container lands in the manager's own member.
template <class Container>
Container& MadeIfMissing(std::shared_ptr<Container>& container) {
    if (!container) container = std::make_shared<Container>();
    return *container;
}

/// The save as the core's managers see it, for the whole process; each call reaches the data manager of the moment.
class SavedGameOfDataManager final : public SavedGame {
public:
    // Must be true before the two calls below, which dereference the container unchecked.
    bool HasKeyValues() const override { return Global::DataMgr().KeyValuePair() != nullptr; }
    bool TryGetKeyValue(std::string_view key, int& number, int defValue) const override {
        return Global::DataMgr().KeyValuePair()->TryGetValue(key, number, defValue);
    }
    void SetKeyValue(std::string_view key, std::string value) override {
        Global::DataMgr().KeyValuePair()->SetValue(key, std::move(value));
    }
    int MissionLevel() const override { return Global::DataMgr().MissionLevel(); }
    int VIP() const override { return Global::DataMgr().VIP(); }
    // Returns a copy, so later changes to the player do not show in it. No player gives no
    // profile, and a missing country becomes an empty text.
    std::optional<Profile> PlayerProfile() const override {
        const auto user = Global::DataMgr().CurUserData();
        if (!user) return std::nullopt;
        return Profile{.newMemberTime = user->Newmembertime,
                       .missionLevel = user->Missionlevel,
                       .coin = user->Coin,
                       .pearl = user->Pearl,
                       .diamond = user->Diamond,
                       .countryCode = user->countryCode.value_or("")};
    }
    // Needs a loaded player, unlike PlayerProfile, which copes without one.
    void SetPlayerCountryCode(std::string code) override {
        Global::DataMgr().CurUserData()->SetCountryCode(std::move(code));
    }
};

SavedGameOfDataManager savedGame;
// Defined after savedGame on purpose: objects in one source file are constructed in order and
// destroyed in reverse, so the binding never outlives its target.
const ServiceSlot<SavedGame>::Binding savedGameBinding{savedGame};

}  // namespace

std::shared_ptr<SUserData> DataManager::CurUserData() const {
    return _userData ? _userData->Data : nullptr;
}

// Without a player the level is 0.
int DataManager::MissionLevel() const {
    const auto user = CurUserData();
    return user ? user->Missionlevel : 0;
}

std::shared_ptr<UserMailData> DataManager::CurMailData() const {
    return _userData ? _userData->Mail : nullptr;
}

std::shared_ptr<SEventData> DataManager::CurUserEventData() const {
    return _userEventData ? _userEventData->Data : nullptr;
}

std::shared_ptr<SSubCreatureCampData> DataManager::CurSubCreatureCampData() const {
    return _subCreatureCampData ? _subCreatureCampData->Data : nullptr;
}

// Replaces only the player record; mail in the same container stays.
void DataManager::SetCurUserData(std::shared_ptr<SUserData> record) {
    MadeIfMissing(_userData).Data = std::move(record);
}

// Mail shares its container with the player, so this can create that container before any player
// is set.
void DataManager::SetCurMailData(std::shared_ptr<UserMailData> record) {
    MadeIfMissing(_userData).Mail = std::move(record);
}

void DataManager::SetCurUserEventData(std::shared_ptr<SEventData> record) {
    MadeIfMissing(_userEventData).Data = std::move(record);
}

void DataManager::SetCurSubCreatureCampData(std::shared_ptr<SSubCreatureCampData> record) {
    MadeIfMissing(_subCreatureCampData).Data = std::move(record);
}
