#include <map>
#include <regex>
#include <string>
#include <string_view>

#include "core/Global.h"
#include "data/raw/RawContainers.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "support/PlayTest.h"

namespace {

/// Words by which a text of one language would call one of the game's own things otherwise than the glossary
/// (`content/glossary.csv`) does. The names have crept in before: the land that a Life Spark heals was "grey land" in
/// some texts and "dead land" in others, the trees "Life Tree" and "Tree of Life", the deep dead land "dark land". The
/// coins all fill the one coin counter, so none is called copper or silver as if it were money of its own; the statue
/// that wakes is an Ancient Statue from its first level on. A merge is one word in each language too: a new text that
/// asked the Italian player to "unisci", the Korean one to "합성" or the Japanese one to "合成" read as some other
/// action. The Russian missions are "задания", as on the mission island, never "миссии". The Korean speaks of its
/// creatures, things and their power in its own words ("동물", "물건", "힘"): the borrowed "크리처", "오브젝트" and
/// "파워" read as foreign beside them. The Japanese says "命の" of every thing of life, the tree as well: "生命の木"
/// beside "命の種" read as two words for one thing.
struct OtherName {
    RowText Raw_StringTable::* column;
    std::string_view words;
    std::string_view name;
};

constexpr OtherName OtherNames[] = {
    {&Raw_StringTable::English, "grey land", "dead land"},
    {&Raw_StringTable::English, "Life Tree", "Tree of Life"},
    {&Raw_StringTable::English, "dark land", "deep dead land"},
    {&Raw_StringTable::English, "darkest land", "deep dead land"},
    {&Raw_StringTable::English, "Copper Coin", "Coin"},
    {&Raw_StringTable::English, "copper coin", "coin"},
    {&Raw_StringTable::English, "Silver Coin", "Coin Pair"},
    {&Raw_StringTable::English, "silver coin", "coin pair"},
    {&Raw_StringTable::English, "Ancient Figurine", "Ancient Statue"},
    {&Raw_StringTable::English, "little island", "Chest Island"},
    {&Raw_StringTable::English, "creatures' power", "Creature Power"},
    {&Raw_StringTable::English, "New Year draw", "Lucky Lantern Draw"},
    {&Raw_StringTable::Korean, "회색 땅", "죽은 땅"},
    {&Raw_StringTable::Korean, "잿빛 땅", "죽은 땅"},
    {&Raw_StringTable::Korean, "어두운 땅", "깊은 죽은 땅"},
    {&Raw_StringTable::Korean, "구리 코인", "코인"},
    {&Raw_StringTable::Korean, "고대 조각상", "고대 석상"},
    {&Raw_StringTable::Korean, "새해 뽑기", "행운의 등불 뽑기"},
    {&Raw_StringTable::Korean, "합성", "합치기"},
    {&Raw_StringTable::Korean, "크리처", "동물"},
    {&Raw_StringTable::Korean, "오브젝트", "물건"},
    {&Raw_StringTable::Korean, "파워", "힘"},
    {&Raw_StringTable::Japaness, "生命の", "命の"},
    {&Raw_StringTable::French, "terre grise", "terre morte"},
    {&Raw_StringTable::French, "terre sombre", "terre morte profonde"},
    {&Raw_StringTable::French, "terre la plus sombre", "terre morte profonde"},
    {&Raw_StringTable::French, "Pièce de cuivre", "Pièce"},
    {&Raw_StringTable::French, "pièce de cuivre", "pièce"},
    {&Raw_StringTable::French, "Pièces d'argent", "Paire de pièces"},
    {&Raw_StringTable::French, "pièces d'argent", "paire de pièces"},
    {&Raw_StringTable::French, "Figurine ancienne", "Statue ancienne"},
    {&Raw_StringTable::French, "tirage du Nouvel An", "Tirage des lanternes"},
    {&Raw_StringTable::French, "tirages du Nouvel An", "Tirage des lanternes"},
    {&Raw_StringTable::German, "graues Land", "totes Land"},
    {&Raw_StringTable::German, "grauem Land", "totes Land"},
    {&Raw_StringTable::German, "grauen Land", "totes Land"},
    {&Raw_StringTable::German, "dunklem Land", "tiefes totes Land"},
    {&Raw_StringTable::German, "dunkelste Land", "tiefes totes Land"},
    {&Raw_StringTable::German, "Lebensbaum", "Baum des Lebens"},
    {&Raw_StringTable::German, "Kupfermünze", "Münze"},
    {&Raw_StringTable::German, "Silbermünze", "Münzpaar"},
    {&Raw_StringTable::German, "Uralte Figur", "Uralte Statue"},
    {&Raw_StringTable::German, "Neujahrsziehung", "Laternenziehung"},
    {&Raw_StringTable::German, "Neujahrslose", "Laternenziehung"},
    {&Raw_StringTable::Spanish, "tierra gris", "tierra muerta"},
    {&Raw_StringTable::Spanish, "tierra oscura", "tierra muerta profunda"},
    {&Raw_StringTable::Spanish, "tierra más oscura", "tierra muerta profunda"},
    {&Raw_StringTable::Spanish, "Árbol de vida", "Árbol de la Vida"},
    {&Raw_StringTable::Spanish, "Moneda de cobre", "Moneda"},
    {&Raw_StringTable::Spanish, "moneda de cobre", "moneda"},
    {&Raw_StringTable::Spanish, "Monedas de plata", "Par de monedas"},
    {&Raw_StringTable::Spanish, "monedas de plata", "par de monedas"},
    {&Raw_StringTable::Spanish, "Figurilla antigua", "Estatua antigua"},
    {&Raw_StringTable::Spanish, "tirada de Año Nuevo", "Tirada de farolillos"},
    {&Raw_StringTable::Spanish, "tiradas de Año Nuevo", "Tirada de farolillos"},
    {&Raw_StringTable::Italian, "unisci", "fondi"},
    {&Raw_StringTable::Italian, "terra grigia", "terra morta"},
    {&Raw_StringTable::Italian, "terra scura", "terra morta profonda"},
    {&Raw_StringTable::Italian, "terra più scura", "terra morta profonda"},
    {&Raw_StringTable::Italian, "Albero della vita", "Albero della Vita"},
    {&Raw_StringTable::Italian, "Moneta di rame", "Moneta"},
    {&Raw_StringTable::Italian, "moneta di rame", "moneta"},
    {&Raw_StringTable::Italian, "Monete d'argento", "Coppia di monete"},
    {&Raw_StringTable::Italian, "monete d'argento", "coppia di monete"},
    {&Raw_StringTable::Italian, "Statuetta antica", "Statua antica"},
    {&Raw_StringTable::Italian, "estrazione di Capodanno", "Estrazione delle lanterne"},
    {&Raw_StringTable::Italian, "estrazioni di Capodanno", "Estrazione delle lanterne"},
    {&Raw_StringTable::Russian, "серой земл", "мёртвая земля"},
    {&Raw_StringTable::Russian, "серую земл", "мёртвая земля"},
    {&Raw_StringTable::Russian, "серая земл", "мёртвая земля"},
    {&Raw_StringTable::Russian, "тёмной земл", "глубокая мёртвая земля"},
    {&Raw_StringTable::Russian, "тёмная земл", "глубокая мёртвая земля"},
    {&Raw_StringTable::Russian, "Медная монета", "Монета"},
    {&Raw_StringTable::Russian, "медная монета", "монета"},
    {&Raw_StringTable::Russian, "Серебряные монеты", "Пара монет"},
    {&Raw_StringTable::Russian, "серебряные монеты", "пара монет"},
    {&Raw_StringTable::Russian, "статуэтк", "Древняя статуя"},
    {&Raw_StringTable::Russian, "новогодний жребий", "Жребий фонариков"},
    {&Raw_StringTable::Russian, "новогодние жребии", "Жребий фонариков"},
    {&Raw_StringTable::Russian, "коробка светлячков", "Шкатулка светлячков"},
    {&Raw_StringTable::Russian, "мисси", "задания"},
    {&Raw_StringTable::Japaness, "合成", "マージ"},
    {&Raw_StringTable::Japaness, "灰色の土地", "枯れた土地"},
    {&Raw_StringTable::Japaness, "暗い土地", "深く枯れた土地"},
    {&Raw_StringTable::Japaness, "死んだ土地", "枯れた土地"},
    {&Raw_StringTable::Japaness, "銅のコイン", "コイン"},
    {&Raw_StringTable::Japaness, "銀のコイン", "コインのペア"},
    {&Raw_StringTable::Japaness, "古代の置物", "古代の像"},
    {&Raw_StringTable::Japaness, "お正月ドロー", "ラッキーランタンドロー"},
    {&Raw_StringTable::Chinese_TW, "灰色土地", "死寂之地"},
    {&Raw_StringTable::Chinese_TW, "灰色的土地", "死寂之地"},
    {&Raw_StringTable::Chinese_TW, "暗的土地", "深層死寂之地"},
    {&Raw_StringTable::Chinese_TW, "銅幣", "金幣"},
    {&Raw_StringTable::Chinese_TW, "銀幣", "一對金幣"},
    {&Raw_StringTable::Chinese_TW, "遠古小雕像", "遠古雕像"},
    {&Raw_StringTable::Chinese_TW, "新年抽獎", "幸運燈籠抽獎"},
    {&Raw_StringTable::Chinese_CN, "灰色土地", "死寂之地"},
    {&Raw_StringTable::Chinese_CN, "灰色的土地", "死寂之地"},
    {&Raw_StringTable::Chinese_CN, "暗的土地", "深层死寂之地"},
    {&Raw_StringTable::Chinese_CN, "铜币", "金币"},
    {&Raw_StringTable::Chinese_CN, "银币", "一对金币"},
    {&Raw_StringTable::Chinese_CN, "远古小雕像", "远古雕像"},
    {&Raw_StringTable::Chinese_CN, "新年抽奖", "幸运灯笼抽奖"},
};

class GlossaryNamesTest : public PlayTest {};

TEST_F(GlossaryNamesTest, NoShippedTextCallsAThingOfTheGameByAnotherName) {
    Drive("wait 0.1");
    const auto strings = RawDataManager::RawStringData();
    ASSERT_TRUE(strings);
    ASSERT_GT(strings->listStringTable.size(), 1000u);
    for (const Raw_StringTable& row : strings->listStringTable) {
        for (const OtherName& other : OtherNames) {
            const RowText& text = row.*other.column;
            EXPECT_FALSE(text && text->find(other.words) != std::string::npos)
                << row.id << " says \"" << other.words << "\" for \"" << other.name << "\": " << *text;
        }
    }
}

/// French and Russian speak to the player formally throughout ("vous", "вы"), Pip and the other creatures as well as
/// the buttons and notices, since most of each column already did and a talk in "tu" or "ты" above a lesson strip in
/// "vous" or "вы" reads as two people. A familiar pronoun in a shipped text brings the mix back. A word stands alone
/// when it follows the start, a space, a quote or a hyphen ("touche-toi") and ends the clause; letters outside ASCII
/// are not word characters here, so a plain word boundary would find "tes" in "prêtes".
TEST_F(GlossaryNamesTest, FrenchAndRussianTextsAddressThePlayerFormally) {
    Drive("wait 0.1");
    const auto strings = RawDataManager::RawStringData();
    ASSERT_TRUE(strings);
    const struct {
        RowText Raw_StringTable::* column;
        std::regex familiar;
    } Languages[] = {
        {&Raw_StringTable::French,
         std::regex(R"re((^|\s|«|\(|"|-)(tu|toi|ton|ta|tes|te)(?=\s|[-,.!?;:)"]|»|$)|(^|\s|«|\(|")t')re",
                    std::regex::icase)},
        {&Raw_StringTable::Russian,
         std::regex(
             // The pronouns, and the verbs that end as only a "ты" verb does ("видишь", "торопишься"). The letters are
             // alternatives, not a class: a class of Cyrillic letters would hold single bytes.
             R"re((^|\s|«|\(|"|-)((т|Т)(ы|ебя|ебе|обой|вой|воя|воё|вои|вою|вое|воего|воей|воих|воим|воими|воему|воём)|\S+(е|и|ё)шь(ся)?)(?=\s|[,.!?;:)"]|»|$))re")},
    };
    for (const Raw_StringTable& row : strings->listStringTable) {
        for (const auto& language : Languages) {
            const RowText& text = row.*language.column;
            EXPECT_FALSE(text && std::regex_search(*text, language.familiar)) << row.id << ": " << *text;
        }
    }
}

