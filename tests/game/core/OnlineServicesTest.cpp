/*
 * Drives the services that reach outside the game: the update check, the store's version, support
 * links, the country lookup, web views and outside pages. The tests stand on one fake server and
 * world: they prepare an answer in backend, faults or services, call the manager, step frames so
 * that the reply can arrive, and read the result. Opened links pile up in services.links in the
 * order of opening, so the tests pick them by index. Managers come from Global or Instance() and
 * keep what earlier lines of a test did to them, so the order of the cases within a test matters.
 */
#include <algorithm>
#include <functional>
#include <set>

#include "backend/Route.h"
#include "base/text/Base64.h"
#include "core/config/BuildSettingsInfo.h"
#include "core/language/LocalizationText.h"
#include "core/services/LeanplumManager.h"
#include "core/services/MarketVersionChecker.h"
#include "core/services/OqupieController.h"
#include "core/services/OutsidePages.h"
#include "core/services/WebViewManager.h"
#include "core/toasts/ToastEffect.h"
#include "core/toasts/ToastMessage.h"
#include "net/ForcingUpdateManager.h"
#include "save/player/SUserData.h"
#include "support/ServerTest.h"
#include "ui/popups/PopupManager.h"

namespace {

using OnlineServicesTest = ServerTest;

/// A machine without a browser.
class NoBrowser : public LinkOpener {
    // False says that nothing opened, which sends the caller down the path where the toast shows
    // the page's address.
    bool Launch(const std::string&, NotOpened) override { return false; }
};

/// Each way in which the options lead out of the game.
void OpenEveryOptionsPage() {
    // Six calls give six links. The options test counts them and then reads its next two links at
    // places 6 and 7, so a page added here moves those numbers as well.
    OutsidePages::OpenSetting("links.policy", "/pp.html");
    OutsidePages::OpenSetting("links.policy", "/ts.html");
    OutsidePages::OpenSetting("links.account_deletion", "?app=quillmara");
    OutsidePages::OpenCommunity();
    OqupieController::OnClickFAQ();
    OqupieController::OnClickCS();
}

// The list is searched from the front and both ends of a range count as inside. With version
// 1.2.3, the range 1.0.0 to 1.2.2 misses, while 1.2.3 to 1.2.3 hits.
TEST_F(OnlineServicesTest, TheFirstRangeThatHoldsThisVersionDecidesAndAnUpdateIsThankedOnce) {
    BuildSettingsInfo::Instance().buildVersion = "1.2.3";
    ForcingUpdateManager& manager = Global::ForcingUpdateMgr();
    // Runs one whole check: it puts the ranges on the server, triggers the manager and returns the
    // state it settles on. What the manager remembers from earlier calls carries over, so these
    // calls can't be reordered.
    const auto stateWith = [&](std::string_view ranges) {
        backend.SetConfig("barred_versions", Json::Parse(ranges));
        // Without this reset, a state left by the case before could pass for the new answer.
        manager.SetForcingUpdateState(ForcingUpdateState::NONE);
        // The return of focus sets off the check, and the two steps give the reply time to come
        // in.
        world.SendFocus(true);
        Step(2);
        return manager.State();
    };
    using enum ForcingUpdateState;
    EXPECT_EQ(stateWith(R"([{"min_ver":"1.0.0","max_ver":"2.0.0"}])"), NONE) << "nothing is asked without a token";

    // The range used above would hold this version during the login too, so it is cleared first.
    backend.SetConfig("barred_versions", Json::Array{});
    ASSERT_EQ(LogIn(), "ok");
    // The second range has a minimum that is no version. It matches nothing and breaks nothing.
    EXPECT_EQ(stateWith(R"([{"min_ver":"1.0.0","max_ver":"1.2.2"}, {"min_ver":"one","max_ver":""}])"), NONE);
    EXPECT_EQ(stateWith(R"([{"min_ver":"1.2.3","max_ver":"1.2.3"}])"), OOPS);
    // The entry with "x" is passed over, then the second range holds 1.2.3 and its "updated" mark
    // gives STORE. The third range would hold it too, but without the mark, so an answer of OOPS
    // here would mean that the search had run past the first match.
    EXPECT_EQ(stateWith(R"([{"min_ver":"x"}, {"updated":1,"min_ver":"1.0.0","max_ver":"1.2.3"},
                            {"min_ver":"1.0.0","max_ver":"2.0.0"}])"),
              STORE);

    // A list that bars nothing gives UPDATED when it follows one that did. The helper has just
    // reset the state to NONE, so the manager must remember the earlier bar somewhere other than
    // in State().
    EXPECT_EQ(stateWith("[]"), UPDATED);
    // Showing the notice uses up the memory of the update, which is why the same empty list gives
    // NONE afterwards.
    manager.CheckForcingUpdate();
    EXPECT_TRUE(PopupManager::Instance().IsShow(E_Resource::PopupSystemNotice));
    EXPECT_EQ(stateWith("[]"), NONE);
}

