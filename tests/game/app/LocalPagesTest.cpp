#include <set>

#include <gmock/gmock.h>

#include "app/LocalNetwork.h"
#include "backend/Route.h"
#include "core/PlayerPrefsManager.h"
#include "core/language/SystemLanguage.h"
#include "core/services/OutsidePages.h"
#include "platform/PreferenceStore.h"
#include "support/GameTest.h"

namespace {

/// A page of the test's own whose links lead to a page, to one that answers an error, out of the server and through a
/// "..", and a linked page that links on again.
HttpResponse ServeLinkingPage(Backend&, const HttpRequest& request) {
    const std::string path = request.UrlPath();
    if (path == "/linking/start") {
        return HttpResponse::Answer(
            HttpStatus::Ok,
            "<a href=\"/linking/next\">next</a> <a href=\"/linking/next\">again</a> <a href=\"/linking/gone\">gone</a> "
            "<a href=\"//elsewhere.example/linking/next\">elsewhere</a> <a href=\"/linking/../../up?x=1\">up</a>");
    }
    if (path == "/linking/gone") return HttpResponse::Answer(HttpStatus::NotFound, "");
    return HttpResponse::Answer(HttpStatus::Ok, "<a href=\"/linking/third\">on</a>");
}

const Route LinkingPage(HttpMethod::Get, "/linking/", ServeLinkingPage);

/// The backend inside the process hands the browser copies of its pages, since their addresses reach no server.
class LocalPagesTest : public GameTest {
protected:
    /// The copy's file, or nothing when none was written.
    std::optional<Path> CopyOf(std::string_view url) {
        const LocalPages::Copy copy = Ambient<LocalPages>::Get().CopyOf(url);
        if (copy.outcome != LocalPages::Copy::Outcome::Written) return std::nullopt;
        EXPECT_THAT(copy.file.string(), testing::StartsWith("/data/pages/"));
        return copy.file;
    }