/// Korean and Japanese speak to the player politely throughout, in the polite "-요" endings and in "です"/"ます", Pip
/// and the creatures' speech bubbles as well as the lessons, toasts and notices: most of each column already did, and
/// a bubble or a talk in plain speech beside a lesson that is polite reads as two people. The Korean looks for the
/// formal "-니다", for the plain endings of spoken verbs ("있어", "했어", "맞네", "거야", "해!"), the plain "가자!" and
/// a speaker who says "내가" of themselves rather than "제가"; the Japanese for the "キミ", the particles that end a
/// casual sentence ("だよ", "開くよ", "ないよ", "るね", "てね", "からね"), casual invitations and requests ("行こう！",
/// "見て！") and the plain "だ！". Item and creature descriptions may end on a plain verb or a noun, as a catalogue's
/// captions do; they do not speak to the player. Lines that Pip calls to the Hush or to the waking land keep their
/// plain form ("받아라, 침묵아!", "まいったか、静寂！"), and so do the names of cards and quests.
TEST_F(GlossaryNamesTest, KoreanAndJapaneseTextsSpeakToThePlayerPolitely) {
    Drive("wait 0.1");
    const auto strings = RawDataManager::RawStringData();
    ASSERT_TRUE(strings);
    const struct {
        RowText Raw_StringTable::* column;
        std::regex plain;
    } Languages[] = {
        {&Raw_StringTable::Korean,
         std::regex(
             // Syllables are alternatives, not a class: a class of Hangul would hold single bytes.
             R"re((니다|니까|십시오|(있|없|맞|했|였|었|았|겠|났|졌|줬|봤|됐|왔|갔|랐|렸|혔|켰|쳤|섰)(어|다|지|네|니|냐)|거야|이야|리야|할게|줄게|을게|잖아|구나|다니)(?=\.|!|\?|…|~|$)|(해|봐|줘|돼|다|(가|하|보|놀|먹|찾)자)(?=\.|!|\?|…|~)|(^|\s)(내가|나에게|나를|나한테)\s)re")},
        {&Raw_StringTable::Japaness,
         std::regex(
             R"re(キミ|(て|で)ね(?=！|？|。|…|!|\?|、|$)|(だ|る|う|て|の|か|ぞ|な|け|れ|った|いた|えた|きた|けた|れた|てた|でた)(よね|よ(?=！|？|。|…|!|\?|$)|ね(?=！|？|。|…|!|\?))|かな(？|！|。)|の？|(こ|よ|ろ|お|ご|と|ぼ|も|の)う(！|。)|(く|い|ら)よ(?=！|？|。|…|!|\?)|からね(?=！|？|。|…|!|\?|$)|だ(！|。)|て(！|。))re")},
    };
    for (const Raw_StringTable& row : strings->listStringTable) {
        for (const auto& language : Languages) {
            const RowText& text = row.*language.column;
            EXPECT_FALSE(text && std::regex_search(*text, language.plain)) << row.id << ": " << *text;
        }
    }
}

