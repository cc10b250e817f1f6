/*
 * Checks the small services around a game: settings, remote values, event logs, links, locales and
 * the desktop set-up that joins them. The ServicesTest cases mostly work on the test services,
 * where UseSettings writes a settings file and relaunches to have it read. The opener tests
 * instead run little shell scripts from a temporary folder and wait in real time for them, and the
 * last test starts whole DesktopServices twice on one folder.
 */
#include <thread>

#include <gmock/gmock.h>

#include "base/files/TemporaryFolder.h"
#include "base/text/Text.h"
#include "platform/DesktopServices.h"
#include "support/TestServices.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class ServicesTest : public testing::Test, protected TestServices {
protected:
    // The file is read at launch, so a malformed line makes this call itself throw.
    void UseSettings(std::string_view text) {
        Files::WriteText(folders.config / "settings.conf", text);
        Relaunch();
    }
};

TEST_F(ServicesTest, SettingsOverrideTheCallersDefaults) {
    Relaunch();
    EXPECT_EQ(local->settings.GetString("server", "default"), "default");

    // Only the first "=" divides key from value and a "#" starts a comment only at the start of a
    // line, so the address stays whole. "key=" sets an empty value, which wins over the default.
    UseSettings("# comment\r\n\n server = https://x/?a=b#c \r\nkey=\ntries = 3\n");
    EXPECT_EQ(local->settings.GetString("server"), "https://x/?a=b#c");
    EXPECT_EQ(local->settings.GetString("key", "default"), "");
    EXPECT_EQ(local->settings.GetInt("tries", 1), 3);
}

TEST_F(ServicesTest, TheAddressesThatTheFreshSettingsFileShowsReadAsAddressesOnceTheirLinesAreUncommented) {
    Relaunch();
    const Path file = folders.config / "settings.conf";
    std::string uncommented;
    std::vector<std::string> keys;
    const std::string text = Files::ReadText(file);
    for (const std::string_view line : Text::SplitViews(text, "\n")) {
        if (!line.starts_with("# links.") && !line.starts_with("# support.")) continue;
        uncommented += std::string(line.substr(2)) + "\n";
        // The key runs from after "# " to the next space: in "# links.a = ..." that space is at 9,
        // so seven letters are taken, "links.a".
        keys.emplace_back(line.substr(2, line.find(' ', 2) - 2));
    }
    // Without this, a file that shows no addresses would pass, as the loop below would have
    // nothing to check.
    ASSERT_GE(keys.size(), 4u);
    UseSettings(uncommented);
    for (const std::string& key : keys) {
        const std::string address = local->settings.GetString(key);
        EXPECT_TRUE(address.starts_with("https://") && address.find(' ') == std::string::npos)
            << key << ": " << address;
    }
}

TEST_F(ServicesTest, ASettingsErrorNamesTheLineAndNotTheValue) {
    const auto isClear = ThrowsMessage<SettingsError>(AllOf(HasSubstr("settings.conf:2"), Not(HasSubstr("hunter2"))));
    EXPECT_THAT([&] { UseSettings("a = 1\nkey hunter2\n"); }, isClear);
    // Here the text before the "=" holds the secret, so the message must not quote the key either.
    EXPECT_THAT([&] { UseSettings("a = 1\nkey hunter2==\n"); }, isClear);
    EXPECT_THAT([&] { UseSettings("a = 1\na = hunter2\n"); }, isClear);
    UseSettings("\ntries = hunter2");
    EXPECT_THAT([&] { local->settings.GetInt("tries", 0); }, isClear);
}

TEST_F(ServicesTest, RemoteValuesShowOnlyAfterActivation) {
    // Settings that begin with "remote." take the place of the server's values.
    UseSettings("remote.price = half");
    RemoteConfig& config = local->remoteConfig;
    config.SetDefault("price", "full");
    config.SetDefault("icon", "plain");
    config.Fetch({});
    EXPECT_EQ(config.GetString("price"), "full");
    config.Activate();
    EXPECT_EQ(config.GetString("price"), "half");
    // Nothing was fetched for this key, so activation leaves its default in force.
    EXPECT_EQ(config.GetString("icon"), "plain");
}

TEST_F(ServicesTest, EachEventIsOneLineWhateverItHolds) {
    local->attribution.SetGlobalProperty("session", "first", false);
    // With false as the last argument, a property that is already set keeps its value, so the
    // event below carries "first".
    local->attribution.SetGlobalProperty("session", "second", false);
    local->attribution.LogEvent("ping", {{"text", "two\nlines"}});
    // A byte that is not valid UTF-8 must not cost the report.
    local->crashReporter.ReportError("bad \xFF byte", "a\nb");

    const std::vector<Json> events = local->attribution.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"].Dump(), R"({"session":"first","text":"two\nlines"})");
    EXPECT_EQ(local->crashReporter.Events().size(), 1u);
}

