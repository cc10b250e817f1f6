// The ancient temple, as a script sees it.
#include <map>
#include <set>

#include "base/OrderedMap.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ObjectSpec.h"
#include "driver/Arguments.h"
#include "driver/Driver.h"
#include "events/temple_gacha/temple/AncientTempleConsume.h"
#include "events/temple_gacha/temple/AncientTempleData.h"
#include "events/temple_gacha/temple/ModuleAncientTemple.h"
#include "save/DataManager.h"
#include "save/creatures/MPCreature.h"
#include "save/creatures/MPRelicData.h"
#include "save/features/InventoryIslandData.h"
#include "save/features/MPAncientTempleData.h"
#include "save/features/MPSystemContentsData.h"
#include "save/objects/MPFloatingObj.h"
#include "save/player/MPRewardData.h"
#include "save/player/MPUserBehaviour.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The altar that a session's final reward counts: taken off the board by its claim button.
constexpr int FinalObjectID = 1300406;

ModuleAncientTemple* Temple() {
    return Global::Registered() && CampEngine::IsConstructed() ? &CampEngine::Mod_AncientTemple() : nullptr;
}

/// The temple's own objects and the ordinary ones they turn into, on the main camp, in bubbles, in storage and
/// waiting in the reward queue.
Json ObjectCounts() {
    std::map<int, int> counts{{AncientTempleData::TempleChainID, 0}, {AncientTempleData::ConvertedChainID, 0}};
    const auto count = [&](int objectID, int times = 1) {
        const auto spec = Global::SpecMgr().TryGetObjectSpec(objectID);
        if (spec && counts.count(spec->ChainID)) counts[spec->ChainID] += times;
    };
    if (const auto& queue = Global::DataMgr().RewardData()) {
        for (const auto& entry : queue->Datas) {
            if (entry) count(entry->_reward.RewardObjectID, entry->_reward.Count);
        }
    }
    if (CampEngine::CurrentCampType() == eCampType::MAIN) {
        if (CampBase* camp = CampEngine::GetCamp()) {
            for (const auto& [chain, total] : counts) {
                for (const auto& object : camp->GetObjectList(chain)) {
                    if (object && object->Spec()) count(object->Spec()->ObjectID);
                }
            }
        }
        for (const auto& bubble : CampEngine::Mod_FloatingObjectMgr().FloatingObjs()) {
            if (!bubble || !bubble->Data()) continue;
            for (const auto& object : bubble->Data()->ObjectDatas) {
                if (object) count(object->ObjectID);
            }
            for (const auto& object : bubble->Data()->OverlappingData) {
                if (object) count(object->ObjectID);
            }
        }
    }
    if (const auto& behaviour = Global::DataMgr().UserBehaviourData(); behaviour && behaviour->InventoryIsland) {
        for (const auto& [id, stored] : behaviour->InventoryIsland->InventoryDictionary) {
            for (size_t i = 0; i < stored.size(); ++i) count(id);
        }
    }
    Json result;
    for (const auto& [chain, total] : counts) result[std::to_string(chain)] = total;
    return result;
}

/// The final objects standing on the main camp.
std::vector<Handle<CampObjectBase>> FinalObjectsOnBoard() {
    std::vector<Handle<CampObjectBase>> found;
    if (CampEngine::CurrentCampType() != eCampType::MAIN) return found;
    CampBase* camp = CampEngine::GetCamp();
    const auto spec = Global::SpecMgr().TryGetObjectSpec(FinalObjectID);
    if (!camp || !spec) return found;
    for (const auto& object : camp->GetObjectList(spec->ChainID)) {
        if (object && object->Spec() && object->Spec()->ObjectID == FinalObjectID) {
            found.push_back(object);
        }
    }
    return found;
}

/// What the boxes opened on the path gave, by id, keys left out.
Json BoxGoods(const IAncientTempleBaseData& data, const AncientTempleUserData& record) {
    std::map<int, int> goods;
    const auto add = [&](const AncientRewardCellData& box) {
        for (size_t i = 0; i < box.RewardIdList.size() && i < box.RewardAmountList.size(); ++i) {
            goods[box.RewardIdList[i]] += box.RewardAmountList[i];
        }
    };
    for (const auto& [index, step] : data.RewardDataDict()) {
        const auto [main, optional] = record.CheckAlreadyEarned(index);
        if (main) add(step.RewardData);
        if (optional && step.OptionRewardData) add(*step.OptionRewardData);
    }
    Json result = Json::Object{};
    for (const auto& [id, count] : goods) result[std::to_string(id)] = count;
    return result;
}