/// A creature is named by its age ("Baby Truffle", "Winged Truffle") and the talks call it by its own name alone, so an
/// egg that names what hatches from it says the level that the name stands for, as the bar says an object's level.
TEST_F(GlossaryNamesTest, AnEggThatNamesItsHatchlingSaysWhichLevelItHatchesAt) {
    Drive("wait 0.1");
    const auto strings = RawDataManager::RawStringData();
    ASSERT_TRUE(strings);
    std::map<int, const Raw_StringTable*> rows;
    for (const Raw_StringTable& row : strings->listStringTable) rows[row.id] = &row;
    constexpr RowText Raw_StringTable::* Languages[] = {
        &Raw_StringTable::English,    &Raw_StringTable::Korean,   &Raw_StringTable::French,
        &Raw_StringTable::German,     &Raw_StringTable::Spanish,  &Raw_StringTable::Italian,
        &Raw_StringTable::Russian,    &Raw_StringTable::Japaness, &Raw_StringTable::Chinese_TW,
        &Raw_StringTable::Chinese_CN,
    };
    // The level in brackets right after the name: "(Level 5)", "(niveau 5)", "（レベル5）".
    const std::regex level(R"(^ ?(\(|（)\D*?(\d+)(\)|）))");
    const SpecManager& specs = Global::SpecMgr();
    int named = 0;
    for (const auto& first : specs.GetEggList()) {
        for (const auto& egg : specs.TryGetObjectChainList(first->ChainID)) {
            const auto creature = specs.TryGetCreatureSpec(egg->MergeResultObjectID);
            if (!creature || !rows.contains(egg->StrIdObjDesc) || !rows.contains(creature->StrIdName)) continue;
            for (const auto language : Languages) {
                const RowText& line = rows[egg->StrIdObjDesc]->*language;
                const RowText& name = rows[creature->StrIdName]->*language;
                if (!line || !name) continue;
                const auto at = line->find(*name);
                if (at == std::string::npos) continue;
                ++named;
                const std::string after = line->substr(at + name->size());
                std::smatch found;
                EXPECT_TRUE(std::regex_search(after, found, level) && std::stoi(found[2]) == creature->Level)
                    << egg->StrIdObjDesc << " names " << *name << " (level " << creature->Level << ") as: " << *line;
            }
        }
    }
    // Every creature's two eggs name it, in all ten languages.
    EXPECT_GT(named, 600);
}

}  // namespace