TEST_F(ServicesTest, OnlyWebMailAndPageLinksAreOpened) {
    // A file link opens only as a page that the game wrote: one from an advert or a server could name any file here.
    for (const char* url : {"", "file:///etc/passwd", "file:///tmp/run.sh", "file:///home/a/Downloads/x.html",
                            "FILE:///data/pages/pp.html", "--help", "/bin/sh", "https://a\nb"}) {
        EXPECT_FALSE(links.Open(url)) << url;
    }
    // A script, a relative path and a folder: each fails to be a page with a full path.
    for (const char* file : {"/tmp/run.sh", "pages/pp.html", "/data/pages"}) EXPECT_FALSE(links.OpenPage(file)) << file;
    EXPECT_TRUE(links.Open("mailto:help@example.com"));
    // Each piece of the path escaped, so that a space, a quote or a "#" in the data folder's path is part of the name.
    EXPECT_TRUE(links.OpenPage("/home/a b/it's #1/pages/pp.html"));
    EXPECT_THAT(links.Opened(),
                testing::ElementsAre("mailto:help@example.com", "file:///home/a%20b/it%27s%20%231/pages/pp.html"));
}

TEST_F(ServicesTest, TheDesktopOpenerGetsALinkAsOneArgument) {
    const TemporaryFolder folder;
    // The script writes the number of its arguments and the first of them to a side file, then
    // renames it, so the test never reads a half-written result.
    disk.Write(folder / "opener", AsBytes("#!/bin/sh\nprintf '%s %s' $# \"$1\" > $0.part; mv $0.part $0.out\n"));
    std::filesystem::permissions(folder / "opener", std::filesystem::perms::owner_all);
    // Had a shell seen this, the spaces, ";" and "$(id)" would have split or changed it; the
    // expected "1 " shows one argument, untouched.
    const std::string url = "https://example.com/?a=$(id); b 'c'";

    ASSERT_TRUE(DesktopLinkOpener(folder / "opener").Open(url));
    // The opener runs as a process of its own, so the result may take a while; the wait gives up
    // after about ten seconds.
    for (int tries = 0; tries < 2000 && !disk.Info(folder / "opener.out"); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(ToText(disk.Read(folder / "opener.out")), "1 " + url);
    EXPECT_FALSE(DesktopLinkOpener(folder / "missing").Open(url));
}

TEST_F(ServicesTest, ALinkThatOpensNothingIsReportedOnceWhetherAtOnceOrWhenTheOpenerFails) {
    const TemporaryFolder folder;
    for (const auto& [name, script] : {std::pair{"fails", "#!/bin/sh\nexit 3\n"}, {"works", "#!/bin/sh\nexit 0\n"}}) {
        disk.Write(folder / name, AsBytes(script));
        std::filesystem::permissions(folder / name, std::filesystem::perms::owner_all);
    }
    int failures = 0;
    const auto count = [&] { ++failures; };

    EXPECT_FALSE(links.Open("file:///etc/passwd", count));
    EXPECT_FALSE(DesktopLinkOpener(folder / "missing").Open("https://example.com", count));
    EXPECT_EQ(failures, 2);

    // The counts are running totals: two from the refusals above, still two after a script that
    // succeeds, three after one that fails.
    for (const auto& [name, expected] : {std::pair{"works", 2}, {"fails", 3}}) {
        DesktopLinkOpener opener(folder / name);
        ASSERT_TRUE(opener.Open("https://example.com", count));
        // All 200 rounds are run, about a second, even when the failure has been counted, so that
        // a second report of it would be noticed.
        for (int tries = 0; tries < 200; ++tries) {
            opener.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(failures, expected) << name;
    }
}

TEST(LocaleServicesTest, ReadsCommonSpellings) {
    for (const auto& [code, tag] :
         {std::pair{"ja_JP.UTF-8", "ja-JP"}, {"DE", "de"}, {"zh-Hant", "zh-TW"}, {"es-419", "es"}}) {
        EXPECT_EQ(Locale::TryParse(code).value().Tag(), tag);
    }
    // These name no language, so there is no value instead of a guess.
    for (const char* code : {"", "C.UTF-8", "POSIX", "12"}) EXPECT_FALSE(Locale::TryParse(code)) << code;
}

TEST(DesktopServicesTest, OneGameAtATimeKeepsItsIdentityInTheFolder) {
    const TemporaryFolder folder;
    const DesktopOptions options{
        .dataDir = folder / "game", .language = "ru", .isOffline = true, .startUtc = DateTime(2030, 5, 1, 12)};
    std::string id;
    {
        DesktopServices services(options);
        id = Ambient<Device>::Get().id;
        EXPECT_EQ(Ambient<Device>::Get().locale.language, "ru");
        // Only the date is compared, because the clock runs on from the given start.
        EXPECT_EQ(DateTime::UtcNow().Date(), DateTime(2030, 5, 1));
        EXPECT_FALSE(Ambient<HttpClient>::Get().HasNetwork());
        // The first services are still alive and hold the folder. They must be gone before the
        // folder is opened again, hence the inner block.
        EXPECT_THAT([&] { DesktopServices{options}; }, ThrowsMessage<FileError>(HasSubstr("already running")));
        // The identity must outlast even the deletion of all preferences, as the second start
        // checks.
        Ambient<PreferenceStore>::Get().DeleteAll();
        Ambient<PreferenceStore>::Get().SetInt("runs", 1);
        services.Flush();
    }
    const DesktopServices services(options);
    EXPECT_EQ(Ambient<Device>::Get().id, id);
    EXPECT_EQ(Ambient<PreferenceStore>::Get().GetInt("runs"), 1);
}

}  // namespace