    LocalNetwork network{{}, services.folders.content, services.folders.data / "pages"};
};

TEST_F(LocalPagesTest, EachPageOfTheOptionsIsCopiedWhereABrowserReadsIt) {
    const std::pair<const char*, const char*> pages[] = {
        {"https://game.quillmara.invalid/pages/pp.html", "Privacy policy"},
        {"https://game.quillmara.invalid/pages/ts.html", "Terms of service"},
        {"https://game.quillmara.invalid/pages/community.html", "Community"},
        {"https://support.quillmara.invalid/portal/delete-account?app=quillmara", "Deleting your account"},
        {"https://support.quillmara.invalid/portal/2915?app=quillmara&data=eyJ1c2VySWQiOjF9", "Help"},
        {"https://support.quillmara.invalid/portal/3293/request", "Contact us"},
    };
    // A copy left by an earlier opening, or by an older game, is written over with the page as it is now.
    Files::WriteText(services.folders.data / "pages" / "privacy.html", "<h1>An older policy</h1>");
    std::set<Path> files;
    for (const auto& [url, title] : pages) {
        const std::optional<Path> file = CopyOf(url);
        ASSERT_TRUE(file) << url;
        // The query, which may carry the player's data, stays out of the file's name.
        EXPECT_THAT(file->string(), testing::Not(testing::HasSubstr("?"))) << url;
        EXPECT_THAT(Files::ReadText(*file), testing::HasSubstr(fmt::format("<h1>{}</h1>", title))) << url;
        files.insert(*file);
    }
    EXPECT_EQ(files.size(), std::size(pages));
    // Named by what they hold, for a player who types an address by hand.
    std::set<std::string> names;
    for (const Path& file : files) names.insert(file.filename().string());
    EXPECT_THAT(names, testing::UnorderedElementsAre("privacy.html", "terms.html", "community.html",
                                                     "delete-account.html", "help.html", "contact-us.html"));
    EXPECT_TRUE(Files::Exists(services.folders.data / "pages" / "contact-us.html")) << "the help page's link";

    OutsidePages::OpenSetting("links.policy", "/pp.html");
    EXPECT_THAT(services.links.Opened(), testing::ElementsAre("file:///data/pages/privacy.html"));
}

// The pages are written in the language the game is played in, whatever the device's: a player who chose German on
// an English device reads German pages. Its help heals dead land with what the lessons hand out, the Life Spark, by its
// name in that language.
TEST_F(LocalPagesTest, ThePagesComeInTheGamesLanguage) {
    struct Case {
        SystemLanguage language;
        const char* tag;
        const char* privacy;
        const char* terms;
        const char* help;
        const char* healer;
    };
    const Case cases[] = {
        {SystemLanguage::German, "de", "Datenschutz", "Nutzungsbedingungen", "Hilfe", "Lebensfunke"},
        {SystemLanguage::Japanese, "ja", "プライバシーポリシー", "利用規約", "ヘルプ", "命の火花"},
        {SystemLanguage::ChineseTraditional, "zh-TW", "隱私權政策", "服務條款", "說明", "生命火花"},
        {SystemLanguage::English, "en", "Privacy policy", "Terms of service", "Help", "Life Spark"},
    };
    for (const Case& c : cases) {
        Ambient<PreferenceStore>::Get().SetInt(PlayerPrefsManager::LOCAL_LANG, static_cast<int>(c.language));
        const std::pair<const char*, const char*> pages[] = {
            {"https://game.quillmara.invalid/pages/pp.html", c.privacy},
            {"https://game.quillmara.invalid/pages/ts.html", c.terms},
            {"https://support.quillmara.invalid/portal/2915?app=quillmara", c.help},
        };
        for (const auto& [url, title] : pages) {
            const std::optional<Path> file = CopyOf(url);
            ASSERT_TRUE(file) << url;
            const std::string html = Files::ReadText(*file);
            EXPECT_THAT(html, testing::HasSubstr(fmt::format("<h1>{}</h1>", title))) << c.tag << " " << url;
            EXPECT_THAT(html, testing::HasSubstr(fmt::format("<html lang=\"{}\">", c.tag))) << url;
            if (title == c.help) EXPECT_THAT(html, testing::HasSubstr(c.healer)) << c.tag;
        }
    }
}

// A browser's Accept-Language only chooses among the languages the pages are written in: a tag the pages lack, a
// malformed one or one that looks like a path gives the next one asked for, else English, and never reaches the page.
TEST_F(LocalPagesTest, ABrowsersLanguageOnlyChoosesAmongThePagesLanguages) {
    const std::pair<const char*, const char*> cases[] = {
        {"de-AT,en;q=0.8", "de"},
        {"pt-BR, it;q=0.5", "it"},
        {"zh-Hant-HK", "zh-TW"},
        {"ZH-tw", "zh-TW"},
        {"zh", "zh-CN"},
        {"", "en"},
        {"*", "en"},
        {";;, ,q=1", "en"},
        {"../../data/store-ledger.json", "en"},
        {"de\"><script>alert(1)</script>", "en"},
    };
    for (const auto& [header, tag] : cases) {
        const HttpResponse page = network.Server().Handle(
            {.url = "https://game.quillmara.invalid/pages/pp.html", .headers = {{"Accept-Language", header}}});
        ASSERT_EQ(page.status, HttpStatus::Ok) << header;
        EXPECT_THAT(page.body, testing::StartsWith(fmt::format("<!DOCTYPE html>\n<html lang=\"{}\">", tag))) << header;
        EXPECT_THAT(page.body, testing::Not(testing::HasSubstr("<script>"))) << header;
        if (std::string_view(tag) == "en") EXPECT_THAT(page.body, testing::HasSubstr("<h1>Privacy policy</h1>"));
    }
}

TEST_F(LocalPagesTest, APageThatCannotBeCopiedIsNotHandedOnAtAnAddressThatReachesNothing) {
    // The data folder holds a file where the copies' folder would be.
    Files::WriteText(services.folders.data / "pages", "not a folder");
    EXPECT_EQ(Ambient<LocalPages>::Get().CopyOf("https://game.quillmara.invalid/pages/pp.html").outcome,
              LocalPages::Copy::Outcome::NotWritten);

    OutsidePages::OpenSetting("links.policy", "/pp.html");
    EXPECT_THAT(services.links.Opened(), testing::IsEmpty());
    EXPECT_TRUE(std::ranges::any_of(services.log.Lines(), [](const CapturedLog::Line& line) {
        return line.text.find("could not be written for a browser to read") != std::string::npos;
    }));
}

// The help and the deletion page send the player on to the request page by a link from the server's root, which holds
// whether the help was asked for with a closing slash or without; the link answers in the language it was asked in.
TEST_F(LocalPagesTest, TheHelpAndTheDeletionPageLinkTheRequestPage) {
    struct Case {
        const char* path;
        const char* language;
        const char* link;
        const char* title;
    };
    const Case cases[] = {
        {"/portal/2915", "en", "/portal/2915/request", "Contact us"},
        {"/portal/2915/", "en", "/portal/2915/request", "Contact us"},
        {"/portal/2999", "de", "/portal/2999/request", "Kontakt"},
        {"/portal/delete-account", "en", "/portal/2915/request", "Contact us"},
        {"/portal/delete-account", "de", "/portal/2999/request", "Kontakt"},
        {"/portal/delete-account", "ko", "/portal/3293/request", "문의하기"},
    };
    constexpr std::string_view Host = "https://support.quillmara.invalid";
    for (const Case& c : cases) {
        const auto get = [&](std::string_view path) {
            return network.Server().Handle(
                {.url = fmt::format("{}{}", Host, path), .headers = {{"Accept-Language", c.language}}});
        };
        const HttpResponse page = get(c.path);
        ASSERT_EQ(page.status, HttpStatus::Ok) << c.path;
        EXPECT_THAT(page.body, testing::HasSubstr(fmt::format("href=\"{}\"", c.link))) << c.path << " " << c.language;
        EXPECT_THAT(page.body, testing::Not(testing::HasSubstr("{request}"))) << c.path;
        const HttpResponse linked = get(c.link);
        ASSERT_EQ(linked.status, HttpStatus::Ok) << c.link;
        EXPECT_THAT(linked.body, testing::HasSubstr(fmt::format("<h1>{}</h1>", c.title))) << c.link;
    }
}

// A copy has no server beneath it: the request page that the help links is written beside it, and the link leads
// there, in the game's language.
TEST_F(LocalPagesTest, ACopyOfTheHelpLinksACopyOfTheRequestPageBesideIt) {
    struct Case {
        SystemLanguage language;
        const char* number;
        const char* tag;
        const char* title;
    };
    const Case cases[] = {
        {SystemLanguage::English, "2915", "en", "Contact us"},
        {SystemLanguage::German, "2999", "de", "Kontakt"},
    };
    for (const Case& c : cases) {
        Ambient<PreferenceStore>::Get().SetInt(PlayerPrefsManager::LOCAL_LANG, static_cast<int>(c.language));
        const std::optional<Path> help = CopyOf(
            fmt::format("https://support.quillmara.invalid/portal/{}?app=quillmara&data=eyJ1c2VySWQiOjF9", c.number));
        ASSERT_TRUE(help) << c.tag;
        // One name in every language: the copy in the language asked for last is the one written there.
        const std::string requestName = "contact-us.html";
        EXPECT_THAT(Files::ReadText(*help), testing::HasSubstr(fmt::format("href=\"{}\"", requestName))) << c.tag;
        const Path request = help->parent_path() / requestName;
        ASSERT_TRUE(Files::Exists(request)) << request;
        const std::string html = Files::ReadText(request);
        EXPECT_THAT(html, testing::HasSubstr(fmt::format("<h1>{}</h1>", c.title))) << c.tag;
        EXPECT_THAT(html, testing::HasSubstr(fmt::format("<html lang=\"{}\">", c.tag))) << c.tag;
    }
}

// Only the pages that the backend answers are copied, one level deep, each under a plain name inside the pages folder;
// a link that answers an error, or that leads to another server, is left as it was.
TEST_F(LocalPagesTest, ACopyCarriesOnlyThePagesItLinksThatTheBackendAnswersAndNoFurther) {
    const auto filesOfTheData = [&] {
        std::set<Path> files;
        for (const FileInfo& file : Files::ListTree(services.folders.data)) files.insert(file.path);
        return files;
    };
    const std::set<Path> before = filesOfTheData();
    const std::optional<Path> start = CopyOf("https://game.quillmara.invalid/linking/start");
    ASSERT_TRUE(start);
    const std::string html = Files::ReadText(*start);
    EXPECT_THAT(html, testing::HasSubstr(R"(<a href="next.html">next</a> <a href="next.html">again</a>)"));
    EXPECT_THAT(html, testing::HasSubstr(R"(href="/linking/gone")"));
    EXPECT_THAT(html, testing::HasSubstr(R"(href="//elsewhere.example/linking/next")"));
    EXPECT_THAT(html, testing::HasSubstr(R"(href="-.-.--up.html")"));
    // The linked page is written as answered: its own links are not followed.
    EXPECT_EQ(Files::ReadText(start->parent_path() / "next.html"), R"(<a href="/linking/third">on</a>)");
    std::set<std::string> written;
    for (const Path& file : filesOfTheData()) {
        if (before.contains(file)) continue;
        EXPECT_EQ(file.parent_path(), start->parent_path()) << file;
        written.insert(file.filename().string());
    }
    EXPECT_THAT(written, testing::ElementsAre("-.-.--up.html", "next.html", "start.html"));
}

TEST_F(LocalPagesTest, AddressesThatAreNotTheBackendsOwnPagesAreLeftAlone) {
    for (const char* url : {"https://policies.example.com/pp.html", "https://game.quillmara.invalid/pages/none.html",
                            "https://game.quillmara.invalid.example.com/pages/pp.html",
                            "https://support.quillmara.invalid/portal/2915/elsewhere",
                            "https://support.quillmara.invalid/portal/delete-account/../../../x",
                            "https://game.quillmara.invalid/pages/%2e%2e/%2e%2e/pp.html", "market://details?id=x"}) {
        EXPECT_EQ(CopyOf(url), std::nullopt) << url;
    }
}

}  // namespace
