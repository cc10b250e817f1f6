#include <set>

#include <gmock/gmock.h>

#include "app/LocalNetwork.h"
#include "support/GameTest.h"

namespace {

/// The backend inside the process hands the browser copies of its pages, since their addresses reach no server.
class LocalPagesTest : public GameTest {
protected:
    std::optional<std::string> CopyOf(std::string_view url) { return Ambient<LocalPages>::Get().CopyOf(url); }

    /// The text of the file that a copy's address names.
    std::string Page(const std::string& address) {
        EXPECT_THAT(address, testing::StartsWith("file:///data/pages/"));
        return Files::ReadText(Path(address.substr(std::string_view("file://").size())));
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
    std::set<std::string> addresses;
    for (const auto& [url, title] : pages) {
        const std::optional<std::string> address = CopyOf(url);
        ASSERT_TRUE(address) << url;
        // The query, which may carry the player's data, stays out of the file's address.
        EXPECT_THAT(*address, testing::Not(testing::HasSubstr("?"))) << url;
        EXPECT_THAT(Page(*address), testing::HasSubstr(fmt::format("<h1>{}</h1>", title))) << url;
        addresses.insert(*address);
    }
    EXPECT_EQ(addresses.size(), std::size(pages));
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
