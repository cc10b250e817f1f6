#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/codec/Csv.h"
#include "base/files/FileSystem.h"
#include "core/Global.h"
#include "core/language/LocalizationManager.h"
#include "data/raw/RawContainers.h"
#include "data/raw/RawDataManager.h"
#include "engine/text/Typesetter.h"
#include "support/PlayTest.h"

namespace {

/// The game's own names in a column of the glossary.
std::vector<std::string> GlossaryNames(std::size_t column) {
    const std::vector<Csv::Row> rows = Csv::Split(Files::ReadText(Path(QUILLMARA_SOURCE_DIR) / "content/glossary.csv"));
    std::vector<std::string> names;
    // The first row names the columns.
    for (auto row = rows.begin() + 1; row < rows.end(); ++row) {
        if (row->cells.size() > column) names.push_back(row->cells[column]);
    }
    return names;
}

/// The lines of `text` in lines of `letters` letters, each with the byte in the text where the next one begins.
std::pair<std::string, std::vector<std::size_t>> SetInLines(const std::string& text, int letters, const char* tag,
                                                            std::optional<float> heightRoom) {
    constexpr float FontSize = 24;
    std::string set;
    std::vector<std::size_t> breaks;
    for (const std::string& line : Typesetter::Lines({.text = text,
                                                      .fontSize = FontSize,
                                                      .wrapWidth = FontSize * static_cast<float>(letters),
                                                      .heightRoom = heightRoom,
                                                      .language = tag})) {
        set += line;
        breaks.push_back(set.size());
    }
    return {set, breaks};
}

class JapaneseLineBreaksTest : public PlayTest {};

/// Every shipped Chinese and Japanese text, set in lines of eight to twenty letters as talks, the lesson bar and
/// labels set them, breaks no line inside one of the game's names, nor the Japanese inside a word that was found
/// broken: "浮かび|上がって" reads as two verbs, "手の|動き" as a hand left alone at a line's end. A text that would
/// take a line more for whole words, as in a fitted box, may break inside a word, but still not inside a name. No line
/// runs past its width for what it keeps whole.
TEST_F(JapaneseLineBreaksTest, NoLineOfAShippedTextBreaksInsideANameOrAWord) {
    Drive("wait 0.1");
    const auto strings = RawDataManager::RawStringData();
    ASSERT_TRUE(strings);
    const struct {
        SystemLanguage language;
        const char* tag;
        RowText Raw_StringTable::* column;
        std::size_t glossaryColumn;
        std::vector<std::string> words;
    } Languages[] = {
        {SystemLanguage::Japanese, "ja", &Raw_StringTable::Japaness, 8, {"浮かび上", "手の動き"}},
        {SystemLanguage::ChineseTraditional, "zh-TW", &Raw_StringTable::Chinese_TW, 9, {}},
        {SystemLanguage::ChineseSimplified, "zh-CN", &Raw_StringTable::Chinese_CN, 10, {}},
    };
    for (const auto& language : Languages) {
        SCOPED_TRACE(language.tag);
        Global::LocalizationMgr().SetCurrentLanuage(language.language);
        std::vector<std::string> words = GlossaryNames(language.glossaryColumn);
        ASSERT_GT(words.size(), 100u);
        words.insert(words.end(), language.words.begin(), language.words.end());
        int checked = 0;
        for (const Raw_StringTable& row : strings->listStringTable) {
            const RowText& text = row.*language.column;
            if (!text) continue;
            std::vector<std::string> inText;
            std::ranges::copy_if(words, std::back_inserter(inText),
                                 [&](const std::string& word) { return text->find(word) != std::string::npos; });
            if (inText.empty()) continue;
            ++checked;
            // With room for every line, as a talk has, and with none to spare, as a fitted box has.
            for (const std::optional<float> heightRoom : {std::optional<float>(2400.0f), std::optional<float>()}) {
                for (int letters = 8; letters <= 20; letters += 3) {
                    const auto [set, breaks] = SetInLines(*text, letters, language.tag, heightRoom);
                    // Where runs kept whole meet, no line may run past the box instead.
                    EXPECT_LE(Typesetter::Measure({.text = *text,
                                                   .fontSize = 24,
                                                   .wrapWidth = 24.0f * letters,
                                                   .heightRoom = heightRoom,
                                                   .language = language.tag})
                                  .x,
                              24.0f * letters)
                        << row.id << " runs past a line of " << letters << " letters";
                    for (const std::string& word : inText) {
                        // A word that is no name gives way where whole words would cost the box a line.
                        if (!heightRoom && std::ranges::count(language.words, word) > 0) continue;
                        if (Typesetter::Measure({.text = word, .language = language.tag}).x > 24.0f * letters) continue;
                        for (std::size_t at = set.find(word); at != std::string::npos; at = set.find(word, at + 1)) {
                            for (const std::size_t line : breaks) {
                                EXPECT_FALSE(line > at && line < at + word.size())
                                    << row.id << " breaks \"" << word << "\" in lines of " << letters << " letters"
                                    << (heightRoom ? "" : " with no room to spare") << ": " << set.substr(0, line)
                                    << " | " << set.substr(line);
                            }
                        }
                    }
                }
            }
        }
        EXPECT_GT(checked, 100);
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

}  // namespace
