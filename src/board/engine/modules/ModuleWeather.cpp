/*
 * Decides whether the weather boost is on and swaps object ids for better ones while it is.
 * SetData must fill the tables and the dice before Boost can have an effect. CheckCondition works
 * out the state from level, rain and creature power, and listens for the level or the power while
 * one falls short; those listeners call it again once the threshold is met.
 */
#include "board/engine/modules/ModuleWeather.h"

#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/popups/Popups.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "save/server/EventDataInfo.h"

REGISTER_CAMP_MODULE(ModuleWeather, Weather);

namespace {

constexpr char KEY_WeatherOpen[] = "WeatherPopupOpen";
/// The server's weather status while it rains.
constexpr int EnableData = 1;

constexpr int Available = 1;
constexpr int NotAvailable = 2;
// Both outcomes go into the dice with the same weight, so neither is favoured.
constexpr int OriginalProbability = 1;
constexpr int BoostProbability = 1;

bool HasLevel() {
    return Global::DataMgr().MissionLevel() > ModuleWeather::LimitLevel;
}

bool HasPower() {
    return CampEngine::Mod_CreatureMgr().Totalpower() >= ModuleWeather::EnableCreaturePower;
}

bool IsRaining() {
    return Global::DataMgr().EventDataInfo().weather.status == EnableData;
}

void ExplainOnce() {
    if (PlayerPrefsManager::GetInt(KEY_WeatherOpen) != 0) return;
    if (Popups* popups = ServiceSlot<Popups>::Get()) popups->Show(E_Resource::Popup_Weather);
    PlayerPrefsManager::SetInt(KEY_WeatherOpen, 1);
}

}  // namespace

void ModuleWeather::SetData() {
    _harvestData = {1102, 1103};
    _tabData = {1102};
    _spawnData = {1102};
    _boostDictionary = {{1110301, 1110302}, {1110302, 1110303}, {1300101, 1300102}, {1300102, 1300103}};

    // Made afresh on each call, so calling SetData again does not pile further rates onto the old
    // dice.
    _dice.emplace();
    _dice->AddDiceRate({OriginalProbability, NotAvailable});
    _dice->AddDiceRate({BoostProbability, Available});
}

void ModuleWeather::CheckCondition() {
    const bool isOffered = HasLevel() && IsRaining();
    IsEnable.SetValue(isOffered && HasPower());
    // The icon needs only level and rain, so a player short of creature power sees it while the
    // boost is still off.
    IsIconEnable.SetValue(isOffered);
    if (IsEnable.Value()) ExplainOnce();

    if (!HasLevel()) {
        // Asked again before the level is reached, it still listens once.
        EventManager::RemoveSimpleEventListener(SimpleEventType::MISSIONCLEARD, this, &ModuleWeather::OnLevelCleared);
        EventManager::AddSimpleEventListner(SimpleEventType::MISSIONCLEARD, this, &ModuleWeather::OnLevelCleared);
    } else if (!HasPower() && !_checkCreaturePower) {
        EventManager::AddSimpleEventListner(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &ModuleWeather::OnChangedCreaturePower);
        _checkCreaturePower = true;
    }
}

void ModuleWeather::OnLevelCleared() {
    if (!HasLevel()) return;
    // The level is reached by now, so this call does not add the level listener again and removing
    // it afterwards is final. It may start the watch on power.
    CheckCondition();
    EventManager::RemoveSimpleEventListener(SimpleEventType::MISSIONCLEARD, this, &ModuleWeather::OnLevelCleared);
}

void ModuleWeather::OnChangedCreaturePower() {
    if (!HasPower()) return;
    CheckCondition();
    StopWatchingPower();
}

void ModuleWeather::StopWatchingPower() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &ModuleWeather::OnChangedCreaturePower);
    _checkCreaturePower = false;
}

int ModuleWeather::Boost(const std::set<int>& chains, int chainID, int objectID) const {
    // The dice are rolled last, only for a chain in the given set while the boost is on.
    return IsEnable.Value() && chains.contains(chainID) && TryRoll() ? GetBoostData(objectID) : objectID;
}

int ModuleWeather::GetBoostData(int objectID) const {
    // A single lookup lifts an id by one step: 1110301 becomes 1110302, not 1110303. An id without
    // an entry, such as 1110303, comes back unchanged even after a winning roll.
    const auto boosted = _boostDictionary.find(objectID);
    return boosted == _boostDictionary.end() ? objectID : boosted->second;
}

bool ModuleWeather::TryRoll() const {
    if (!_dice) {
        SRLog::LogError("[Weather] Dice instance is not initialized");
        return false;
    }
    return _dice->TryRollDice() == Available;
}
