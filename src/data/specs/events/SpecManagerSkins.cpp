#include "core/utils/Ids.h"
#include "data/raw/RawContainers.h"
#include "data/specs/SpecManager.h"
#include "data/specs/SpecSearch.h"
#include "data/specs/events/EventCampSpec.h"
#include "data/specs/events/EventSettingSpec.h"
#include "data/specs/events/EventType.h"
#include "data/specs/objects/BehaviourSpecs.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/quests/QuestSpec.h"
#include "data/specs/strings/StringTable.h"

// An event may wear another theme as its skin. The rules stay the event's; a row of the skin's table dresses the
// record that has the same number within the event, in place.

namespace {

int NumberOf(eEventType theme) {
    return static_cast<int>(theme);
}

bool BelongsTo(eEventType theme, Utils::EventScopedID id) {
    return id.eventID == NumberOf(theme) && id.localID != 0;
}

int ObjectIn(eEventType theme, int eventObjectID) {
    return Utils::MakeEventObjectID({NumberOf(theme), eventObjectID});
}

/// The same dice, with each of the skin's objects replaced by its counterpart in the event.
Dice MoveFaces(const Dice& dice, eEventType skin, eEventType event) {
    Dice moved;
    for (DiceFaceInfo face : dice.Faces()) {
        const Utils::EventObjectID item = Utils::ParseEventObjectID(face.value);
        if (item.eventID == NumberOf(skin)) face.value = ObjectIn(event, item.eventObjectID);
        moved.AddDiceRate(face);
    }
    return moved;
}

}  // namespace

void SpecManager::OverwriteEventSkinSpec(const RawEventDataContainer& skinRaws) {
    SkinChains(skinRaws);
    SkinTexts(skinRaws);
    SkinQuests(skinRaws);
    SkinCreationPacks(skinRaws);
    AddSkinLure(skinRaws);
}

void SpecManager::SkinChains(const RawEventDataContainer& skinRaws) {
    for (const Raw_ChainSpec& row : skinRaws.listObjChain) {
        const Utils::EventScopedID id = Utils::ParseEventChainID(row.chainID);
        if (!BelongsTo(_curEventSkinType, id)) continue;

        const int chainID = Utils::MakeEventChainID({NumberOf(_curEventType), id.localID});
        if (const auto chain = TryGetChainSpec(chainID)) chain->OverwriteSkinData(row);
        // Not the chain's list: guides that were collected before the event began are missing from it.
        for (const auto& [objectID, object] : _dicObjectSpec) {
            if (object->ChainID == chainID) object->OverwriteSkinData(row);
        }
    }
}

void SpecManager::SkinTexts(const RawEventDataContainer& skinRaws) {
    for (const Raw_StringTable& row : skinRaws.listStringTable) {
        const Utils::EventScopedID id = Utils::ParseEventStringID(row.id);
        if (!BelongsTo(_curEventSkinType, id)) continue;

        const auto text = _dicStringTable.Find(Utils::MakeEventStringID({NumberOf(_curEventType), id.localID}));
        if (text) text->OverwriteSkinData(row);
        AddString(row);
    }
}

// Quests are matched by what they ask for, since the themes number them differently.
void SpecManager::SkinQuests(const RawEventDataContainer& skinRaws) {
    std::unordered_set<int> textsInUse;
    for (const Raw_QuestSpec& row : skinRaws.listQuest) {
        const int target = Utils::ParseEventQuestTargetID(row.targetID);
        if (!BelongsTo(_curEventSkinType, Utils::ParseEventQuestID(row.qid)) || target == 0) continue;

        for (const auto& [questID, quest] : _dicQuestSpec) {
            if (Utils::ParseEventQuestID(questID).eventID != NumberOf(_curEventType)) continue;
            if (quest->QType != static_cast<QuestType>(row.qType)) continue;
            if (Utils::ParseEventQuestTargetID(quest->TargetID) != target) continue;
            quest->OverwriteSkinData(row);
            textsInUse.insert({row.strIdName, row.strIdDesc});
        }
    }
    for (const Raw_StringTable& row : skinRaws.listStringTable) {
        if (textsInUse.contains(row.id)) AddString(row);
    }
}

void SpecManager::SkinCreationPacks(const RawEventDataContainer& skinRaws) {
    for (const Raw_ObjectCreationPackSpec& row : skinRaws.listObjCreation) {
        const Utils::EventObjectID id = Utils::ParseEventObjectID(row.objectID);
        if (!BelongsTo(_curEventSkinType, {id.eventID, id.eventObjectID})) continue;

        const auto pack = TryGetCreationPackBehaviourSpec(ObjectIn(_curEventType, id.eventObjectID));
        if (!pack) continue;
        if (const std::optional<Dice> contents = CreationPackBehaviourSpec::ParseResult(row)) {
            pack->OverwriteSkinData(MoveFaces(*contents, _curEventSkinType, _curEventType));
        }
    }
}

// The lure keeps the skin's own id, so the event's table does not have it.
void SpecManager::AddSkinLure(const RawEventDataContainer& skinRaws) {
    const auto settings = GetEventSetting();
    const int lureID = settings ? settings->EventLureObjectID() : 0;
    if (lureID == 0) return;

    const auto* chain = FindRow(skinRaws.listObjChain, &Raw_ChainSpec::chainID, Utils::ParseObjectID(lureID).chainID);
    const auto* object = FindRow(skinRaws.listObjGeneral, &Raw_ObjectGeneralSpec::objID, lureID);
    if (chain && object) AddObjectSpecToChain(ObjectSpec::Parse(*chain, *object));
}
