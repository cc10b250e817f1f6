// Customer-service rewards, VIP rewards, coupons and the inventory island, as a script sees them.
#include <algorithm>

#include "backend/Backend.h"
#include "base/EnumNames.h"
#include "base/text/Parse.h"
#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "core/Global.h"
#include "core/config/GameConfig.h"
#include "core/popups/SystemNoticeType.h"
#include "driver/Driver.h"
#include "engine/widgets/controls/TextInput.h"
#include "net/packets/ServerError.h"
#include "rewards/inventory/ModuleInventory.h"
#include "rewards/support/EventCouponManager.h"
#include "rewards/support/PopupUserissue.h"
#include "rewards/support/SupportStore.h"
#include "rewards/support/UserCsManager.h"
#include "save/DataManager.h"
#include "save/player/MPUserBehaviour.h"
#include "ui/popups/PopupManager.h"

namespace {

Json Ids(std::string_view key) {
    Json::Array ids;
    const auto text = SupportStore::Text(key);
    if (!text) return Json(std::move(ids));
    std::string number;
    for (const char c : *text + ",") {
        if (c != ',') {
            number += c;
        } else if (!number.empty()) {
            if (const std::optional<int> id = Text::TryParse<int>(number)) ids.emplace_back(*id);
            number.clear();
        }
    }
    return Json(std::move(ids));
}

/// The compensation popup's entry; null while it is closed.
Json Userissue(Driver&) {
    const auto manager = PopupManager::Registered();
    if (!manager || !manager->IsShow(E_Resource::PopupUserissue)) return nullptr;
    const auto popup = manager->Get<PopupUserissue>(E_Resource::PopupUserissue);
    if (!popup) return nullptr;
    Json state;
    state["id"] = popup->Info().id;
    state["kind"] = popup->Info().r_type;
    state["message"] = popup->Info().message;
    return state;
}

/// What the managers hold: entries waiting here, ids granted and not yet confirmed, coupon rewards waiting in the save,
/// and the coupons sent whose answers the save does not hold.
Json Support(Driver&) {
    if (!Global::Find<DataManager>()) return nullptr;
    const UserCsManager& cs = UserCsManager::Instance();
    Json state;
    state["cs"] = cs.listCsInfo ? static_cast<int>(cs.listCsInfo->size()) : 0;
    state["vip"] = cs.vipInfo ? static_cast<int>(cs.vipInfo->size()) : 0;
    state["coupons"] = static_cast<int>(EventCouponManager::Instance().listCouponInfo.size());
    state["csGranted"] = Ids(UserCsManager::GrantedCsKey);
    state["vipGranted"] = Ids(UserCsManager::GrantedVipKey);
    state["couponsSaved"] = SupportStore::Text(EventCouponManager::PendingKey).value_or("");
    const std::string asked = SupportStore::Text(EventCouponManager::AskedKey).value_or("");
    state["couponsAsked"] = asked.empty() ? 0 : static_cast<int>(std::ranges::count(asked, '\n')) + 1;
    return state;
}

/// What the backend in this process knows of the player: the outcome reported for each support reward (null while it
/// waits), the VIP rewards taken, and the coupons used.
Json SupportServer(Driver& driver) {
    Backend* backend = driver.App().LocalBackend();
    if (!backend) return nullptr;
    const int uid = GameConfig::QX_UID.Get();
    Json state;
    Json::Array cs;
    for (const Json& row :
         backend->Db().Query("SELECT id, state FROM support_rewards WHERE uid = ? ORDER BY id", {uid})) {
        Json entry;
        entry["id"] = row["id"];
        entry["state"] = row["state"];
        cs.push_back(std::move(entry));
    }
    state["cs"] = Json(std::move(cs));
    Json::Array vip;
    for (const Json& row :
         backend->Db().Query("SELECT id FROM vip_rewards WHERE uid = ? AND is_claimed ORDER BY id", {uid})) {
        vip.push_back(row["id"]);
    }
    state["vipTaken"] = Json(std::move(vip));
    Json::Array coupons;
    for (const Json& row : backend->Db().Query("SELECT code FROM coupon_uses WHERE uid = ? ORDER BY code", {uid})) {
        coupons.push_back(row["code"]);
    }
    state["couponsUsed"] = Json(std::move(coupons));
    return state;
}

/// The inventory island: its level and room, what it holds by kind, whether it may be used, and its look.
Json Inventory(Driver&) {
    if (!Global::Find<DataManager>() || !Global::DataMgr().UserBehaviourData()) return nullptr;
    const InventoryIslandData& data = *Global::DataMgr().UserBehaviourData()->InventoryIsland;
    Json state;
    state["level"] = data.Level;
    state["stored"] = data.Capacity();
    Json stored;
    for (const auto& [id, records] : data.InventoryDictionary) stored[std::to_string(id)] = records.size();
    state["kinds"] = std::move(stored);
    state["tutorial"] = data.CheckTutorial;
    if (CampEngine::IsInited() && CampEngine::CurrentCampType() == eCampType::MAIN) {
        const ModuleInventory& inventory = CampEngine::Mod_Inventory();
        state["room"] = inventory.CurrentMaxCapacity();
        state["open"] = inventory.IsOpen();
        state["retrieving"] = inventory.IsRetrieving();
        state["emptyCells"] = inventory.GetEmptyCellCount();
        if (const CampCell* cell = inventory.IslandCell())
            state["islandCell"] = Json::Array{cell->PosX(), cell->PosY()};
    }
    return state;
}

const Register<StateKey> UserissueKey("userissue", {Userissue});
const Register<StateKey> SupportKey("support", {Support});
const Register<StateKey> SupportServerKey("supportServer", {SupportServer});
const Register<StateKey> InventoryKey("inventory", {Inventory});

}  // namespace

