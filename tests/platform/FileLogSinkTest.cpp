#include <gmock/gmock.h>

#include "base/files/BoundedLogFile.h"
#include "platform/FileLogSink.h"
#include "support/TestServices.h"

namespace {

class FileLogSinkTest : public testing::Test, protected TestServices {
protected:
    const Path file = folders.data / "game.log";
};

TEST_F(FileLogSinkTest, TheLogFileHoldsTheWordsOfALineWithoutItsColourTags) {
    FileLogSink sink(file, std::nullopt);
    sink.Write(LogLevel::Error, "<color=red>[SR_Error] =></color> OnPurchaseSuccess");
    sink.Write(LogLevel::Info, "<b>bold</b> and <size=20>big</size>; a <faulty> tag and 3 < 4 stay");
    sink.Write(LogLevel::Info, "[AppSetId load fail] PlatformNotSupported\nMessage: not here");

    const std::vector<std::string> lines = BoundedLogFile(file).ReadLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[0], testing::EndsWith(" error: [SR_Error] => OnPurchaseSuccess"));
    EXPECT_THAT(lines[1], testing::EndsWith(" info: bold and big; a <faulty> tag and 3 < 4 stay"));
    // A later line of a message is indented under the stamp of its entry rather than read as an entry of its own.
    EXPECT_THAT(lines[2], testing::EndsWith(" info: [AppSetId load fail] PlatformNotSupported"));
    EXPECT_EQ(lines[3], "    Message: not here");
}

}  // namespace
