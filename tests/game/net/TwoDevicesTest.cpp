#include <gtest/gtest.h>

#include "base/files/TemporaryFolder.h"
#include "support/BackendProcess.h"
#include "support/GameProcess.h"

namespace {

/// A new player who plays past the lessons.
constexpr char Start[] = "lobby\nskip-lessons\nwait 2";

/// Two games, each in a process of its own as if on two devices, and `quillmara-backend` between them, over real
/// HTTP. The devices' clocks differ, as two devices' would.
class TwoDevicesTest : public testing::Test {
protected:
    GameProcess Device(const std::string& name, const std::string& now, const std::string& url) {
        return GameProcess(folder / name, {"--server", url, "--now", now});
    }

    /// Plays until the label says something, and gives that.
    static std::string AwaitText(GameProcess& game, std::string_view widget) {
        for (int attempt = 0; attempt < 30; ++attempt) {
            if (std::string text = game.TextOf(widget); !text.empty()) return text;
            game.Run("wait 1");
        }
        return "";
    }

    /// Plays from the cloud-versus-local choice through to the restart with the cloud copy.
    static Json UseTheCloudCopy(GameProcess& game) {
        game.Run("click PopupCloud_4/buttonUseCloud\nuntil popup == PopupCloud_2 within 5");
        return game.Run("click PopupCloud_2/CLOUD_UPDATE/buttonContinue\nwait 2\nlobby\nwait 3");
    }

    TemporaryFolder folder;
};

TEST_F(TwoDevicesTest, ASaveMovesByKeyAndEitherSideOfAConflictCanWin) {
    BackendProcess server(folder / "server");
    GameProcess first = Device("first", "2026-05-01T10:00:00Z", server.Url());
    GameProcess second = Device("second", "2026-05-01T11:00:00Z", server.Url());

    // The first device saves and shows its key.
    const Json before = first.Run(std::string(Start) + "\nmission 5\nwait 1");
    ASSERT_EQ(before["online"], true);
    const int uid = before["uid"].AsInt();
    first.Run("click menu\nclick btnOption\nclick btnDataTransfer\nclick btn_main_dataMigration");
    const std::string key = AwaitText(first, "text_dataMigration_key");
    ASSERT_EQ(key.size(), 8u);

    // The second takes the key, chooses the cloud copy and starts again as the first device's player.
    ASSERT_NE(second.Run(Start)["uid"].AsInt(), uid);
    second.Run(
        "click menu\nclick btnOption\nclick btnDataTransfer\nclick btn_main_getData\nclick input_getData\ntype " + key +
        "\nclick btn_getData\nuntil popup == PopupCloud_4 within 20");
    Json moved = UseTheCloudCopy(second);
    EXPECT_EQ(moved["uid"], uid);
    EXPECT_EQ(moved["missionLevel"], 5);

    // It plays on and saves; the first device, started again, finds a copy it never saw, and keeps its own.
    second.Run(
        "mission 7\nwait 1\nclick btnCloudData\nuntil popup == PopupCloud_2 within 5\n"
        "click PopupCloud_2/CLOUD_SAVE/buttonContinue\nuntil popup == PopupCloud_3 within 20");
    EXPECT_FALSE(second.TextOf("PopupCloud_3/UPLOAD_SUCCESS").empty()) << "the upload failed";
    second.Run("click PopupCloud_3/buttonOk");
    first.Run(
        "relaunch\nlobby\nuntil popup == PopupCloud_4 within 20\n"
        "click PopupCloud_4/buttonUseLocal\nuntil popup == PopupCloud_5 within 5\n"
        "click PopupCloud_5/buttonUpload\nuntil popup == PopupCloud_2 within 5\n"
        "click PopupCloud_2/CLOUD_UPLOAD/buttonContinue\nuntil popup == PopupCloud_3 within 20\n"
        "click PopupCloud_3/buttonOk");
    EXPECT_EQ(first.Run("wait 1")["missionLevel"], 5);

    // So the second device, started again, finds the first one's copy, and takes it.
    second.Run("relaunch\nlobby\nuntil popup == PopupCloud_4 within 20");
    moved = UseTheCloudCopy(second);
    EXPECT_EQ(moved["uid"], uid);
    EXPECT_EQ(moved["missionLevel"], 5);

    EXPECT_EQ(first.Quit(), 0) << first.LastLines();
    EXPECT_EQ(second.Quit(), 0) << second.LastLines();
}

TEST_F(TwoDevicesTest, AServerWithAnUntrustedCertificateIsNeverSpokenTo) {
    BackendProcess server(folder / "server", SelfSignedCertificate(folder.Root()));
    ASSERT_TRUE(server.Url().starts_with("https://"));

    GameProcess game = Device("game", "2026-05-01T10:00:00Z", server.Url());
    const Json state = game.Run(Start);
    EXPECT_EQ(state["scene"], "Lobby");
    EXPECT_EQ(state["online"], false);
    EXPECT_EQ(game.Quit(), 0) << game.LastLines();
}

}  // namespace