// As text, "1.10.0" would sort before "1.9.5"; as numbers, 10 is greater than 9 and the installed
// version is old. Spaces around the number are ignored, and "2.0", with two parts instead of
// three, gives None although 2 is greater than 1.
TEST_F(OnlineServicesTest, TheStoresVersionIsComparedAsNumbers) {
    BuildSettingsInfo::Instance().buildVersion = "1.9.5";
    MarketVersionChecker& checker = MarketVersionChecker::Instance();
    using enum MarketVersionChecker::VersionState;
    // The first entry has to spell out std::pair, since the type of the list is deduced from it
    // and the braced entries after it follow.
    for (const auto& [version, expected] :
         {std::pair{"1.10.0", OldVersion}, {" 1.9.5 ", EqualMarketVersion}, {"1.9.4", None}, {"2.0", None}}) {
        // The checker reads the version out of the store page's markup, so the fake answer copies
        // the run of tags that surrounds the number there.
        faults.byPath["/store/apps/details"] =
            Fault::Answer(fmt::format("<p>Current Version</div><span a><div b><span c>{}</span></div>", version));
        Outcome outcome;
        checker.VersionCheck(outcome, outcome.OnSuccess());
        Step();
        EXPECT_EQ(checker.CurrentVersionState(), expected) << version;
        // The callback runs for an older installed version and stays silent for the equal and None
        // cases.
        EXPECT_EQ(outcome.calls, expected == OldVersion ? "ok" : "");
    }
}

// The language is read at the moment of the click: the same login opens portal 3293 under Korean
// and 2915 under Japanese.
TEST_F(OnlineServicesTest, TheSupportLinkFollowsTheDevicesLanguageAndCarriesTheAccount) {
    ASSERT_EQ(LogIn(), "ok");
    services.device.locale = {"ko", "KR"};
    OqupieController::OnClickFAQ();
    services.device.locale = {"ja", "JP"};
    OqupieController::OnClickCS();

    // The account's snapshot travels as Base64 of a JSON text behind "&data=", so the part before
    // it is the plain page address.
    const std::vector<std::string> link = Text::Split(services.links.Opened().at(0), "&data=");
    EXPECT_TRUE(link[0].ends_with("/portal/3293?app=quillmara"));
    const Json snapshot = Json::Parse(AsText(Base64::Decode(link.at(1))));
    EXPECT_EQ(snapshot["brand_key3"], "ko");
    EXPECT_EQ(snapshot["userId"], Uid());
    EXPECT_EQ(snapshot["diamond"], Data().CurUserData()->Diamond);
    EXPECT_EQ(snapshot["system_language"], "Korean");
    std::vector<std::string> keys;
    for (const auto& [key, value] : snapshot.Members()) keys.push_back(key);
    // Comparing vectors checks the order of the fields as well as their names. A field that is
    // added, dropped or moved in the snapshot has to be changed here too.
    EXPECT_EQ(keys, (std::vector<std::string>{"access_key", "brand_key1", "brand_key2", "brand_key3", "userId",
                                              "creature_power", "coin", "Pearl", "diamond", "mission_level", "is_vip",
                                              "platform", "version", "device_id", "device_model", "system_language"}));
    EXPECT_TRUE(services.links.Opened().at(1).ends_with("/portal/2915/request"));
}

// AbleLeanplum turns true once the country is known to be "US" and false again for "kr", so the
// test can see the lookup's effect from outside.
TEST_F(OnlineServicesTest, AFailedCountryLookupKeepsTheSavedCountry) {
    LeanplumManager& manager = Global::LeanplumManager();
    EXPECT_FALSE(manager.AbleLeanplum());
    manager.GetCountry();
    Step();
    EXPECT_TRUE(manager.AbleLeanplum());

    // A failed status with a country, a success without one, an empty text and JSON of the wrong
    // kind: GeoRev turns each down and leaves the saved country alone.
    for (const char* reply : {R"({"status":"fail","countryCode":"ZZ"})", R"({"status":"success"})", "", "[]"}) {
        EXPECT_FALSE(manager.GeoRev(reply));
        EXPECT_EQ(Data().CurUserData()->countryCode, "US");
    }
    EXPECT_TRUE(manager.GeoRev(R"({"status":"success","countryCode":"kr"})"));
    EXPECT_FALSE(manager.AbleLeanplum());
}

// Keeps the last page it was asked to show, so that a test can look at its area and its callback.
// Hide leaves the page as it is, so a callback that goes away was not cleared by this fake.
struct FakeWebView : WebView {
    bool IsSupported() const override { return true; }
    void Show(WebPage shown) override { page = std::move(shown); }
    void Hide() override {}

    WebPage page;
};

