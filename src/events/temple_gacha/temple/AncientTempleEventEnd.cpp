/*
 * Closes one version of the event for the player by replacing temple objects on the camp, in
 * bubbles, in the inventory and in the reward queue. Each conversion also adds what it found to
 * one shared summary. `OnEventEnd` runs them in turn, closes the record, shows the closing popup
 * and sends the summary to analytics. Counting has to precede each replacement, because afterwards
 * the objects no longer belong to the temple chain.
 */
#include "analytics/AppEventManager.h"
#include "analytics/sources/AncientTempleEventEndData.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "events/temple_gacha/temple/AncientTempleData.h"
#include "rewards/inventory/ModuleInventory.h"
#include "save/DataManager.h"
#include "save/features/InventoryIslandData.h"
#include "save/features/MPAncientTempleData.h"
#include "save/features/MPSystemContentsData.h"
#include "save/objects/FloatingObjType.h"
#include "save/player/MPRewardData.h"
#include "save/player/MPUserBehaviour.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr float BubbleRadius = 50;

/// The main camp while it is the one on the board; the end waits for it otherwise.
CampBase* MainCampOnBoard() {
    // The constructed check comes first, so that the engine's static accessors are not reached
    // without an engine.
    if (!CampEngine::IsConstructed() || CampEngine::CurrentCampType() != eCampType::MAIN) return nullptr;
    return CampEngine::Mod_CampMgr().GetMainCamp();
}

/// A bubble holding a new object of the id, where the replacement could not stand.
void BubbleReplacement(int objectID, Vec3 position) {
    const auto spec = Global::SpecMgr().TryGetObjectSpec(objectID);
    if (!spec) {
        SRLog::LogErrorFormat("[AncientTempleData] no design for the replacement {}", objectID);
        return;
    }
    CampEngine::Mod_FloatingObjectMgr().AddObject(eFloatingObjType::BUBBLE, position,
                                                  SFloatingData::Objects{std::make_shared<SCampObjectData>(*spec)});
}

// Swaps each temple object for its mapped counterpart in the same cell. An object whose id has no
// mapping is removed without being counted or replaced.
void ConvertCampObjects(CampBase& camp, AncientTempleEventEndData& summary) {
    const auto& parse = AncientTempleData::EventEndParseData();
    for (const Handle<CampObjectBase>& object : camp.GetObjectList(AncientTempleData::TempleChainID)) {
        if (!object) continue;
        CampCell* const cell = object->Campcell();
        const Vec3 position = object->Object().Position();
        const int objectID = object->Spec()->ObjectID;
        const int level = object->Spec()->Level;
        const auto mapped = parse.find(objectID);
        // Cell, position, id and level are all copied out above, since the object must not be read
        // after it is terminated. It goes before the replacement is made, as both are meant for
        // the same cell.
        object->Terminate();
        if (mapped == parse.end()) continue;
        // Counted before the replacement is tried, so an object that ends up in a bubble is in the
        // summary too.
        summary.SetObject(level);
        const Handle<CampObjectBase> replacement = CampEngine::Mod_ObjectFct().Make(mapped->second);
        // With no object to place, a bubble is built from the design of the mapped id instead. If
        // that design is missing as well, the failure is only logged.
        if (!replacement) {
            BubbleReplacement(mapped->second, position);
            continue;
        }
        if (!cell || !replacement->TryForceAttachToCampCell(cell, eAttachType::ANCIENT_TEMPLE_EVENT_END)) {
            // It keeps its value: the player finds it in a bubble instead.
            CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(replacement, BubbleRadius, position);
            continue;
        }
        // Reached only by a replacement that took its cell; those sent to a bubble skip the board
        // steps.
        replacement->RefreshPosition();
        replacement->Reveal();
        replacement->OnObjectEvt(EVT_OBJECT::UNSTORED);
    }
}

void ConvertFloatingObjects(AncientTempleEventEndData& summary) {
    auto& floating = CampEngine::Mod_FloatingObjectMgr();
    // The records are gathered and counted first, because `ChangeObjectData` then moves the same
    // bubbles to the converted chain.
    RecordList<SFloatingData> records;
    const auto bubbles = floating.GetFloatingListByChainId(AncientTempleData::TempleChainID);
    for (const Handle<FloatingObj>& bubble : bubbles) {
        if (bubble && bubble->Data()) records.push_back(bubble->Data());
    }
    summary.SetObjectFromFloatingData(records);
    for (const Handle<FloatingObj>& bubble : bubbles) {
        if (bubble) bubble->ChangeObjectData(AncientTempleData::TempleChainID, AncientTempleData::ConvertedChainID);
    }
}

void ConvertInventory(AncientTempleEventEndData& summary) {
    const auto& behaviour = Global::DataMgr().UserBehaviourData();
    // Missing save data skips only the count; the inventory is converted either way.
    if (behaviour && behaviour->InventoryIsland) {
        summary.SetObjectFromInventory(behaviour->InventoryIsland->InventoryDictionary);
    }
    CampEngine::Mod_Inventory().ChangeInventoryObject(AncientTempleData::TempleChainID,
                                                      AncientTempleData::ConvertedChainID);
}

/// Temple objects won but not yet handed out: the queue would bring them onto the board after the end.
void ConvertRewardQueue(AncientTempleEventEndData& summary) {
    const auto& queue = Global::DataMgr().RewardData();
    if (!queue) return;
    const auto& parse = AncientTempleData::EventEndParseData();
    for (const auto& entry : queue->Datas) {
        if (!entry) continue;
        // Taken by reference, so the new id is written into the queued entry itself while its
        // count stays. An entry of 3 objects of level 2 adds 3 to the summary at level 2 and still
        // hands out 3 objects.
        EventReward& reward = entry->_reward;
        const auto mapped = parse.find(reward.RewardObjectID);
        if (mapped == parse.end()) continue;
        // The level is looked up by the old id, so this precedes the overwrite. Without a design
        // the entry goes uncounted but is still converted.
        if (const auto spec = Global::SpecMgr().TryGetObjectSpec(reward.RewardObjectID)) {
            summary.SetObject(spec->Level, reward.Count);
        }
        reward.RewardObjectID = mapped->second;
    }
}

}  // namespace

void AncientTempleData::OnEventEnd() {
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    if (!contents || !contents->ancientTempleEventData) return;
    std::shared_ptr<AncientTempleUserData> record;
    // `CheckEventEnd` answers whether to stop and also fills `record`, which the rest of the
    // method relies on.
    if (contents->ancientTempleEventData->CheckEventEnd(Version(), record)) return;
    // Only the main camp holds the player's objects; in another camp the version stays open until the next return.
    CampBase* const camp = MainCampOnBoard();
    if (!camp) return;

    AncientTempleEventEndData summary;
    ConvertCampObjects(*camp, summary);
    ConvertFloatingObjects(summary);
    ConvertInventory(summary);
    ConvertRewardQueue(summary);
    // Closed only after all four conversions. The early return for another camp comes before any
    // of them, so a version is not left half converted by it.
    record->CloseEvent();
    PopupManager::Instance().Show(E_Resource::PopupAncientTempleClose);
    summary.Version = record->Version;
    summary.Session = record->Session;
    summary.Currency = record->Currency;
    AppEventManager::Instance().SendAncientTempleEndEvent(summary);
}
