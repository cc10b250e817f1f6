/*
 * Links a fixed table of relics with the player's saved relic data. Init builds the table, takes a
 * shared hold of the saved data and groups relic ids by the creature chain they fit; the queries
 * about ownership and equipment need it to have run. Equipping writes the saved data first, then
 * changes the awake creatures of that chain, and raises a speech bubble that waits until a
 * creature shows it. Each waiting bubble is paired with one registered callback, and
 * WithdrawSpeechBubble ends both together.
 */
#include "board/creatures/ModuleRelic.h"

#include "analytics/AppEventManager.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/ModuleSpeechBubble.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/lobby/HudServices.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "data/specs/objects/Classification.h"
#include "engine/scene/ComponentRegistry.h"
#include "save/DataManager.h"
#include "save/creatures/MPCreature.h"
#include "save/creatures/MPRelicData.h"

REGISTER_COMPONENT(ModuleRelic);
REGISTER_CAMP_MODULE(ModuleRelic, Relic);

RelicData::RelicData() {
    // Keyed by ObjectID, the third value of a row: the first row gives relic 1490001, with Index
    // 1, for creature chain 5310.
    const auto add = [this](RelicItemData row) { RelicDict.emplace(row.ObjectID, row); };
    add({1, 4900, 1490001, 5310, 1531001, 510740, 200922, 210810});
    add({2, 4901, 1490101, 5302, 1530201, 510741, 200923, 210811});
    add({3, 4902, 1490201, 5307, 1530701, 510742, 200924, 210812});
    add({4, 4903, 1490301, 5038, 1503801, 510743, 200931, 210813});
    add({5, 4904, 1490401, 5309, 1530901, 510744, 200932, 210814});
    add({6, 4905, 1490501, 5301, 1530101, 510745, 200933, 210815});
}

void ModuleRelic::Init() {
    _relicData = std::make_unique<RelicData>();
    _userRelicData = Global::DataMgr().CreatureData()->RelicData;
    // Cleared first, or a second Init would list each relic twice under its chain.
    _relicsByCreature.clear();
    for (const auto& [id, row] : _relicData->RelicDict) _relicsByCreature[row.TargetChainID].push_back(id);
}

bool ModuleRelic::HasRelicOnCreature(int creatureChainID) const {
    const std::vector<int>* relics = GetRelicList(creatureChainID);
    if (!relics) return false;
    for (const int id : *relics) {
        if (!GetRelicData(id)) return false;
        if (_userRelicData->RelicDatas.contains(id)) return true;
    }
    return false;
}

const RelicItemData* ModuleRelic::GetRelicData(int objectId) const {
    if (!_relicData) return nullptr;
    const auto found = _relicData->RelicDict.find(objectId);
    return found == _relicData->RelicDict.end() ? nullptr : &found->second;
}

bool ModuleRelic::IsNewRelic(int creatureChainID) const {
    // Ownership is asked first, so a chain whose relics the player lacks is not reported as new,
    // whatever the saved data says.
    return HasRelicOnCreature(creatureChainID) && _userRelicData->IsNewRelic(creatureChainID);
}

int ModuleRelic::GetCreatureRelicCount(int chainID) const {
    const std::vector<int>* relics = GetRelicList(chainID);
    return relics ? static_cast<int>(relics->size()) : 0;
}

// The pointer leads into the map and is good until Init rebuilds it, so callers should not keep
// it.
const std::vector<int>* ModuleRelic::GetRelicList(int creatureChainID) const {
    const auto found = _relicsByCreature.find(creatureChainID);
    return found == _relicsByCreature.end() ? nullptr : &found->second;
}

bool ModuleRelic::IsEquipped(int relicID) const {
    return _userRelicData->IsEquippedRelic(relicID);
}

bool ModuleRelic::IsEquippedOnCreature(int creatureChainID, int& relicID) const {
    relicID = _userRelicData->IsEquippedCreature(creatureChainID).value_or(0);
    return relicID != 0;
}

void ModuleRelic::AddRelic(int relicId) {
    // An id that is not a relic, or is not in the table, is dropped before the save or the HUD is
    // touched.
    const RelicItemData* relic = Utils::IsRelic(relicId) ? GetRelicData(relicId) : nullptr;
    if (!relic) return;
    Global::DataMgr().CreatureData()->AddRelic(*relic);
    if (HudServices* const hud = ServiceSlot<HudServices>::Get()) hud->PlayTutorialRelic(relic->TargetCreatureEggID);
}

void ModuleRelic::EquipRelic(int relicId) {
    const RelicItemData* relic = GetRelicData(relicId);
    if (!relic) return;
    _userRelicData->EquipRelic(relic->TargetChainID, relicId);
    ShowOnAwakeCreatures(relic->TargetChainID, relicId);
    // The insertion tells whether the index was new, so equipping again while its bubble waits
    // adds no second bubble or callback.
    if (_relicSpeechBubble.insert(relic->Index).second) {
        ModuleSpeechBubble& speech = CampEngine::Mod_SpeechBubble();
        speech.TriggerSpeechBubble(SpeechBubbleTriggerType::Relic, relic->Index);
        speech.AddCallback(this, &ModuleRelic::CheckSpeechBubble);
    }
    AppEventManager::Instance().SendAncientTempleEquipRelic(relicId, relic->TargetChainID);
}

void ModuleRelic::UnequipRelic(int relicId) {
    const RelicItemData* relic = GetRelicData(relicId);
    if (!relic) return;
    _userRelicData->UnequipRelic(relic->TargetChainID);
    ShowOnAwakeCreatures(relic->TargetChainID, 0);
    if (_relicSpeechBubble.contains(relic->Index)) WithdrawSpeechBubble(relic->Index);
}

void ModuleRelic::ShowRelicInfo(int chainID) {
    _userRelicData->ShowRelicInfo(chainID);
}

void ModuleRelic::CheckSpeechBubble(const SpeechBubbleBehaviour& bubble) {
    // Bubbles of other features arrive here too and are passed over. Two waiting relics mean two
    // callbacks: when the bubble for index 3 is shown, the first call withdraws it and a second
    // finds the index gone.
    if (!bubble.Info || bubble.Info->Type != static_cast<int>(SpeechBubbleTriggerType::Relic)) return;
    if (_relicSpeechBubble.contains(bubble.Info->Condition)) WithdrawSpeechBubble(bubble.Info->Condition);
}

void ModuleRelic::WithdrawSpeechBubble(int index) {
    _relicSpeechBubble.erase(index);
    ModuleSpeechBubble& speech = CampEngine::Mod_SpeechBubble();
    speech.ReleaseSpeechBubble(SpeechBubbleTriggerType::Relic, index);
    speech.RemoveCallback(this, &ModuleRelic::CheckSpeechBubble);
}

/// With 0, takes the relic off.
void ModuleRelic::ShowOnAwakeCreatures(int chainID, int relicId) {
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAwakeCreatureList()) {
        if (creature->ChaindID() != chainID) continue;
        if (relicId != 0) {
            creature->EquipRelic(relicId);
        } else {
            creature->UnequipRelic();
        }
    }
}