TEST_F(OnlineServicesTest, AWebPageShowsOnlyWhereItCanAndFallsSilentWhenItsPopupCloses) {
    Owner listener;
    // The listener lives until the end of the test, so a callback that falls silent earlier does
    // so because of the popup and not because its owner is gone.
    const auto show = [&] {
        return Global::WebViewManager().ShowWebViewWithPopup("https://a.invalid", 611906, {listener, [](auto&) {}},
                                                             false);
    };
    using enum WebViewManager::Result;
    // No web view is installed yet. The call must give up before it opens the popup, or the player
    // would face an empty frame.
    EXPECT_EQ(show(), Unsupported);
    EXPECT_FALSE(PopupManager::Instance().IsShowingPopup());

    Installed<WebView, FakeWebView> view;
    EXPECT_EQ(show(), Shown);
    EXPECT_TRUE(view.page.onMessage);
    EXPECT_GT(view.page.screenArea.max.x - view.page.screenArea.min.x, world.ScreenSize().x / 2);
    PopupManager::Instance().CurrentPopup()->Hide();
    EXPECT_FALSE(view.page.onMessage);

    faults.hasNetwork = false;
    // The lost network is noticed as frames go by, so one has to pass before the next call.
    Step();
    EXPECT_EQ(show(), Offline);
}

// Each link that the options open is sent back to the fake server as a request, which catches a
// page that the game names but the server doesn't have.
TEST_F(OnlineServicesTest, EveryPageOfTheOptionsIsOneThatTheBackendServesUntilASettingNamesAnother) {
    ASSERT_EQ(LogIn(), "ok");
    OpenEveryOptionsPage();
    const std::vector<std::string> opened = services.links.Opened();
    ASSERT_EQ(opened.size(), 6u);
    std::set<std::string> bodies;
    for (const std::string& link : opened) {
        const HttpResponse page = backend.Handle({.method = HttpMethod::Get, .url = link});
        EXPECT_EQ(page.status, HttpStatus::Ok) << link;
        EXPECT_TRUE(page.body.starts_with("<!DOCTYPE html>")) << link;
        bodies.insert(page.body);
    }
    // The set drops equal texts, so six entries mean that no two links led to the same page.
    EXPECT_EQ(bodies.size(), 6u);
    EXPECT_EQ(backend.Handle({.method = HttpMethod::Get, .url = "https://game.quillmara.invalid/pages/x.html"}).status,
              HttpStatus::NotFound);

    // A setting replaces the host while the page's own path stays, as the two links below show.
    services.local->settings.Set("links.policy", "https://policies.example.com");
    services.local->settings.Set("support.host", "https://help.example.com");
    OutsidePages::OpenSetting("links.policy", "/ts.html");
    OqupieController::OnClickCS();
    EXPECT_EQ(services.links.Opened().at(6), "https://policies.example.com/ts.html");
    EXPECT_EQ(services.links.Opened().at(7), "https://help.example.com/portal/2915/request");
}

TEST_F(OnlineServicesTest, WhenNoPageOpensThePlayerIsToldAndTheLogSaysWhy) {
    const Handle<ToastEffect> toast =
        ToastMessage::Instance()->Object().GetComponentInChildren<ToastEffect>(Search::All);
    // Opens a page and says whether the player then sees the plain toast. The 150 steps let an
    // earlier toast run out, since one still on show would be mistaken for an answer to this call.
    const auto isTold = [&](const std::function<void()>& open) {
        Step(150);
        EXPECT_TRUE(toast->IsDone());
        open();
        Step(3);
        return !toast->IsDone() &&
               toast->Object().GetComponentInChildren<LocalizationText>(Search::All)->StringID() == 510870;
    };
    EXPECT_TRUE(isTold(OutsidePages::OpenLiveStream));
    EXPECT_TRUE(std::ranges::any_of(services.log.Lines(), [](const CapturedLog::Line& line) {
        return line.text.find("the setting links.liveStream is empty") != std::string::npos;
    }));
    // With a browser that answers, six opened pages leave the toast alone.
    EXPECT_FALSE(isTold(OpenEveryOptionsPage));

    // Where no browser opens the page, the player is given its address to open elsewhere, without the query that
    // may carry a copy of their data, and for long enough to read it.
    const Installed<LinkOpener, NoBrowser> noBrowser;
    const std::string pages = "https://game.quillmara.invalid/pages";
    // Two lambdas never share a type, so each is wrapped in std::function to let the three pairs
    // form one list. The FAQ address ends at "2915" because its query is cut off.
    for (const auto& [open, address] :
         {std::pair{std::function<void()>([] { OutsidePages::OpenSetting("links.policy", "/pp.html"); }),
                    pages + "/pp.html"},
          std::pair{std::function<void()>(OutsidePages::OpenCommunity), pages + "/community.html"},
          std::pair{std::function<void()>([] { OqupieController::OnClickFAQ(); }),
                    OqupieController::CSURL() + "2915"}}) {
        // The toast with an address stays longer than 150 steps, as the check after opening
        // proves, so the wait between cases has to be longer as well.
        Step(400);
        ASSERT_TRUE(toast->IsDone());
        open();
        Step(150);
        ASSERT_FALSE(toast->IsDone()) << address << ": gone before it could be read";
        const std::string shown = toast->Object().GetComponentInChildren<LocalizationText>(Search::All)->Text();
        EXPECT_EQ(shown, "The page didn't open here: no web browser answered. You can open it yourself at " + address);
    }
    // The store's link, cut at its query, would name no page at all: the plain words.
    Step(400);
    EXPECT_TRUE(isTold(OutsidePages::OpenStore));
}

}  // namespace