namespace {

/// The type of the system notice on screen, by the one of its panels that shows; null while none shows.
Json Notice(Driver&) {
    const auto manager = PopupManager::Registered();
    if (!manager || !manager->IsShow(E_Resource::PopupSystemNotice)) return nullptr;
    const auto notice = manager->Get<AbstractPopup>(E_Resource::PopupSystemNotice);
    if (!notice) return nullptr;
    for (const E_SYSTEMNOTICE_TYPE type : EnumValues<E_SYSTEMNOTICE_TYPE>()) {
        const Handle<SceneObject> panel = notice->Object().FindDescendant(EnumName(type));
        if (panel && panel->IsActiveSelf()) return EnumName(type);
    }
    return nullptr;
}

const Register<StateKey> NoticeKey("notice", {Notice});

}  // namespace

namespace {

/// The coupon panel of the options; the game's own layout hides the button that opens it.
void CouponPanel(Driver&, Arguments&) {
    const auto popup = PopupManager::Instance().Show(E_Resource::PopupOption);
    if (!popup) throw DriveError("the options cannot be shown");
    const Handle<SceneObject> panel = popup->Object().FindDescendant("goCoupon");
    if (!panel) throw DriveError("the options have no coupon panel");
    panel->SetActive(true);
    // As its button would, it opens empty.
    if (const Handle<SceneObject> input = panel->FindDescendant("input")) {
        if (const auto field = input->GetComponent<TextInput>()) field->SetText("");
    }
}

/// What became of the last coupon that `coupon-send` sent: null while its answer is out, "ok", or the error's name.
struct SentCoupon : Owner {
    Json outcome;
};

SentCoupon& LastSent() {
    static SentCoupon sent;
    return sent;
}

/// A coupon sent as the options' coupon panel sends it, also while a wait covers the screen and no tap reaches the
/// panel: it stands for a request that the game makes of its own in such a moment.
void CouponSend(Driver&, Arguments& arguments) {
    const std::string coupon = arguments.Word();
    SentCoupon& sent = LastSent();
    sent.outcome = Json();
    EventCouponManager::Instance().Redeem(coupon,
                                          {sent,
                                           [&sent] {
                                               sent.outcome = "ok";
                                               EventCouponManager::Instance().CheckCouponInfo();
                                           }},
                                          {sent, [&sent](ServerError error) { sent.outcome = EnumName(error); }});
}

const Register<Command> CouponPanelCommand(
    "coupon-panel",
    {"", "set up: the options with their coupon panel open, as a layout that shows its button would", CouponPanel});
const Register<Command> CouponSendCommand("coupon-send",
                                          {"CODE", "send a coupon as the coupon panel does, whatever covers the screen",
                                           CouponSend});
const Register<StateKey> CouponSentKey("couponSent", {[](Driver&) { return LastSent().outcome; }});

}  // namespace

namespace {

/// Takes objects back from the inventory as its retrieve panel does: all of every kind, or N of one.
void InventoryCommand(Driver&, Arguments& arguments) {
    if (!CampEngine::IsInited() || CampEngine::CurrentCampType() != eCampType::MAIN) {
        throw DriveError("the inventory is on the main camp");
    }
    ModuleInventory& inventory = CampEngine::Mod_Inventory();
    const std::string what = arguments.Word();
    if (what == "retrieve-all") {
        for (const InventoryCellData& row : inventory.GetInventoryData().value_or(std::vector<InventoryCellData>{})) {
            inventory.RetrieveObject(row.ObjectId, row.ObjectCount);
        }
        return;
    }
    if (what != "retrieve") throw DriveError("inventory knows only: retrieve ID N | retrieve-all");
    const int id = arguments.Integer();
    inventory.RetrieveObject(id, arguments.Integer());
}

const Register<Command> InventoryRetrieveCommand("inventory",
                                                 {"retrieve ID N | retrieve-all",
                                                  "take stored objects back onto the board, as the retrieve panel does",
                                                  InventoryCommand});

}  // namespace
