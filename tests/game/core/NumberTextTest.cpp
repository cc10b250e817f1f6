#include <functional>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/codec/Codec.h"
#include "base/codec/Csv.h"
#include "engine/scene/Properties.h"
#include "platform/PreferenceFile.h"
#include "shop/PurchaseGrants.h"
#include "ui/lobby/LobbyCSVReader.h"

namespace {

struct PricedRow {
    int id = 0;
    float price = 0;

    CODEC_FIELDS(id, price)
};

/// What one reader makes of a number's text: nothing when it refuses it, or keeps its default.
using Reader = std::function<std::optional<double>(const std::string&)>;

std::optional<double> FromDesignTable(const std::string& text) {
    try {
        return Csv::Read<PricedRow>(fmt::format("id,price\n1,{}\n", text)).at(0).price;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string PreferencesWith(const std::string& volume) {
    return fmt::format("quillmara preferences 1\nfloat\tvolume\t{}\nint\tcoin\t5\nend\n", volume);
}

/// A file that cannot be read is refused whole.
std::optional<double> FromPreferences(const std::string& text) {
    const auto values = PreferenceFile::Read(PreferencesWith(text));
    const auto found = values ? values->find("volume") : PreferenceFile::Values::const_iterator();
    return values && found != values->end() ? std::optional<double>(std::get<float>(found->second)) : std::nullopt;
}

std::optional<double> FromPrice(const std::string& text) {
    const float dollars = PurchaseGrants::Dollars(text);
    return dollars == 0 ? std::nullopt : std::optional<double>(dollars);
}

std::optional<double> FromLobbyTable(const std::string& text) {
    const LobbyCSVReader::Value value = LobbyCSVReader::Parse(fmt::format("value\n{}\n", text)).at(0).at("value");
    if (const float* decimal = std::get_if<float>(&value)) return *decimal;
    return std::nullopt;
}

std::optional<double> FromTemplate(const std::string& text) {
    Properties properties("sprite", "popup.xml:1");
    properties.Set("scale", text);
    try {
        return properties.Find<float>("scale");
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

// Every reader of decimals that comes from outside the code takes only finite numbers: a "nan" compares false with
// anything, so it would pass each range check that follows.
TEST(NumberTextTest, NoReaderOfDecimalsTakesWhatIsNotAFiniteNumber) {
    const std::pair<const char*, Reader> readers[] = {
        {"design table", FromDesignTable}, {"preferences", FromPreferences}, {"price", FromPrice},
        {"lobby table", FromLobbyTable},   {"template", FromTemplate},
    };
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read("2.5"), 2.5);
        for (const char* bad : {"nan", "-nan", "NAN", "inf", "-inf", "infinity", "1e999", "2.5x"}) {
            EXPECT_EQ(read(bad), std::nullopt) << bad;
        }
    }
    // A float written when it was not finite costs only its own key, which keeps the game's default.
    const auto values = PreferenceFile::Read(PreferencesWith("nan"));
    ASSERT_TRUE(values);
    EXPECT_TRUE(values->contains("coin"));
}

}  // namespace
