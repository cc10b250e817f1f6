// The compensation popup of each reward kind that can be shown here, the inventory's window and the weather popups.
#include <string>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "engine/widgets/controls/Toggle.h"
#include "rewards/inventory/ModuleInventory.h"
#include "rewards/inventory/popups/PopupInventory.h"
#include "rewards/inventory/popups/PopupInventoryPanels.h"
#include "rewards/support/PopupUserissue.h"
#include "save/DataManager.h"
#include "save/player/MPUserBehaviour.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/weather/PopupWeather.h"

namespace {

/// A kind that can be granted on a new player's board, with a record of the shipped design data.
struct Compensation {
    E_CsInfoType kind;
    int index;
    int count;
    const char* message;
};

constexpr Compensation Compensations[] = {
    {E_CsInfoType::DIAMONDPACK, 1012, 1, "We are sorry that your purchase did not arrive. Here it is, with thanks."},
    {E_CsInfoType::PREMIUMLAND, 10002, 1, "Your land, as promised."},
    {E_CsInfoType::FIREFLYBOX, 2001, 1, "A firefly box for your patience."},
    {E_CsInfoType::OBJECT, 1110401, 5, "Some twigs to make up for the outage."},
    {E_CsInfoType::CREATURE, 2500201, 2, "Two new friends for your camp."},
    {E_CsInfoType::GACHACURRENCY, 1, 30, "Candy for the festival."},
    {E_CsInfoType::ANCIENT_TEMPLE, 0, 12, "Coins for the temple."},
};

void ShowCompensation(const Compensation& entry) {
    Gallery::StageBoard();
    PopupManager::Instance()
        .Show<PopupUserissue>(E_Resource::PopupUserissue)
        ->SetSpec(CsInfo{.id = 1,
                         .r_type = static_cast<int>(entry.kind),
                         .r_idx = entry.index,
                         .r_cnt = entry.count,
                         .message = entry.message},
                  {}, {});
}

/// A new player's camp, with the room on its board that the start leaves.
constexpr const char* StartedCamp = "lobby\nskip-lessons\nnetwork on\nwait 2";

/// A few stored kinds, as a player who has used the island a while has.
void FillInventory() {
    InventoryIslandData& data = *Global::DataMgr().UserBehaviourData()->InventoryIsland;
    data.Level = 3;
    const std::pair<int, int> stored[] = {{1110401, 4}, {1110402, 2}, {1100101, 1}, {1110301, 3},
                                          {1110302, 1}, {1103101, 2}, {1352101, 1}};
    for (const auto& [id, count] : stored) {
        SCampObjectData record;
        record.ObjectID = id;
        for (int i = 0; i < count; ++i) data.SaveInventory(record);
    }
}

/// The board behind it is a staged one, or the one that the page's script played.
Handle<PopupInventory> ShowInventory(bool filled, bool stagesBoard = true) {
    if (stagesBoard) Gallery::StageBoard();
    InventoryIslandData& data = *Global::DataMgr().UserBehaviourData()->InventoryIsland;
    data.Level = 1;
    if (filled) FillInventory();
    return PopupManager::Instance().Show<PopupInventory>(E_Resource::Popup_Inventory);
}

GalleryPageMap SupportPages() {
    GalleryPageMap pages;
    for (const Compensation& entry : Compensations) {
        pages[fmt::format("PopupUserissue-{}", EnumName(entry.kind))] =
            Gallery::Staged([entry] { ShowCompensation(entry); });
    }
    pages["Popup_Inventory-empty"] = Gallery::Staged([] { ShowInventory(false); });
    pages["Popup_Inventory"] = Gallery::Staged([] { ShowInventory(true); });
    pages["Popup_Inventory-expend"] = Gallery::Staged([] { ShowInventory(true)->Expend().Show(false); });
    // The retrieve panel opens only onto a board with room: at the most that the empty cells and the stored count
    // allow. On a full board the slot's tap tells that there is no room, and the panel stays shut.
    pages["Popup_Inventory-retrieve"] = Gallery::Played(
        StartedCamp, [] { ShowInventory(true, false)->OpenRetrievePopup({.ObjectId = 1110401, .ObjectCount = 4}); });
    // Wands, which merge with nothing; what the start still moves about is filled in after it.
    pages["Popup_Inventory-full"] =
        Gallery::Played(std::string(StartedCamp) +
                            "\nfill 1220101\nwait 1\nfill 1220101"
                            "\nwait 1\nfill 1220101",
                        [] { ShowInventory(true, false)->OpenRetrievePopup({.ObjectId = 1110401, .ObjectCount = 4}); });
    pages["Popup_Weather"] = Gallery::Staged([] { PopupManager::Instance().Show(E_Resource::Popup_Weather); });
    pages["Popup_Weather-explained"] = Gallery::Staged([] {
        const auto popup = PopupManager::Instance().Show<PopupWeather>(E_Resource::Popup_Weather);
        popup->Object().FindDescendant("toggle1")->GetComponent<Toggle>()->SetOn(true);
    });
    pages["Popup_WeatherCondition"] =
        Gallery::Staged([] { PopupManager::Instance().Show(E_Resource::Popup_WeatherCondition); });
    return pages;
}

const Register<GalleryPages> Pages("support", {SupportPages});

}  // namespace
