// The compensation popup of each reward kind that can be shown here, the inventory's window and the weather popups.
#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/language/LocalizationManager.h"
#include "core/language/WrittenLanguages.h"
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

/// A kind that can be granted on a new player's board, with a record of the shipped design data. A support message is
/// one text, written in the player's language: here in each, in the order of `WrittenLanguages`.
struct Compensation {
    E_CsInfoType kind;
    int index;
    int count;
    std::array<const char*, 10> message;
};

const Compensation Compensations[] = {
    {E_CsInfoType::DIAMONDPACK,
     1012,
     1,
     {"We are sorry that your purchase did not arrive. Here it is, with thanks.",
      "구매하신 상품이 도착하지 않아 죄송합니다. 감사의 마음을 담아 보내 드려요.",
      "Nous sommes désolés que votre achat ne soit pas arrivé. Le voici, avec nos remerciements.",
      "Es tut uns leid, dass dein Kauf nicht angekommen ist. Hier ist er, mit Dank.",
      "Sentimos que tu compra no llegara. Aquí la tienes, con nuestro agradecimiento.",
      "Ci dispiace che il tuo acquisto non sia arrivato. Eccolo, con i nostri ringraziamenti.",
      "Приносим извинения: ваша покупка не пришла. Вот она, с благодарностью.",
      "ご購入の品が届かず、申し訳ありませんでした。感謝をこめてお届けします。",
      "很抱歉你購買的商品沒有送達。現在補上，並致上謝意。", "很抱歉你购买的商品没有送达。现在补上，并致以谢意。"}},
    {E_CsInfoType::PREMIUMLAND,
     10002,
     1,
     {"Your land, as promised.", "약속드린 땅이에요.", "Votre terrain, comme promis.", "Dein Land, wie versprochen.",
      "Tu terreno, como te prometimos.", "Il tuo terreno, come promesso.", "Ваш участок, как и обещали.",
      "お約束の土地です。", "這是答應給你的土地。", "这是答应给你的土地。"}},
    {E_CsInfoType::FIREFLYBOX,
     2001,
     1,
     {"A firefly box for your patience.", "기다려 주셔서 반딧불이 상자를 드려요.",
      "Une boîte à lucioles pour votre patience.", "Eine Glühwürmchenkiste für deine Geduld.",
      "Una caja de luciérnagas por tu paciencia.", "Una scatola delle lucciole per la tua pazienza.",
      "Шкатулка светлячков за ваше терпение.", "お待たせしたおわびに、ホタルの箱をどうぞ。",
      "感謝你的耐心，送你一個螢火蟲盒。", "感谢你的耐心，送你一个萤火虫盒。"}},
    {E_CsInfoType::OBJECT,
     1110401,
     5,
     {"Some twigs to make up for the outage.", "서비스 중단에 대한 보상으로 나뭇가지를 드려요.",
      "Quelques brindilles pour nous faire pardonner la panne.", "Ein paar Zweige als Entschädigung für den Ausfall.",
      "Unas ramitas para compensar la interrupción.", "Qualche rametto per farci perdonare l'interruzione.",
      "Немного веточек в качестве компенсации за сбой.", "障害のおわびに、小枝をお贈りします。",
      "送上一些樹枝，作為服務中斷的補償。", "送上一些树枝，作为服务中断的补偿。"}},
    {E_CsInfoType::CREATURE,
     2500201,
     2,
     {"Two new friends for your camp.", "캠프에 새 친구 둘이 찾아왔어요.", "Deux nouveaux amis pour votre camp.",
      "Zwei neue Freunde für dein Lager.", "Dos nuevos amigos para tu campamento.", "Due nuovi amici per il tuo campo.",
      "Два новых друга для вашего лагеря.", "キャンプに新しい仲間が2匹やってきました。", "兩位新朋友來到你的營地。",
      "两位新朋友来到你的营地。"}},
    {E_CsInfoType::GACHACURRENCY,
     1,
     30,
     {"Candy for the festival.", "축제를 위한 사탕이에요.", "Des bonbons pour le festival.", "Bonbons für das Fest.",
      "Caramelos para el festival.", "Caramelle per il festival.", "Конфеты для праздника.",
      "フェスのためのキャンディです。", "節慶用的糖果。", "节庆用的糖果。"}},
    {E_CsInfoType::ANCIENT_TEMPLE,
     0,
     12,
     {"Coins for the temple.", "신전을 위한 코인이에요.", "Des pièces pour le temple.", "Münzen für den Tempel.",
      "Monedas para el templo.", "Monete per il tempio.", "Монеты для храма.", "神殿のためのコインです。",
      "神殿用的金幣。", "神殿用的金币。"}},
};

/// The message in the player's language, as the support team would have written it; English for any other.
const char* MessageOf(const Compensation& entry) {
    const auto language =
        std::ranges::find(WrittenLanguages, Global::LocalizationMgr().GetCurrentLanguage(), &WrittenLanguage::language);
    return entry
        .message[language == WrittenLanguages.end() ? 0 : static_cast<size_t>(language - WrittenLanguages.begin())];
}

void ShowCompensation(const Compensation& entry) {
    Gallery::StageBoard();
    PopupManager::Instance()
        .Show<PopupUserissue>(E_Resource::PopupUserissue)
        ->SetSpec(CsInfo{.id = 1,
                         .r_type = static_cast<int>(entry.kind),
                         .r_idx = entry.index,
                         .r_cnt = entry.count,
                         .message = MessageOf(entry)},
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
