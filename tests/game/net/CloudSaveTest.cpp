/*
 * Checks how the cloud save manager loads, uploads and resolves conflicts against a simulated
 * backend, and how the cloud and data transfer popups act on the outcome. The fixture logs in,
 * pretends that version 3 was the last copy applied, and plants a copy on the server that is
 * equal, newer, older, unreadable or absent. Faults set per request path then refuse, delay or
 * hang single requests, while frames or seconds are played until the callbacks have come. Results
 * are read from the callbacks, the stored version, the requests sent and the popups on screen. The
 * planted copy and the applied version together decide whether there is a conflict, so tests plant
 * anew before each load that depends on it.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "base/LogSubscription.h"
#include "core/PlayerPrefsManager.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/TextInput.h"
#include "net/cloud/CloudDataManager.h"
#include "save/containers/MPCloudDataContainer.h"
#include "support/BackendRecords.h"
#include "support/ServerTest.h"
#include "ui/cloud/PopupCloud.h"
#include "ui/cloud/PopupDataTransfer.h"
#include "ui/hud/UITopBars.h"
#include "ui/popups/PopupManager.h"

namespace {

using LoadType = CloudDataManager::ServerDataLoadType;

// Planted copies are measured against this pair: Newer is one above it in both version and time,
// Older one below in both.
constexpr std::int64_t AppliedTime = 638'000'000'000'000'000;
constexpr int AppliedVersion = 3;

/// What sits on the server before the load.
enum class Planted { Own, Newer, Older, Corrupt, Missing };

/// A logged-in player whose device last wrote version 3 of its cloud copy.
class CloudSaveTest : public ServerTest {
protected:
    // Logs in first, because the copies are stored under the uid that the login gives.
    CloudSaveTest() {
        EXPECT_EQ(LogIn(), "ok");
        StartOffline();
    }

    /// Starts the manager anew with the fixture's applied copy, without the start's load.
    void StartOffline() {
        // Written before Initialize, so that the manager starts from these values as its applied
        // copy.
        PlayerPrefsManager::SetInt(PlayerPrefsManager::CLOUD_DATA_VERSION, AppliedVersion);
        PlayerPrefsManager::SetString(PlayerPrefsManager::CLOUD_DATA_SAVE_UTC_TIME, std::to_string(AppliedTime));
        // Without a network the start cannot load from the server, which would disturb what a test
        // plants. The frame after each change lets the game notice it.
        faults.hasNetwork = false;
        Step();
        Cloud().Initialize();
        faults.hasNetwork = true;
        Step();
    }

    static CloudDataManager& Cloud() { return Global::CloudDataMgr(); }
    static PopupManager& Popups() { return PopupManager::Instance(); }

    // Captures the player's present data, so that copies differ in their version, time and support
    // flag and not in their contents.
    std::string CopyWith(int version, std::int64_t saveTime, bool isCSData = false) {
        const auto copy = MPCloudDataContainer::Capture(Data());
        copy->DataInfo->Version = version;
        copy->DataInfo->SaveUTCTime = saveTime;
        copy->DataInfo->IsCSData = isCSData;
        return copy->ToBase64();
    }

    void PlantContent(const std::string& content) {
        // Replaces the row the player already has, so a test can plant as often as it likes. The
        // date is a fixed filler.
        backend.Db().Execute("REPLACE INTO saves VALUES (?, ?, ?)", {Uid(), "2025-01-15", content});
    }

    // With version 3 applied, Own stores 3, Newer 4 and Older 2. Corrupt keeps a row whose content
    // cannot be read, while Missing removes the row; the manager has to tell these two apart.
    void Plant(Planted planted) {
        switch (planted) {
            case Planted::Own: PlantContent(CopyWith(AppliedVersion, AppliedTime)); break;
            case Planted::Newer: PlantContent(CopyWith(AppliedVersion + 1, AppliedTime + 1)); break;
            case Planted::Older: PlantContent(CopyWith(AppliedVersion - 1, AppliedTime - 1)); break;
            case Planted::Corrupt: PlantContent("bm90IGEgc2F2ZQ=="); break;
            case Planted::Missing: backend.Db().Execute("DELETE FROM saves WHERE uid = ?", {Uid()}); break;
        }
    }

    /// The version stored on the server; 0 without a readable copy.
    int StoredVersion() { return BackendRecords(backend.Db()).CloudCopyVersion(Uid()); }

    /// A load from the server, played until it has ended: "true", or "false" and the error.
    std::string Load(LoadType type = LoadType::INITIALIZE) {
        // Both the owner of the callback and the place where its text arrives, which Await then
        // plays for.
        Outcome load;
        Cloud().ServerDataLoad(
            type, {load, [&](bool ok, ServerError error) { load.calls = ok ? "true" : "false " + EnumName(error); }},
            true);
        return Await(load);
    }

    /// Plays until the game sees the network, for at most 600 frames.
    void AwaitNetwork() {
        for (int frame = 0; !Net().IsNetworkOn() && frame < 600; ++frame) Step();
    }

    // Presses the first active button of that name. The search also finds inactive ones, which a
    // popup keeps in its hidden panels, so each is checked before the click. A failed check ends
    // this helper but not the test that called it.
    void Click(E_Resource popup, std::string_view button) {
        const auto shown = Popups().Get(popup);
        ASSERT_TRUE(Popups().IsShow(popup)) << EnumName(popup);
        for (const Handle<Button>& found : shown->Object().GetComponentsInChildren<Button>(Search::All)) {
            if (found->Object().Name() == button && found->Object().IsActive()) {
                found->Click();
                // Gives the popups time to close and open before the next check.
                Step(3);
                return;
            }
        }
        FAIL() << "no active " << button;
    }

    // Owner for callbacks that write into a string shared by several calls, where an Outcome for
    // each would lose their order.
    Owner owner;
};

TEST_F(CloudSaveTest, EachLoadTypeAgainstEachPlantedCopy) {
    struct Case {
        Planted planted;
        std::string load;     // the load callback: result and code
        std::string forSave;  // the upload callback of a save that loads first
        int storedAfterSave;  // what the server holds after that save
        bool conflict;        // after the save
        std::string signIn;   // the cloud button's callbacks, and the code it leaves
    };
    // From version 3 a save that goes through stores 4. For Newer the stored 4 is the planted copy
    // left alone, which the failed upload callback and the conflict tell apart. Older stays at 2
    // for the same reason, and an unreadable copy counts as 0 and is not overwritten.
    const Case cases[] = {
        {Planted::Missing, "false HAS_NO_USER_DATA", "true", AppliedVersion + 1, false, "fail HAS_NO_USER_DATA"},
        {Planted::Own, "true", "true", AppliedVersion + 1, false, "success"},
        {Planted::Newer, "true", "false", AppliedVersion + 1, true, "success"},
        {Planted::Older, "true", "false", AppliedVersion - 1, true, "success"},
        {Planted::Corrupt, "false UNKNOWN", "false", 0, false, "fail UNKNOWN"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.planted));
        for (const LoadType type : {LoadType::INITIALIZE, LoadType::DATA_TRANSFER}) {
            Plant(expected.planted);
            EXPECT_EQ(Load(type), expected.load);
            // The type must go back to NONE after a failure as well as after a success, or the
            // manager would still seem to be loading.
            EXPECT_EQ(Cloud().CurrentLoadType(), LoadType::NONE);
        }

        Plant(expected.planted);
        Outcome signIn;
        Cloud().ServerDataLoad_OnSaveButtonClicked(
            {signIn, [&] { signIn.calls = "success"; }},
            {signIn, [&] { signIn.calls = "fail " + EnumName(Cloud().LastLoadError()); }}, "test");
        EXPECT_EQ(Await(signIn), expected.signIn);

        // Planted again so that the save meets the same server state as the loads did.
        Plant(expected.planted);
        Outcome forSave;
        Cloud().ServerDataLoad_ForDataSave({forSave, [&](bool ok) { forSave.calls = ok ? "true" : "false"; }});
        EXPECT_EQ(Await(forSave), expected.forSave);
        EXPECT_EQ(StoredVersion(), expected.storedAfterSave);
        EXPECT_EQ(Cloud().IsCloudVersionConflict(false), expected.conflict);

        // A successful save leaves version 4 applied, and a refused one leaves a conflict. Without
        // a fresh start the next case's Own copy, version 3, would look old.
        StartOffline();
    }
}

TEST_F(CloudSaveTest, NoCopyOnTheServerIsLoggedAsNewsAndAnUnreadableOneAsAnError) {
    std::vector<LogLevel> levels;
    const Log::Subscription subscription([&](LogLevel level, std::string_view line) {
        // Keeps the level of the matching lines only. The exact list at the end also shows that
        // each failed load is logged once.
        if (line.find("OnServerDataLoadFailed") != std::string_view::npos) levels.push_back(level);
    });
    Plant(Planted::Missing);
    EXPECT_EQ(Load(), "false HAS_NO_USER_DATA");
    Plant(Planted::Corrupt);
    EXPECT_EQ(Load(), "false UNKNOWN");
    EXPECT_THAT(levels, testing::ElementsAre(LogLevel::Info, LogLevel::Error));
}

TEST_F(CloudSaveTest, AnUnreadableCopyIsReportedUnderItsOwnName) {
    // Takes the message from the reader itself, so the check below does not depend on its wording.
    std::string reason;
    try {
        MPCloudDataContainer::FromBase64("bm90IGEgc2F2ZQ==");
    } catch (const std::exception& error) {
        reason = error.what();
    }
    // An empty reason would mean that the text was read without an error, leaving nothing to look
    // for in the report.
    ASSERT_FALSE(reason.empty());

    Plant(Planted::Corrupt);
    ASSERT_EQ(Load(), "false UNKNOWN");
    const std::vector<Json> events = services.local->crashReporter.Events();
    const auto report = std::ranges::find(events, "LOAD_USERDATA_FROM_GAMESERVER_PARSE_FAILED",
                                          [](const Json& event) { return event["parameters"]["message"].AsString(); });
    ASSERT_NE(report, events.end());
    EXPECT_EQ((*report)["name"].AsString(), "error");
    // The reason has to stand on a line of its own, right after the line that ends in the brackets
    // of a call.
    EXPECT_TRUE(Text::Contains((*report)["parameters"]["stackTrace"].AsString(), "()\n" + reason + "\n"));
}

TEST_F(CloudSaveTest, AFailedUploadRestoresTheHeldCopyAndLeavesNoConflict) {
    // Loads first, so that the manager holds a server copy it can go back to.
    Plant(Planted::Own);
    ASSERT_EQ(Load(), "true");

    // Set without a number of times, so it holds for the whole test.
    faults.byPath["/v1/save"] = Fault::Refuse();
    Outcome saved;
    Cloud().ServerDataSave({saved, [&](bool ok) { saved.calls = ok ? "true" : "false"; }}, false);
    EXPECT_EQ(Await(saved), "false");
    EXPECT_FALSE(Cloud().IsCloudSaved());
    // The server never took the upload. Both versions must be back at 3, since a device that
    // counted itself at 4 would see a conflict with its own copy, and automatic uploads must stay
    // possible.
    EXPECT_FALSE(Cloud().IsCloudVersionConflict(false));
    EXPECT_TRUE(Cloud().AbleAutoUploadCloudData());
    EXPECT_EQ(Cloud().AppliedCloudVersion(), AppliedVersion);
    EXPECT_EQ(Cloud().GetCloudDataVersion(), AppliedVersion);
}

TEST_F(CloudSaveTest, OverlappingUploadsEachAnswerTheirOwnCaller) {
    // Delays the first upload only; the second goes out undisturbed and overtakes it.
    faults.byPath["/v1/save"] = Fault::Delay(2).Times(1);
    std::string calls;
    Cloud().ServerDataSave({owner, [&](bool ok) { calls += ok ? "first " : "first-failed "; }}, false);
    services.clock.Advance(TimeSpan::FromSeconds(1));
    Cloud().ServerDataSave({owner, [&](bool ok) { calls += ok ? "second " : "second-failed "; }}, false);
    Play(5);
    // The second left last but arrived first; each caller hears of its own upload once.
    EXPECT_EQ(calls, "second first ");
    // Two uploads raise the version by one, from 3 to 4, because the first was still unanswered
    // when the second was made. The late answer must not change that, and the stored preference
    // has to agree.
    EXPECT_EQ(Cloud().AppliedCloudVersion(), AppliedVersion + 1);
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::CLOUD_DATA_VERSION), AppliedVersion + 1);
}

TEST_F(CloudSaveTest, TheAutoSaveTimerGoesOnAfterARefusedAttempt) {
    // An automatic save loads before it uploads. It finds a newer copy here and must stop after
    // the load, so the number of load requests shows how often the timer fired.
    Plant(Planted::Newer);
    requests.clear();
    Play(CloudDataManager::CLOUD_TIMER_SEC + 5);
    EXPECT_EQ(RequestsTo("/v1/load").size(), 1u);
    EXPECT_TRUE(RequestsTo("/v1/save").empty()) << "another device's copy was overwritten";

    // This attempt gets no answer. The extra 70 seconds leave time for it to be given up, so that
    // the next period can show whether the timer went on.
    faults.byPath["/v1/load"] = Fault::Hang().Times(1);
    Play(CloudDataManager::CLOUD_TIMER_SEC + 70);
    EXPECT_EQ(RequestsTo("/v1/load").size(), 2u);
    Play(CloudDataManager::CLOUD_TIMER_SEC);
    EXPECT_EQ(RequestsTo("/v1/load").size(), 3u) << "the timer stopped after a failed attempt";

    // While saving is switched off a whole period passes without a request; once it is on again,
    // one more period brings the fourth load.
    Cloud().SetSaveDisableTemporary(true);
    Play(CloudDataManager::CLOUD_TIMER_SEC + 5);
    EXPECT_EQ(RequestsTo("/v1/load").size(), 3u);
    Cloud().SetSaveDisableTemporary(false);
    Play(CloudDataManager::CLOUD_TIMER_SEC + 5);
    EXPECT_EQ(RequestsTo("/v1/load").size(), 4u);
}

TEST_F(CloudSaveTest, ASecondLoadIsRefusedAndItsCallersHearOfIt) {
    // Keeps the first load under way while the other two are tried.
    faults.byPath["/v1/load"] = Fault::Delay(3).Times(1);
    std::string calls;
    Cloud().ServerDataLoad(LoadType::INITIALIZE, {owner, [&](bool ok, ServerError) { calls += ok ? "first " : "?"; }},
                           true);
    // Planted after the load was asked for, and still found by it because that request is delayed.
    Plant(Planted::Own);
    Cloud().ServerDataLoad_ForDataSave({owner, [&](bool ok) { calls += ok ? "save " : "save-refused "; }});
    Cloud().ServerDataLoad_OnSaveButtonClicked({owner, [&] { calls += "button "; }},
                                               {owner, [&] { calls += "button-refused "; }}, "test");
    // No frame has been played since the calls, so the refusals come at once and not with the
    // first load's answer.
    EXPECT_EQ(calls, "save-refused button-refused ");
    Play(5);
    EXPECT_EQ(calls, "save-refused button-refused first ");
}

// Both loads come from the same button and so through the same pair of callbacks. The second must
// be turned away through its own failure callback without replacing those of the first.
TEST_F(CloudSaveTest, ASecondCloudButtonLoadLeavesTheRunningOneItsCallbacks) {
    faults.byPath["/v1/load"] = Fault::Delay(3).Times(1);
    Plant(Planted::Own);
    std::string calls;
    Cloud().ServerDataLoad_OnSaveButtonClicked({owner, [&] { calls += "first "; }},
                                               {owner, [&] { calls += "first-failed "; }}, "test");
    Cloud().ServerDataLoad_OnSaveButtonClicked({owner, [&] { calls += "second "; }},
                                               {owner, [&] { calls += "second-refused "; }}, "test");
    EXPECT_EQ(calls, "second-refused ");
    Play(5);
    EXPECT_EQ(calls, "second-refused first ");
}

TEST_F(CloudSaveTest, PurchasesOnlySaveLocallyWhileTheCloudCopyIsUndecided) {
    Plant(Planted::Newer);
    ASSERT_EQ(Load(), "true");
    ASSERT_TRUE(Cloud().IsCloudVersionConflict(false));

    // Cleared once for the whole test, so the single save request at the end also proves that
    // neither earlier purchase sent one.
    requests.clear();
    Cloud().ServerDataSaveAfterPurchase();
    Play(2);
    EXPECT_TRUE(RequestsTo("/v1/save").empty());

    // Loading a copy that matches the applied version ends the conflict, which leaves the awaited
    // transfer choice as the only thing that holds the upload back.
    Plant(Planted::Own);
    ASSERT_EQ(Load(), "true");
    Cloud().SetTransferAwaitingChoice(true);
    Cloud().ServerDataSaveAfterPurchase();
    Play(2);
    EXPECT_TRUE(RequestsTo("/v1/save").empty());

    Cloud().SetTransferAwaitingChoice(false);
    Cloud().ServerDataSaveAfterPurchase();
    Play(2);
    EXPECT_EQ(RequestsTo("/v1/save").size(), 1u);
    EXPECT_EQ(StoredVersion(), AppliedVersion + 1);
}

TEST_F(CloudSaveTest, KeepingTheLocalStateUploadsItAndEndsTheConflict) {
    Plant(Planted::Newer);
    ASSERT_EQ(Load(), "true");

    Popups().Show<PopupCloud_4>(E_Resource::PopupCloud_4)->SetData(Cloud().GetCloudPopupShowData(), false);
    Step(3);
    // Three popups must agree before anything is sent: the choice, then the warning, then the
    // confirmation.
    Click(E_Resource::PopupCloud_4, "buttonUseLocal");
    Click(E_Resource::PopupCloud_5, "buttonUpload");
    Click(E_Resource::PopupCloud_2, "buttonContinue");
    Play(3);
    EXPECT_TRUE(Popups().IsShow(E_Resource::PopupCloud_3));
    EXPECT_FALSE(Popups().IsShow(E_Resource::PopupCloud_Loading));
    // The replaced copy was version 4 and the upload from 3 is 4 too, so the end of the conflict
    // is what shows that the local state won.
    EXPECT_EQ(StoredVersion(), AppliedVersion + 1);
    EXPECT_FALSE(Cloud().IsCloudVersionConflict(false));
}

TEST_F(CloudSaveTest, TheChoiceOffersTheCloudCopyOnlyThroughAConfirmation) {
    Plant(Planted::Newer);
    ASSERT_EQ(Load(), "true");

    // Forced: the local side does nothing at all.
    Popups().Show<PopupCloud_4>(E_Resource::PopupCloud_4)->SetData(Cloud().GetCloudPopupShowData(), true);
    Step(3);
    Click(E_Resource::PopupCloud_4, "buttonUseLocal");
    // The click is ignored and the choice stays open, so a forced player can go on only with the
    // cloud copy.
    EXPECT_TRUE(Popups().IsShow(E_Resource::PopupCloud_4));
    EXPECT_FALSE(Popups().IsShow(E_Resource::PopupCloud_5));

    Click(E_Resource::PopupCloud_4, "buttonUseCloud");
    EXPECT_TRUE(Popups().IsShow(E_Resource::PopupCloud_2));
    // The same popup serves uploads and downloads; the active panel tells which of them it asks
    // about.
    EXPECT_TRUE(Popups().Get(E_Resource::PopupCloud_2)->Object().FindDescendant("CLOUD_UPDATE")->IsActive());
    Click(E_Resource::PopupCloud_2, "buttonCancel");
    EXPECT_FALSE(Popups().IsShow(E_Resource::PopupCloud_2));
    // Cancelling changes nothing on the server, which still holds the planted version 4.
    EXPECT_EQ(StoredVersion(), AppliedVersion + 1);
}

TEST_F(CloudSaveTest, ASupportCopyIsShownOnItsOwnPopupWithoutAWayOut) {
    // Only the support flag is set. Version and time keep their defaults, which the labels must
    // show as dashes and not as zeros.
    CloudPopupShowData data;
    data.IsCSData = true;
    Popups().Show<PopupCloud_4>(E_Resource::PopupCloud_4)->SetData(data, false);
    Step(3);
    // Filling the ordinary choice with a support copy closes it and brings up the other popup in
    // its place.
    EXPECT_FALSE(Popups().IsShow(E_Resource::PopupCloud_4));
    ASSERT_TRUE(Popups().IsShow(E_Resource::PopupCloud_6));
    const auto support = Popups().Get(E_Resource::PopupCloud_6);
    // The device's back button must not close it either.
    EXPECT_FALSE(support->IsApplyAndroidBackButton());
    EXPECT_EQ(support->Object().FindDescendant("textVersion")->GetComponent<Label>()->Text(), "Version: -");
    EXPECT_EQ(support->Object().FindDescendant("textSaveTime")->GetComponent<Label>()->Text(), "Saved: -");
}

TEST_F(CloudSaveTest, TheCloudButtonOffersAnUploadOnlyWhenTheServerHoldsNoCopy) {
    struct Case {
        std::function<void()> prepare;
        E_Resource shown;
    };
    // Only a certain absence leads to the offer. After an unreadable copy or a failed request the
    // server may still hold something worth keeping, so those two end in a plain notice.
    const Case cases[] = {
        {[&] { Plant(Planted::Missing); }, E_Resource::PopupCloud_2},
        {[&] { Plant(Planted::Corrupt); }, E_Resource::PopupCloud_3},
        {[&] { faults.byPath["/v1/load"] = Fault::Refuse().Times(1); }, E_Resource::PopupCloud_3},
    };
    AwaitNetwork();
    auto& bars = Template::Get("MainTopBars").Instantiate<MainUITopBars>(SceneObject::Create());
    ASSERT_EQ(bars.CloudState(), MainUITopBars::CLOUD_STATE::NO_USE_CLOUD);
    for (const Case& expected : cases) {
        expected.prepare();
        bars.OnClickBtnDataSave();
        EXPECT_TRUE(Popups().IsShow(E_Resource::PopupCloud_Loading));
        Play(60);
        EXPECT_FALSE(Popups().IsShow(E_Resource::PopupCloud_Loading));
        EXPECT_TRUE(Popups().IsShow(expected.shown)) << EnumName(expected.shown);
        if (expected.shown == E_Resource::PopupCloud_2) {
            EXPECT_TRUE(Popups().Get(E_Resource::PopupCloud_2)->Object().FindDescendant("CLOUD_UPLOAD")->IsActive());
        }
        // Clears the screen, so that the next case cannot pass on a popup left over from this one.
        Popups().HideAll();
        Step(3);
    }
    // Nothing was uploaded in the three cases: an upload would have stored a readable version
    // above 0, while the unreadable copy planted last counts as 0.
    EXPECT_EQ(StoredVersion(), 0);

    // With its own copy there, the step that leads to the save is noted, and not as an error: nothing went wrong.
    Plant(Planted::Own);
    bars.OnClickBtnDataSave();
    Play(60);
    EXPECT_TRUE(Popups().IsShow(E_Resource::PopupCloud_2));
    const auto& lines = services.log.Lines();
    const auto noted = std::ranges::find_if(lines, [](const CapturedLog::Line& line) {
        return line.text.find("OnDataSaveUseCallback") != std::string::npos;
    });
    ASSERT_NE(noted, lines.end());
    EXPECT_EQ(noted->level, LogLevel::Info);
}

// Adds helpers that open the transfer popup on a given view and read its labels.
class DataTransferCloudSaveTest : public CloudSaveTest {
protected:
    Handle<PopupDataTransfer> Open(PopupDataTransfer::ViewType view) {
        const auto popup = Popups().Show<PopupDataTransfer>(E_Resource::PopupDataTransfer);
        popup->SetView(view);
        // Time for the requests that a view sends on opening, so that callers find its labels
        // filled.
        Play(2);
        return popup;
    }
    static std::string TextOf(const Handle<PopupDataTransfer>& popup, std::string_view part) {
        return popup->Object().FindDescendant(part)->GetComponent<Label>()->Text();
    }
};

TEST_F(DataTransferCloudSaveTest, TheOldDeviceUploadsOnceAndShowsItsKeyUntilItRunsOut) {
    AwaitNetwork();
    // Opening this view uploads the current state and then asks for a key, so the key leads to a
    // fresh copy of version 4.
    auto popup = Open(PopupDataTransfer::ViewType::DATA_MIGRATION);
    const std::string key = TextOf(popup, "text_dataMigration_key");
    EXPECT_FALSE(key.empty());
    EXPECT_THAT(TextOf(popup, "text_dataMigration_remainTime"), testing::MatchesRegex("[0-5][0-9]:[0-5][0-9]"));
    EXPECT_EQ(StoredVersion(), AppliedVersion + 1);

    // Leaves the view and comes back. The key must be kept: there is still one upload and one key
    // request in all.
    popup->SetView(PopupDataTransfer::ViewType::MAIN);
    popup = Open(PopupDataTransfer::ViewType::DATA_MIGRATION);
    EXPECT_EQ(TextOf(popup, "text_dataMigration_key"), key);
    EXPECT_EQ(RequestsTo("/v1/save").size(), 1u);
    EXPECT_EQ(RequestsTo("/v1/auth/key").size(), 1u);

    // The remaining time is shown as minutes and seconds, 59:59 at most, so 3600 seconds outlast
    // any key. The popup then clears it and returns to its main panel.
    Play(3600);
    EXPECT_EQ(TextOf(popup, "text_dataMigration_key"), "");
    EXPECT_TRUE(popup->Object().FindDescendant("panel_main")->IsActive());
}

TEST_F(DataTransferCloudSaveTest, ATypedKeyLeadsToTheChoiceOrToTheRightFailure) {
    AwaitNetwork();
    const int uid = Uid();
    /// Types the key, and answers with the popup that comes up once the transfer popup is out of the way.
    const auto submit = [&](const std::string& typed) {
        const auto popup = Open(PopupDataTransfer::ViewType::GET_DATA);
        popup->Object().FindDescendant("input_getData")->GetComponent<TextInput>()->SetText(typed);
        popup->Object().FindDescendant("btn_getData")->GetComponent<Button>()->Click();
        Play(3);
        // The transfer popup has to go first, or it would be the one reported as showing.
        popup->Hide();
        Play(1);
        const auto shown = Popups().GetShowingPopup();
        const std::string name = shown ? EnumName(shown->Resource()) : "none";
        // Repeated because popups that were waiting may come up once the shown ones are hidden.
        // Each submission must start from an empty screen.
        while (Popups().IsShowingPopup()) {
            Popups().HideAll();
            Step();
        }
        return name;
    };
    // An empty key is ignored: no popup comes up, not even an error.
    EXPECT_EQ(submit(""), "none");
    EXPECT_EQ(submit("WRONGKEY"), "PopupDataTransferError");
    EXPECT_EQ(Uid(), uid);
    // The same wrong key, but now the server cannot be asked. The player must hear of the
    // connection and not that the key is wrong.
    faults.byPath["/v1/auth/check"] = Fault::Refuse().Times(1);
    EXPECT_EQ(submit("WRONGKEY"), "PopupDataTransferOffline");

    const std::string key = TextOf(Open(PopupDataTransfer::ViewType::DATA_MIGRATION), "text_dataMigration_key");
    Popups().HideAll();
    Step();
    // Planted after the key was made, because opening that view uploads a copy of its own and
    // would overwrite this one.
    Plant(Planted::Newer);
    EXPECT_EQ(submit(key), "PopupCloud_4");
    // The valid key stops at the choice and applies nothing yet. While this flag is set, purchases
    // do not upload either.
    EXPECT_TRUE(Cloud().IsTransferAwaitingChoice());
    EXPECT_EQ(Uid(), uid);
}

}  // namespace
