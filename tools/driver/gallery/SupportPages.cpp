// The compensation popup of each reward kind, the inventory's window and the weather popups.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "base/time/DateTime.h"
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
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/weather/PopupWeather.h"

namespace {

/// A kind with a record of the shipped design data. A support message is one text, written in the player's language:
/// here in each, in the order of `WrittenLanguages`. A kind that needs a running pass, an event, the creature camp or
/// the cards is shown over the camp that its script plays; the others over a new player's staged board.
struct Compensation {
    E_CsInfoType kind;
    int index;
    int count;
    std::array<const char*, 10> message;
    const char* script = nullptr;
    /// The date that the game starts on, when it matters.
    std::optional<DateTime> date;
    /// The mission level of a staged board, when it matters.
    int missionLevel = 0;
};

/// A player whom both passes are open to.
constexpr const char* PassCamp =
    "lobby\nskip-lessons\nnetwork on\nwait 1\nmission 14\nwait 1\npass weekly strong 30\nwait 1";
/// With the event camp open to the player.
constexpr const char* EventCamp = "lobby\nskip-lessons\nnetwork on\nmission 14\ngive-creature 2500203\nwait 2";
constexpr const char* CreatureCamp = "lobby\nskip-lessons\nnetwork on\nmission 14\nopen-creature-camp\nwait 2";
/// The cards are open to a player of this level.
constexpr int CardsMissionLevel = 20;
/// Today's diamond-pass season, the weekly pass's first week, the games and a season of the cards.
const DateTime DiamondPassDay(2026, 12, 20, 12);
const DateTime WeeklyPassDay(2026, 4, 21, 12);
const DateTime EventDay(2027, 1, 1, 12);
const DateTime CardsDay(2026, 6, 10, 12);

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
    {E_CsInfoType::PREMIUMDIAMONDPASS,
     0,
     1,
     {"The diamond pass that you bought.", "구매하신 다이아몬드 패스예요.", "Le Pass Diamant que vous avez acheté.",
      "Der Diamantpass, den du gekauft hast.", "El Pase Diamante que compraste.",
      "Il Pass Diamante che hai acquistato.", "Алмазный пропуск, который вы купили.", "ご購入のダイヤパスです。",
      "你購買的鑽石通行證。", "你购买的钻石通行证。"},
     PassCamp,
     DiamondPassDay},
    {E_CsInfoType::DIAMONDPASS_PROGRESS,
     990305,
     1,
     {"Your pass progress, restored.", "패스 진행 상황을 복구해 드렸어요.", "Votre progression du pass, rétablie.",
      "Dein Passfortschritt, wiederhergestellt.", "Tu progreso del pase, restaurado.",
      "I tuoi progressi del pass, ripristinati.", "Ваш прогресс пропуска восстановлен.",
      "パスの進み具合を元に戻しました。", "已恢復你的通行證進度。", "已恢复你的通行证进度。"},
     PassCamp,
     DiamondPassDay},
    {E_CsInfoType::EVENT_OBJECT,
     310100101,
     2,
     {"Something for the games.", "이벤트를 위한 선물이에요.", "Un petit quelque chose pour les jeux.",
      "Etwas für die Spiele.", "Algo para los juegos.", "Qualcosa per i giochi.", "Кое-что для игр.",
      "イベントのための贈り物です。", "送給活動的小禮物。", "送给活动的小礼物。"},
     EventCamp,
     EventDay},
    {E_CsInfoType::EVENT_UNLOCK_AREA,
     1,
     1,
     {"The area that would not open.", "열리지 않던 구역이에요.", "La zone qui ne voulait pas s'ouvrir.",
      "Das Gebiet, das sich nicht öffnen wollte.", "La zona que no se abría.", "La zona che non si apriva.",
      "Участок, который не открывался.", "開かなかったエリアです。", "先前打不開的區域。", "先前打不开的区域。"},
     EventCamp,
     EventDay},
    {E_CsInfoType::CREATURE_PREMIUMLAND,
     10101,
     1,
     {"A land for your creatures.", "크리처들을 위한 땅이에요.", "Un terrain pour vos créatures.",
      "Ein Stück Land für deine Wesen.", "Un terreno para tus criaturas.", "Un terreno per le tue creature.",
      "Участок для ваших созданий.", "クリーチャーのための土地です。", "給你的生物的土地。", "给你的生物的土地。"},
     CreatureCamp},
    {E_CsInfoType::CREATURE_OBJECT,
     390120101,
     2,
     {"For the creatures' camp.", "크리처 캠프를 위한 선물이에요.", "Pour le camp des créatures.",
      "Für dein Wesenlager.", "Para el campamento de las criaturas.", "Per il campo delle creature.",
      "Для лагеря созданий.", "クリーチャーキャンプへの贈り物です。", "送給生物營地的禮物。", "送给生物营地的礼物。"},
     CreatureCamp},
    {E_CsInfoType::PREMIUMWEEKLYPASS,
     0,
     1,
     {"The weekly pass that you bought.", "구매하신 주간 패스예요.", "Le Pass hebdomadaire que vous avez acheté.",
      "Der Wochenpass, den du gekauft hast.", "El pase semanal que compraste.",
      "Il pass settimanale che hai acquistato.", "Недельный пропуск, который вы купили.", "ご購入の週間パスです。",
      "你購買的週通行證。", "你购买的周通行证。"},
     PassCamp,
     WeeklyPassDay},
    {E_CsInfoType::LUMORACOLLECTION,
     400001,
     2,
     {"Two packs for your album.", "앨범을 위한 카드 팩 두 개예요.", "Deux paquets pour votre album.",
      "Zwei Päckchen für dein Album.", "Dos sobres para tu álbum.", "Due bustine per il tuo album.",
      "Два набора для вашего альбома.", "アルバム用のパックを2つどうぞ。", "送你兩包卡片，放進相簿吧。",
      "送你两包卡片，放进相册吧。"},
     nullptr,
     CardsDay,
     CardsMissionLevel},
};

/// The message in the player's language, as the support team would have written it; English for any other.
const char* MessageOf(const Compensation& entry) {
    const auto language =
        std::ranges::find(WrittenLanguages, Global::LocalizationMgr().GetCurrentLanguage(), &WrittenLanguage::language);
    return entry
        .message[language == WrittenLanguages.end() ? 0 : static_cast<size_t>(language - WrittenLanguages.begin())];
}

void ShowCompensation(const Compensation& entry) {
    if (!entry.script) {
        if (const auto user = Global::DataMgr().CurUserData(); user && entry.missionLevel > 0) {
            user->SetMissionlevel(entry.missionLevel);
        }
        Gallery::StageBoard();
    }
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
        const auto show = [entry] { ShowCompensation(entry); };
        const GalleryPage page = entry.script ? Gallery::Played(entry.script, show) : Gallery::Staged(show);
        pages[fmt::format("PopupUserissue-{}", EnumName(entry.kind))] = {[entry, page](Driver& driver) {
            if (entry.date) driver.GetClock().SetUtcNow(*entry.date);
            page.show(driver);
        }};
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
