/*
 * Builds the mailbox's gallery pages out of sample mails. AddMail turns each SampleMail into one
 * command line, and those lines are joined with lobby and mail commands into the scripts that
 * Gallery::Played receives. The mails are thus added by the script itself when a page is played,
 * before its mail request. The empty mailbox adds none, and opens its popup from code instead.
 */
#include <array>
#include <string>

#include <fmt/format.h>

#include "driver/Gallery.h"
#include "driver/Registry.h"
#include "ui/popups/PopupManager.h"

namespace {

/// A mail's title and text in each of the game's languages, in the order of the string table's columns.
struct SampleMail {
    // Both are plain pointers that own nothing; the samples here point at string literals, which
    // live as long as the program.
    struct Texts {
        const char* title;
        const char* text;
    };
    // Entry i is sent with suffix i of Suffixes, so the two must keep the same order and length.
    // Leaving out an entry still compiles, but its title and text are then null pointers.
    std::array<Texts, 10> texts;
    // Further arguments for the command, added as they stand after the texts: rewards, a thumbnail
    // or the claimed mark. Several may be given in one string, separated by spaces.
    const char* options;
};

// Endings for the title and text arguments. The first is empty, so the English text goes out as
// plain --title and --text, while the second gives --title-ko and --text-ko. A new language needs
// an entry here, one in every sample mail, and a larger size in both arrays.
constexpr std::array<const char*, 10> Suffixes = {"",    "-ko", "-fr", "-de",      "-es",
                                                  "-it", "-ru", "-ja", "-zh_hant", "-zh_hans"};

// For Gift the line begins: backend mail add --title "A gift from the keepers" --text "For your
// first steps on the island." and, after the other nine languages, ends with --reward 0:1011:1
// --thumbnail 2.
std::string AddMail(const SampleMail& mail) {
    std::string line = "backend mail add";
    for (size_t i = 0; i < Suffixes.size(); ++i) {
        // The suffix is used twice by its position, so title and text get the same language. The
        // texts are put between double quotes without escaping, so a sample must hold no double
        // quote or line break of its own; apostrophes, as in the French, are kept as they are.
        line +=
            fmt::format(" --title{0} \"{1}\" --text{0} \"{2}\"", Suffixes[i], mail.texts[i].title, mail.texts[i].text);
    }
    // The closing newline ends the command, which lets the results be joined directly to each
    // other and to the commands that follow.
    return fmt::format("{} {}\n", line, mail.options);
}

// The outer braces are for the struct, the std::array and the plain array inside it; each inner
// pair is one language's title and text. This mail has both a reward and a thumbnail.
const SampleMail Gift{{{
                          {"A gift from the keepers", "For your first steps on the island."},
                          {"지킴이들의 선물", "섬에서 내디딘 첫걸음을 축하해요."},
                          {"Un cadeau des Gardiens", "Pour vos premiers pas sur l'île."},
                          {"Ein Geschenk der Hüter", "Für deine ersten Schritte auf der Insel."},
                          {"Un regalo de los Guardianes", "Para tus primeros pasos en la isla."},
                          {"Un regalo dei Custodi", "Per i tuoi primi passi sull'isola."},
                          {"Подарок от Хранителей", "В честь ваших первых шагов на острове."},
                          {"守り人たちからの贈り物", "島での第一歩のお祝いです。"},
                          {"守護者們的禮物", "祝賀你在島上踏出第一步。"},
                          {"守护者们的礼物", "祝贺你在岛上迈出第一步。"},
                      }},
                      "--reward 0:1011:1 --thumbnail 2"};

/// A title too long for its row.
const SampleMail Festival{
    {{
        {"The island keepers are looking for you today",
         "A word about the festival that starts next week on the western isles."},
        {"오늘 섬 지킴이들이 당신을 찾고 있어요", "다음 주 서쪽 섬들에서 시작되는 축제 소식을 전해요."},
        {"Les gardiens de l'île vous cherchent aujourd'hui",
         "Quelques mots sur le festival qui commence la semaine prochaine sur les îles de l'ouest."},
        {"Die Inselhüter suchen heute nach dir",
         "Ein Wort zum Fest, das nächste Woche auf den westlichen Inseln beginnt."},
        {"Los guardianes de la isla te buscan hoy",
         "Unas palabras sobre el festival que empieza la semana que viene en las islas del oeste."},
        {"Oggi i custodi dell'isola ti stanno cercando",
         "Due parole sul festival che comincia la settimana prossima sulle isole occidentali."},
        {"Сегодня хранители острова ищут вас",
         "Несколько слов о празднике, который начнётся на следующей неделе на западных островах."},
        {"今日は島の守り人たちがあなたを探しています", "来週、西の島々で始まるフェスのお知らせです。"},
        {"今天島上的守護者們正在找你", "下週將在西方群島展開的節慶活動消息。"},
        {"今天岛上的守护者们正在找你", "下周将在西方群岛开始的节庆活动消息。"},
    }},
    "--thumbnail 3"};

// Carries the same reward as Gift but is added as claimed already, which gives the list a mail in
// that state without the script having to claim it.
const SampleMail Apology{{{
                             {"Sorry for the trouble", "Some diamonds for the wait."},
                             {"불편을 드려 죄송해요", "기다려 주셔서 다이아몬드를 드려요."},
                             {"Désolés pour le souci", "Quelques diamants pour l'attente."},
                             {"Entschuldigung für die Umstände", "Ein paar Diamanten fürs Warten."},
                             {"Perdona las molestias", "Unos diamantes por la espera."},
                             {"Scusa per il disagio", "Qualche diamante per l'attesa."},
                             {"Простите за неудобства", "Немного алмазов за ожидание."},
                             {"ご迷惑をおかけしました", "お待たせしたおわびのダイヤです。"},
                             {"造成不便，非常抱歉", "送上一些鑽石，感謝你的耐心等候。"},
                             {"造成不便，非常抱歉", "送上一些钻石，感谢你的耐心等待。"},
                         }},
                         "--reward 0:1011:1 --claimed"};

// A reward with no thumbnail option, where Gift has both and Festival has only the thumbnail.
const SampleMail Seeds{{{
                           {"Seeds", "To plant wherever you like."},
                           {"씨앗", "원하는 곳 어디에나 심어 보세요."},
                           {"Des graines", "À planter où vous voulez."},
                           {"Samen", "Pflanze sie, wo du magst."},
                           {"Semillas", "Para plantar donde quieras."},
                           {"Semi", "Da piantare dove vuoi."},
                           {"Семена", "Сажайте где захотите."},
                           {"種", "好きな場所に植えてください。"},
                           {"種子", "想種在哪裡都可以。"},
                           {"种子", "想种在哪里都可以。"},
                       }},
                       "--reward 3:1100101:3"};

/// Seven rewards, of which five show.
const SampleMail Everything{
    {{
        {"Everything at once", "Diamonds, a land, a firefly box, seeds, a creature, candy and a card pack."},
        {"한꺼번에 모두", "다이아몬드, 땅, 반딧불이 상자, 씨앗, 크리처, 사탕, 카드 팩이에요."},
        {"Tout à la fois",
         "Des diamants, un terrain, une boîte à lucioles, des graines, une créature, des bonbons et un paquet de "
         "cartes."},
        {"Alles auf einmal",
         "Diamanten, ein Stück Land, eine Glühwürmchenkiste, Samen, ein Wesen, Bonbons und ein Kartenpack."},
        {"Todo a la vez",
         "Diamantes, un terreno, una caja de luciérnagas, semillas, una criatura, caramelos y un sobre de "
         "cartas."},
        {"Tutto insieme",
         "Diamanti, un terreno, una scatola delle lucciole, semi, una creatura, caramelle e un pacchetto di "
         "carte."},
        {"Всё и сразу", "Алмазы, участок земли, шкатулка светлячков, семена, создание, конфеты и набор карт."},
        {"まとめてどうぞ", "ダイヤ、土地、ホタルの箱、種、クリーチャー、キャンディ、カードパックです。"},
        {"一次全部送上", "鑽石、土地、螢火蟲盒、種子、生物、糖果和卡包。"},
        {"一次全部送上", "钻石、土地、萤火虫盒、种子、生物、糖果和卡包。"},
    }},
    "--reward 0:1011:1 --reward 1:10002:1 --reward 2:2001:1 --reward 3:1100101:2 --reward 10:2500201:1 "
    "--reward 11:1001:5 --reward 14:1:1"};

/// A player past the mailbox's level, with mails of each look: new and read, with rewards and without, claimed, each
/// thumbnail, and a title too long for its row.
const std::string Mailbox = "lobby\nskip-lessons\nmission 12\n" + AddMail(Gift) + AddMail(Festival) + AddMail(Apology) +
                            AddMail(Seeds) +
                            "mail request\nwait 2\nmail open 3\nclick buttonConfirm\nwait 1\nmail open 2\nclick "
                            "buttonConfirm\nwait 1";

/// One mail with seven rewards, of which five show: each kind's own picture.
const std::string OpenedMail =
    "lobby\nskip-lessons\nmission 12\n" + AddMail(Everything) + "mail request\nwait 2\nmail open 1\nwait 1";

// Reaches the same mission as the other two scripts but adds no mail and has no mail command, so
// nothing in it opens the mailbox.
constexpr char Empty[] = "lobby\nskip-lessons\nmission 12\nwait 1";

// Mailbox and OpenedMail are strings put together at start-up, and globals in one file are
// initialised from top to bottom. These registrations must therefore stay below them, or they
// would read strings not yet built.
const Register<GalleryPage> List("Popup_MailBox", Gallery::Played(Mailbox));
const Register<GalleryPage> Opened("Popup_MailBox-mail", Gallery::Played(OpenedMail));
// The other two pages open their mails with script commands; with no mail to open, this one shows
// the popup by a function.
const Register<GalleryPage> Nothing("Popup_MailBox-empty", Gallery::Played(Empty, [] {
                                        PopupManager::Instance().Show(E_Resource::Popup_MailBox);
                                    }));

}  // namespace