/// What each pack gives by id, by the store's product; keys are counted elsewhere, diamonds by themselves.
Json PackGoods(const IAncientTempleBaseData& data, bool diamonds) {
    Json result = Json::Object{};
    for (size_t i = 0; i < data.ShopDataList().size(); ++i) {
        const auto pid = Global::SpecMgr().GetAncientTemplePid(AncientTempleData::FirstShopSpecId + i);
        if (!pid) continue;
        const AncientTempleShopData& pack = data.ShopDataList()[i];
        std::map<int, int> counts;
        int diamondCount = 0;
        for (size_t k = 0; k < pack.RewardList.size() && k < pack.RewardAmountList.size(); ++k) {
            const int id = pack.RewardList[k];
            if (Utils::IsDiamond(id)) {
                diamondCount += pack.RewardAmountList[k];
            } else if (id != AncientTempleData::CurrencyID) {
                counts[id] += pack.RewardAmountList[k];
            }
        }
        if (diamonds) {
            result[*pid] = diamondCount;
            continue;
        }
        Json goods = Json::Object{};
        for (const auto& [id, count] : counts) goods[std::to_string(id)] = count;
        result[*pid] = std::move(goods);
    }
    return result;
}

/// Every good that the path's boxes and the packs can give, keys and diamonds left out: what a check of the goods
/// held looks at, from the first start on.
Json GoodsIds(const IAncientTempleBaseData& data) {
    std::set<int> ids;
    const auto add = [&ids](const std::vector<int>& list) {
        for (const int id : list) {
            if (id != AncientTempleData::CurrencyID && !Utils::IsDiamond(id)) ids.insert(id);
        }
    };
    for (const auto& [index, step] : data.RewardDataDict()) {
        add(step.RewardData.RewardIdList);
        if (step.OptionRewardData) add(step.OptionRewardData->RewardIdList);
    }
    for (const AncientTempleShopData& pack : data.ShopDataList()) add(pack.RewardList);
    Json::Array result;
    for (const int id : ids) result.emplace_back(id);
    return Json(std::move(result));
}

/// The final reward's side: objects counted for every session, sessions whose relic is taken, eggs bought, and which
/// of the version's relics the player holds.
void AddFinalState(Json& state, const IAncientTempleBaseData& data, const AncientTempleUserData& record) {
    int total = 0;
    for (const auto& [session, count] : record.TotalEarnedObjects) total += count;
    state["finalTotal"] = total;
    Json::Array claimed;
    Json::Array relics;
    const auto& held = Global::DataMgr().CreatureData()->RelicData->RelicDatas;
    std::set<int> relicIds;
    for (const auto& [session, reward] : data.FinalRewardDataDict()) {
        if (record.ClaimedRewards.count(session + AncientTempleUserData::ApplyFinalRewardValue)) {
            claimed.emplace_back(session);
        }
        relicIds.insert(reward.RewardIdList.begin(), reward.RewardIdList.end());
    }
    for (const int id : relicIds) {
        if (held.contains(id)) relics.emplace_back(id);
    }
    state["finalClaimed"] = Json(std::move(claimed));
    state["relics"] = Json(std::move(relics));
    Json::Array eggs;
    for (const auto& [index, bought] : record.PurchaseCreature) eggs.emplace_back(index);
    state["eggs"] = Json(std::move(eggs));
    state["altars"] = static_cast<int>(FinalObjectsOnBoard().size());
    int bubbled = 0;
    for (const auto& bubble : Global::DataMgr().FloatingData()->Datas) {
        if (!bubble) continue;
        for (const auto* list : {&bubble->ObjectDatas, &bubble->OverlappingData}) {
            for (const auto& object : *list) bubbled += object && object->ObjectID == FinalObjectID ? 1 : 0;
        }
    }
    state["bubbledAltars"] = bubbled;
    const auto final = data.FinalRewardDataDict().find(1);
    state["eggPrice"] =
        final == data.FinalRewardDataDict().end() ? 0 : ModuleAncientTemple::GetCreaturePrice(final->second, 0);
}

