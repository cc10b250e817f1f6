/*
 * Checks that preferences reach their file exactly and come back after a relaunch, and that a
 * failing disk or a damaged file costs as little as possible. The tests change values through
 * Store, let Flush or passing time write them, and then compare the file's text or call Relaunch
 * and read again. Faults are put in through the files object, which can fail operations or call a
 * hook on each.
 */
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/TestServices.h"

namespace {

class PreferenceStoreTest : public testing::Test, protected TestServices {
protected:
    // Looked up on each call, so that a test reaches the current store after a Relaunch too.
    static PreferenceStore& Store() { return Ambient<PreferenceStore>::Get(); }

    const Path file = folders.data / "preferences";
};

TEST_F(PreferenceStoreTest, EveryKindOfValueSurvivesARelaunch) {
    // The length is given because the text holds a zero byte, where a plain literal would end.
    const std::string awkward("tab\t%09 line\nend\n\0\xFF ", 20);
    Store().SetString(awkward, awkward);
    Store().SetString("empty", "");
    Store().SetInt("int", -7);
    Store().SetFloat("float", 0.1f);
    Store().SetFloat("infinite", INFINITY);
    Store().SetInt("gone", 1);
    Store().DeleteKey("gone");
    ASSERT_TRUE(Store().Flush());
    // The percent sign is escaped too: the letters "%09" become "%2509" and so cannot be read back
    // as a tab, which is "%09".
    const std::string escaped = "tab%09%2509 line%0Aend%0A" + std::string("\0\xFF ", 3);
    // Entries are in order of key, not of kind, and the deleted key leaves no line.
    EXPECT_EQ(AsText(*Files::ReadIfExists(file)),
              "quillmara preferences 1\ntext\tempty\t\nfloat\tfloat\t0.1\nfloat\tinfinite\tinf\nint\tint\t-7\ntext\t" +
                  escaped + "\t" + escaped + "\nend\n");

    Relaunch();
    EXPECT_EQ(Store().GetString(awkward), awkward);
    // A stored empty text is a value, so the fallback must not replace it.
    EXPECT_EQ(Store().GetString("empty", "fallback"), "");
    EXPECT_EQ(Store().GetInt("int"), -7);
    EXPECT_EQ(Store().GetFloat("float"), 0.1f);
    // It would pass any range check; the caller's default holds instead.
    EXPECT_FALSE(Store().HasKey("infinite"));
    // A key that holds another kind of value reads as if it were missing.
    EXPECT_EQ(Store().GetString("int", "fallback"), "fallback");
    EXPECT_FALSE(Store().HasKey("gone"));

    // Long text is looked at a word at a time: a letter to escape is found wherever it lies in a word or in the
    // letters left over after the last, and the bytes next to those letters are written as they are.
    std::map<std::string, std::string> texts;
    // Lengths up to 24 cover three words of eight bytes and every remainder.
    for (std::size_t length = 1; length <= 24; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            // '$' and '&' lie on either side of '%', '\b' just below the tab and '\v' just above
            // the line feed, so a comparison that is off by one shows up here.
            for (const char awkward : {'%', '\t', '\n', '$', '&', '\b', '\v', '\0', '\xff'}) {
                std::string text = std::string("AAEC+/9zZ0123456789~ w+/=").substr(0, length);
                text[at] = awkward;
                const std::string key = fmt::format("long {} {} {}", length, at, static_cast<int>(awkward));
                Store().SetString(key, text);
                texts[key] = text;
            }
        }
    }
    ASSERT_TRUE(Store().Flush());
    const std::string written(AsText(*Files::ReadIfExists(file)));
    Relaunch();
    for (const auto& [key, text] : texts) {
        std::string escaped;
        for (const char letter : text) {
            escaped += letter == '%' ? "%25" : letter == '\t' ? "%09" : letter == '\n' ? "%0A" : std::string(1, letter);
        }
        // The line feeds at both ends make the whole line match, not just a part of it.
        EXPECT_THAT(written, testing::HasSubstr(fmt::format("\ntext\t{}\t{}\n", key, escaped))) << key;
        EXPECT_EQ(Store().GetString(key), text) << key;
    }
}

TEST_F(PreferenceStoreTest, SteadyChangesAreWrittenInBatches) {
    int writes = 0;
    files.onOperation = [&](std::string_view operation, const Path&) { writes += operation == "write"; };
    for (int second = 0; second < 4; ++second) {
        Store().SetInt("second", second);
        Advance(1);
    }
    Store().SetInt("second", 3);
    Advance(60);
    // Five calls over four seconds share two writes, and the last value must be in the second.
    EXPECT_EQ(writes, 2);
    Relaunch();
    EXPECT_EQ(Store().GetInt("second"), 3);
}

TEST_F(PreferenceStoreTest, ADeadDiskIsReportedOnceAndRetried) {
    Store().SetInt("coins", 5);
    files.FailFrom(0);
    EXPECT_FALSE(Store().Flush());
    // The store goes on trying during these seconds, but the log must hold one message, not one
    // for each try.
    Advance(10);
    EXPECT_EQ(log.Count("not saved"), 1);

    files.Heal();
    // Nothing is set or flushed after the disk heals, so the value must have stayed waiting to be
    // written.
    Advance(10);
    Relaunch();
    EXPECT_EQ(Store().GetInt("coins"), 5);
}

TEST_F(PreferenceStoreTest, AFileCutShortAnywhereIsKeptAside) {
    Store().SetInt("coins", 12345);
    Store().Flush();
    const std::string whole = Files::ReadText(file);
    // Stops before the cut that would lose only the final line feed. A cut inside 12345 leaves a
    // number that still reads well, such as 123, so the closing "end" line has to show that the
    // file is whole.
    for (std::size_t size = 0; size + 1 < whole.size(); ++size) {
        Files::WriteText(file, whole.substr(0, size));
        Relaunch();
        EXPECT_FALSE(Store().HasKey("coins"));
        // The copies are numbered from 1 and none replaces an earlier one: size 0 gives
        // ".damaged-1", size 1 gives ".damaged-2".
        EXPECT_EQ(Files::ReadText(fmt::format("{}.damaged-{}", file.string(), size + 1)), whole.substr(0, size));
    }
    EXPECT_TRUE(log.Contains("damaged"));
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsNeverOverwritten) {
    Files::WriteText(file, "precious");
    files.onOperation = [&](std::string_view operation, const Path& path) {
        // Examining still works, so the store can tell a file that is there but cannot be read
        // from one that is missing.
        if (path == file && operation != "examine") throw FileError(operation, path, "Input/output error");
    };
    Relaunch();
    Store().SetInt("coins", 1);
    EXPECT_FALSE(Store().Flush());
    EXPECT_EQ(ToText(memory.Read(file)), "precious");
}

}  // namespace
