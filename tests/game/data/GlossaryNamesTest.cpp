#include <string_view>

#include "data/raw/RawContainers.h"
#include "data/raw/RawDataManager.h"
#include "support/PlayTest.h"

namespace {

/// Words by which a text of one language would call one of the game's own things otherwise than the glossary
/// (`content/glossary.csv`) does. The names have crept in before: the land that a Life Spark heals was "grey land" in
/// some texts and "dead land" in others, the trees "Life Tree" and "Tree of Life", the deep dead land "dark land".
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
    {&Raw_StringTable::Korean, "회색 땅", "죽은 땅"},
    {&Raw_StringTable::Korean, "잿빛 땅", "죽은 땅"},
    {&Raw_StringTable::Korean, "어두운 땅", "깊은 죽은 땅"},
    {&Raw_StringTable::French, "terre grise", "terre morte"},
    {&Raw_StringTable::French, "terre sombre", "terre morte profonde"},
    {&Raw_StringTable::French, "terre la plus sombre", "terre morte profonde"},
    {&Raw_StringTable::German, "graues Land", "totes Land"},
    {&Raw_StringTable::German, "grauem Land", "totes Land"},
    {&Raw_StringTable::German, "grauen Land", "totes Land"},
    {&Raw_StringTable::German, "dunklem Land", "tiefes totes Land"},
    {&Raw_StringTable::German, "dunkelste Land", "tiefes totes Land"},
    {&Raw_StringTable::German, "Lebensbaum", "Baum des Lebens"},
    {&Raw_StringTable::Spanish, "tierra gris", "tierra muerta"},
    {&Raw_StringTable::Spanish, "tierra oscura", "tierra muerta profunda"},
    {&Raw_StringTable::Spanish, "tierra más oscura", "tierra muerta profunda"},
    {&Raw_StringTable::Spanish, "Árbol de vida", "Árbol de la Vida"},
    {&Raw_StringTable::Italian, "terra grigia", "terra morta"},
    {&Raw_StringTable::Italian, "terra scura", "terra morta profonda"},
    {&Raw_StringTable::Italian, "terra più scura", "terra morta profonda"},
    {&Raw_StringTable::Italian, "Albero della vita", "Albero della Vita"},
    {&Raw_StringTable::Russian, "серой земл", "мёртвая земля"},
    {&Raw_StringTable::Russian, "серую земл", "мёртвая земля"},
    {&Raw_StringTable::Russian, "серая земл", "мёртвая земля"},
    {&Raw_StringTable::Russian, "тёмной земл", "глубокая мёртвая земля"},
    {&Raw_StringTable::Russian, "тёмная земл", "глубокая мёртвая земля"},
    {&Raw_StringTable::Japaness, "灰色の土地", "枯れた土地"},
    {&Raw_StringTable::Japaness, "暗い土地", "深く枯れた土地"},
    {&Raw_StringTable::Chinese_TW, "灰色土地", "死寂之地"},
    {&Raw_StringTable::Chinese_TW, "灰色的土地", "死寂之地"},
    {&Raw_StringTable::Chinese_TW, "暗的土地", "深層死寂之地"},
    {&Raw_StringTable::Chinese_CN, "灰色土地", "死寂之地"},
    {&Raw_StringTable::Chinese_CN, "灰色的土地", "死寂之地"},
    {&Raw_StringTable::Chinese_CN, "暗的土地", "深层死寂之地"},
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

}  // namespace