/// The running version with its keys, step and session, whether the player may take part, and which versions'
/// progress is closed; null before the game runs.
Json TempleState(Driver&) {
    const ModuleAncientTemple* temple = Temple();
    if (!temple) return nullptr;
    Json state;
    state["version"] = temple->EventData ? temple->EventData->Version() : 0;
    state["icon"] = temple->EventIconData ? temple->EventIconData->Version() : 0;
    state["active"] = temple->GetActiveState();
    state["keys"] = temple->Currency.Value();
    const auto& record = temple->GetUserData();
    state["step"] = record ? record->Step : 0;
    state["session"] = record ? record->Session : 0;
    state["openable"] = temple->GetOpenableBoxCount();
    Json::Array closed;
    if (const auto& contents = Global::DataMgr().SystemContentsUserData()) {
        for (const auto& [version, saved] : contents->ancientTempleEventData->EventUserData) {
            if (saved && saved->IsCloseEvent) closed.emplace_back(version);
        }
    }
    state["closed"] = Json(std::move(closed));
    state["objects"] = ObjectCounts();
    if (record && temple->EventData) {
        // What the keys were spent on: every box opened, at its price.
        int spent = 0;
        int boxes = 0;
        for (const auto& [index, step] : temple->EventData->RewardDataDict()) {
            const auto [main, optional] = record->CheckAlreadyEarned(index);
            if (main) spent += step.RewardData.RequiredKeyCount;
            if (optional && step.OptionRewardData) spent += step.OptionRewardData->RequiredKeyCount;
            boxes += (main ? 1 : 0) + (optional ? 1 : 0);
        }
        state["spent"] = spent;
        state["boxes"] = boxes;
        state["freeClaims"] = record->EarnedFreeCurrencyCount;
        state["missionClears"] = record->MissionClear;
        state["finalObjects"] = record->GetFinalObjectCount();
        // By the store's product of each pack.
        Json bought;
        for (size_t i = 0; i < temple->EventData->ShopDataList().size(); ++i) {
            const auto pid = Global::SpecMgr().GetAncientTemplePid(AncientTempleData::FirstShopSpecId + i);
            if (pid) bought[*pid] = ValueOr(record->PurchaseList, static_cast<int>(i), 0);
        }
        state["bought"] = bought;
        state["boxGoods"] = BoxGoods(*temple->EventData, *record);
        state["packGoods"] = PackGoods(*temple->EventData, false);
        state["packDiamonds"] = PackGoods(*temple->EventData, true);
        state["goodsIds"] = GoodsIds(*temple->EventData);
        AddFinalState(state, *temple->EventData, *record);
    }
    return state;
}

void Run(Driver&, Arguments& arguments) {
    const std::string word = arguments.IsEmpty() ? std::string() : arguments.Word();
    if (word.empty()) {
        PopupManager::Instance().Show(E_Resource::PopupAncientTemple);
        return;
    }
    ModuleAncientTemple* temple = Temple();
    if (!temple) throw std::runtime_error("temple: the game does not run");
    if (word == "free") {
        temple->EarnFreeCurrency();
        return;
    }
    if (word == "open") {
        // The next box of the path that the keys open, as its cell does.
        const auto& record = temple->GetUserData();
        const AncientRewardData* step = record ? temple->GetAncientRewardData(record->Step) : nullptr;
        if (!step) throw std::runtime_error("temple: no step to open");
        const auto [main, optional] = temple->CheckAlreadyEarned(step->Index);
        if (!main && temple->TryEarnReward(*step, true)) return;
        if (step->OptionRewardData && !optional) temple->TryEarnReward(*step, false);
        return;
    }
    if (word == "buy") {
        // As a pack's cell does; the number is the pack's, from 1.
        const int pack = arguments.Integer();
        temple->PurchasePack(pack - 1, {});
        return;
    }
    if (word == "altar") {
        // A set-up shortcut: a final object near the house, or in a bubble when the land is full.
        if (!CampEngine::MakeAndDropFromShopBubblingGuranteed(FinalObjectID, eAttachType::TEST)) {
            throw std::runtime_error("temple: no final object could be made");
        }
        return;
    }
    if (word == "claim") {
        // A tap on the claim button of the first final object on the board.
        const auto found = FinalObjectsOnBoard();
        if (found.empty()) throw std::runtime_error("temple: no final object on the board");
        AncientTempleConsume::Claim(*found.front());
        return;
    }
    throw std::runtime_error("temple: unknown word " + word);
}

const Register<Command> TempleCommand(
    "temple", {"[free | open | buy N | altar | claim]",
               "open the ancient temple's popup; take the free key; open the next box the keys open, as its cell "
               "does; buy pack N as its cell does; set up: a final object near the house; tap the claim button of a "
               "final object on the board",
               Run});
const Register<StateKey> TempleKey("temple", {TempleState});

}  // namespace
