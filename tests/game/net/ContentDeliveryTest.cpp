/*
 * Plays the whole game against a content server whose answers the tests choose, to check how
 * content that is not shipped is fetched, checked, cached and used. The fixture adds a bundle with
 * one skin to the shipped catalogue and serves both through answers set by path. A test then
 * alters the catalogue or an answer, runs an update for a player who owns the object, and judges
 * it by the callbacks, the reported steps, the cache folder and whether the skin is found. Edits
 * to `offered` reach the game only after Publish(), which serves a snapshot of it.
 */
#include <gmock/gmock.h>

#include "base/codec/Codec.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "engine/drawing/Bitmap.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/scene/World.h"
#include "net/content/AddressableManager.h"
#include "save/DataManager.h"
#include "save/objects/MPCampObject.h"
#include "support/FailingFileSystem.h"
#include "support/PlayTest.h"
#include "support/SentEvents.h"
#include "ui/hud/FeatureButtons.h"

namespace {

constexpr char CataloguePath[] = "/content/catalogue.json";
constexpr char BundlePath[] = "/content/events/seven.zip";
/// A keepsake of event 107, which no table describes.
constexpr int Keepsake = 310799901;

/// The whole game, with a content server that offers a skin which is not shipped.
class ContentDeliveryTest : public PlayTest {
protected:
    // The lobby is reached before anything is served, so the game has started without the offer,
    // and a test needs an update or a relaunch to see it.
    ContentDeliveryTest() {
        Drive("lobby");
        offered = Catalogue::Parse(Files::ReadText(Folders().content / "bundles" / Catalogue::FileName));
        const std::vector<Catalogue::Asset> assets{
            {"Keepsake107_2", AssetType::Template,
             ToBytes(R"(<Template name="Keepsake107_2"><DefaultObjectSkin sprite="Keepsake107Art"/></Template>)")},
            {"Keepsake107Art", AssetType::Sprite, ToBytes(Bitmap({30, 50}).ToPng())}};
        // Pack() gives the zip's bytes and also enters the bundle as the last one in `offered`, so
        // it must come before Publish(). The name has a backslash, yet the game asks for it under
        // BundlePath, with a slash.
        bundle = ToText(offered.Pack(R"(events\seven.zip)", "Event7_Objects", assets));
        Publish();
        Serve(BundlePath, Fault::Answer(bundle));
    }

    static const AppFolders& Folders() { return Ambient<AppFolders>::Get(); }
    static AddressableManager& Content() { return Global::AddressableManager(); }
    // Each call makes a new object with a new manager. A test about what one manager remembers
    // must keep the reference, as the event art test does.
    static ModuleBindedAssetManager& Assets() { return SceneObject::Create().AddComponent<ModuleBindedAssetManager>(); }
    // Looks for the template `Keepsake107_2`. A skin that is not found still comes back as an
    // object, so IsMissing() is what tells. Asking is not without effect: on a damaged cache it
    // starts a new download.
    static bool HasKeepsakeSkin() { return !Assets().GetObjectSkin("Keepsake107", 2, false)->IsMissing(); }

    void Serve(const std::string& path, Fault answer) { Game().Faults().byPath[path] = std::move(answer); }
    void Publish() { Serve(CataloguePath, Fault::Answer(offered.ToJson())); }

    /// Runs an update for a player who owns one more object, and gives the callbacks that came, without repeats. The
    /// steps that it reported are left in `lastSteps`.
    std::vector<std::string> UpdateOwning(int objectID) {
        const auto object = std::make_shared<SCampObjectData>();
        object->ObjectID = objectID;
        Global::DataMgr().CampObjectData()->Add(object);

        // The events of earlier updates stay in the list, so their number is taken now and that
        // many are cut off the front afterwards.
        const std::size_t reported = LoadingSteps().size();
        const Owner listener;
        std::vector<std::string> calls;
        // Progress comes a varying number of times, so a run of one name counts once: `data %`,
        // `data %`, `art` becomes `data %`, `art`. `complete` is kept every time, so that a second
        // one would show. The lambdas hold `calls` by reference and must not run after the return.
        const auto note = [&](const std::string& name) {
            return [&calls, name](auto...) {
                if (calls.empty() || calls.back() != name || name == "complete") calls.push_back(name);
            };
        };
        Content().DownloadResources({listener, note("data")}, {listener, note("art")}, {listener, note("data %")},
                                    {listener, note("art %")}, {listener, note("complete")});
        // The limit has to outlast a bundle request that never gets an answer, which one test
        // serves.
        EXPECT_TRUE(Game().WaitUntil([&] { return !calls.empty() && calls.back() == "complete"; }, 70));
        // A surplus callback would come in these steps and still be noted.
        Game().Step(3);
        // Taken away again so that the next update starts from the same possessions and depends
        // only on the object it is given.
        Global::DataMgr().CampObjectData()->Remove(object);
        lastSteps = LoadingSteps();
        lastSteps.erase(lastSteps.begin(), lastSteps.begin() + static_cast<std::ptrdiff_t>(reported));
        return calls;
    }

    /// The steps of content updates that were reported, in order.
    std::vector<std::string> LoadingSteps() {
        std::vector<std::string> steps;
        for (const Json& parameters :
             ParametersOf(Game().App().Services().Local().analytics.Events(), "loading_app_event")) {
            steps.push_back(parameters["Loading_Type"].AsString());
        }
        return steps;
    }

    // The catalogue as a test edits it. Its last bundle is the keepsake's until a test packs
    // another.
    Catalogue offered;
    // The intact zip. Tests cut or alter copies of it and compare sizes with it.
    std::string bundle;
    std::vector<std::string> lastSteps;
};

TEST_F(ContentDeliveryTest, ASkinIsDownloadedForItsOwnerAndThenWorksOffline) {
    EXPECT_FALSE(HasKeepsakeSkin());
    EXPECT_THAT(UpdateOwning(Keepsake), testing::ElementsAre("data", "data %", "art", "art %", "complete"));
    EXPECT_FALSE(Content().HasDownloadTarget() || Content().IsDownloadIncomplete());

    // With no network after the relaunch, the skin can come only from the cache. The update then
    // reports neither `data` nor `art`, but still completes.
    Drive("network off\nrelaunch\nlobby");
    EXPECT_THAT(UpdateOwning(Keepsake), testing::ElementsAre("data %", "complete"));
    EXPECT_EQ(Assets().GetObjectSkin("Keepsake107", 2, false)->GetSprite().Size(), Vec2(30, 50));
}

TEST_F(ContentDeliveryTest, ADownloadThatIsNotTheCataloguesIsNeverUsed) {
    std::string altered = bundle;
    // One flipped bit keeps the length, so only a check of the contents can tell this bundle from
    // the right one.
    altered[altered.size() / 2] ^= 1;
    // Half the bundle, the altered one, an empty answer, the right bytes under status 500, and no
    // answer at all.
    for (const Fault& fault : {Fault::Answer(bundle.substr(0, bundle.size() / 2)), Fault::Answer(altered),
                               Fault::Answer(""), Fault::Answer(bundle, 500), Fault::Hang()}) {
        Serve(BundlePath, fault);
        UpdateOwning(Keepsake);
        EXPECT_TRUE(Content().HasDownloadTarget() && Content().IsDownloadIncomplete());
        EXPECT_THAT(lastSteps, testing::Not(testing::Contains("ResourcesDownload_Complete")));
        EXPECT_THAT(lastSteps, testing::Contains("ResourcesDownload_End"));
        // The size still to be fetched is that of the whole bundle: no part of a failed download
        // is counted as present.
        EXPECT_EQ(Content().GetDownloadSize({"Event7_Objects"}), std::ssize(bundle));
        EXPECT_THAT(Files::ListTree(Folders().cache / "content/bundles"), testing::IsEmpty());
    }
}

TEST_F(ContentDeliveryTest, ACatalogueWithANameThatLeavesTheCacheIsRefused) {
    const Catalogue sound = offered;
    for (const char* name : {"../seven.zip", R"(a\..\..\seven.zip)", "/tmp/seven.zip", ""}) {
        offered = sound;
        // Assets refer to their bundle by name, so they are renamed with it. Otherwise the refusal
        // could be due to an asset whose bundle is not listed. This has to run before the bundle
        // itself is renamed, because the old name is what it compares with.
        for (AssetLocation& asset : offered.assets) {
            if (asset.bundle == offered.bundles.back().name) asset.bundle = name;
        }
        offered.bundles.back().name = name;
        EXPECT_THROW(Catalogue::Parse(offered.ToJson()), std::runtime_error) << name;
    }
    offered = sound;
    // The hash is the file's name in the cache. From `content/bundles`, `../../` would lead to the
    // cache folder itself. This catalogue is published instead of parsed here, so the game's own
    // update has to turn it down.
    offered.bundles.back().hash.replace(0, 6, "../../");
    Publish();
    UpdateOwning(Keepsake);
    EXPECT_FALSE(HasKeepsakeSkin());
    EXPECT_THAT(Files::ListTree(Folders().cache / "content"), testing::IsEmpty());
}

TEST_F(ContentDeliveryTest, ADamagedCacheIsReplaced) {
    UpdateOwning(Keepsake);
    // As many bytes as the real bundle has, so the size does not give the damage away.
    Files::WriteText(Folders().cache / "content/bundles" / offered.bundles.back().hash,
                     std::string(bundle.size(), 'x'));
    EXPECT_FALSE(HasKeepsakeSkin());
    // That showed the damage, so this fetches the bundle again in the background.
    EXPECT_FALSE(HasKeepsakeSkin());
    Game().Step(2);
    EXPECT_TRUE(HasKeepsakeSkin());

    // Now every cached file is spoilt, not just the bundle, with text that is neither whole JSON
    // nor a zip. The update must recover and still complete exactly once.
    for (const FileInfo& file : Files::ListTree(Folders().cache / "content")) Files::WriteText(file.path, "{");
    EXPECT_THAT(UpdateOwning(Keepsake), testing::Contains("complete").Times(1));
    EXPECT_FALSE(Content().NeedResourceDownload("Keepsake107_2"));
}

TEST_F(ContentDeliveryTest, AnUpdateWithNothingNewReportsEachStep) {
    UpdateOwning(Keepsake);
    // The callbacks are the same as for a real download, so a caller cannot tell from them that
    // nothing was fetched. Only the step `ResourcesDownload_Not_Required` shows it.
    EXPECT_THAT(UpdateOwning(Keepsake), testing::ElementsAre("data", "data %", "art", "art %", "complete"));
    EXPECT_THAT(lastSteps, testing::ElementsAre("Start_Addressable_Initialize", "Check_Catalog", "End_Check_Catalog",
                                                "DataDownload_End", "ApplyGameData", "SetDownloadTargets",
                                                "ResourcesDownload_Not_Required", "ResourcesDownload_End"));
}

TEST_F(ContentDeliveryTest, AStartThatKeepsFailingIsTriedFourTimesInARunThenOnceEach) {
    Installed<FileSystem, FailingFileSystem> files{Ambient<FileSystem>::Get()};
    // The shipped catalogue cannot be read, nor the content's cache cleared.
    files.onOperation = [](std::string_view operation, const Path& path) {
        const bool isContent = path.string().find("/content") != std::string::npos;
        // Only these operations fail; all others go on to the real file system, so the rest of the
        // game keeps working.
        if ((operation == "remove" && isContent) || (operation == "read" && path.filename() == Catalogue::FileName)) {
            throw FileError(operation, path, "Input/output error");
        }
    };

    // The first update makes four attempts, which gives 4 * 2 + 1 = 9 steps. Each later one in the
    // same run makes a single attempt and reports 3.
    for (const int starts : {4, 1, 1}) {
        EXPECT_THAT(UpdateOwning(Keepsake), testing::ElementsAre("data %", "complete"));
        std::vector<std::string> expected;
        for (int i = 0; i < starts; ++i) {
            expected.insert(expected.end(), {"Start_Addressable_Initialize", "Addressable_Initialize_Error"});
        }
        expected.push_back("Retry_Failed_Addressable_Initialize");
        EXPECT_EQ(lastSteps, expected);
        EXPECT_TRUE(Content().HasDownloadTarget() && Content().IsDownloadIncomplete());
    }

    // The same run recovers as soon as the files can be read: failed starts do not shut content
    // off until a relaunch.
    files.onOperation = {};
    EXPECT_THAT(UpdateOwning(Keepsake), testing::ElementsAre("data", "data %", "art", "art %", "complete"));
    EXPECT_TRUE(HasKeepsakeSkin());
}

TEST_F(ContentDeliveryTest, AnUndescribedObjectOfTheNewerFamiliesCallsForNewTables) {
    Drive("network off\nrelaunch\nlobby");
    for (const bool isNewer : {true, false}) {
        // Both ends of each family, then the numbers just outside them: 6200 to 6298, 1800 to 1899
        // and 5200 to 5298. The upper ends differ, as 1899 belongs to its family while 6299 and
        // 5299 do not.
        const auto chains =
            isNewer ? std::vector{6200, 6298, 1800, 1899, 5200, 5298} : std::vector{6199, 6299, 1799, 1900, 5199, 5299};
        for (const int chainID : chains) {
            UpdateOwning(Utils::MakeObjectID(chainID, 99));
            EXPECT_EQ(Content().HasDownloadTarget(), isNewer) << chainID;
        }
    }
}

TEST_F(ContentDeliveryTest, ANewScheduleAppliesOnceItHasArrivedAndTheShippedOneUntilThen) {
    EXPECT_EQ(Global::DataMgr().GetEventUID(), 106);
    EXPECT_TRUE(Global::DataMgr().HasEventInfo());
    const int shippedSequence = Global::DataMgr().GetEventInfo().seq;

    // The content folder holds the schedule only inside its bundle, so its source is read from the source tree.
    Json schedule = Json::Parse(
        Files::ReadText(Path(QUILLMARA_SOURCE_DIR) / "content/remote/EventConfig/EventConfigContainer.json"));
    // The shift makes the two schedules easy to tell apart by their sequence.
    schedule["eventStartSequence"] = schedule["eventStartSequence"].AsInt() + 1000;
    // The shipped entries go first, so that the new bundle is the only one in the catalogue that
    // carries `EventConfig`.
    std::erase_if(offered.assets, [](const AssetLocation& asset) { return asset.Carries("EventConfig"); });
    const Catalogue::Asset asset{"EventConfigContainer", AssetType::Record, ToBytes(schedule.Dump())};
    const Bytes newer = offered.Pack("schedule.zip", "EventConfig", {&asset, 1});
    Publish();

    // The catalogue already lists `schedule.zip`, but it is not served yet, so this start has to
    // keep to the shipped schedule.
    Drive("relaunch\nlobby");
    EXPECT_EQ(Global::DataMgr().GetEventInfo().seq, shippedSequence);
    Serve("/content/schedule.zip", Fault::Answer(ToText(newer)));
    Drive("relaunch\nlobby");
    EXPECT_EQ(Global::DataMgr().GetEventInfo().seq, shippedSequence + 1000);
}

TEST_F(ContentDeliveryTest, TheServerHandsOutNothingButItsContent) {
    for (const char* name : {"../RawDatas/raw_BaseData.bytes", "bundles/catalogue.json", "/etc/passwd", ""}) {
        // Handle() is called directly, so each name reaches the server just as it is written here.
        EXPECT_EQ(Game().App().LocalBackend()->Handle({.url = AddressableManager::LoadPath() + "/" + name}).status,
                  404);
    }
}

TEST_F(ContentDeliveryTest, ASpriteAloneMakesASkinAndNothingMakesTheStandBy) {
    const auto skin = Assets().GetObjectSkin("Title_Egg", 3, /*commonrss=*/true);
    EXPECT_EQ(skin->GetSprite().Name(), "Title_Egg");
    EXPECT_TRUE(skin->Object().GetComponent<Collider>()->Contains({0, 70}));
    EXPECT_FALSE(skin->IsMissing());

    // The same name and number as above; the flag alone decides whether the sprite is found.
    EXPECT_TRUE(Assets().GetObjectSkin("Title_Egg", 3, /*commonrss=*/false)->IsMissing());
    const auto creature = Assets().GetCreatureSkinWithoutCollider("Nobody", 1);
    EXPECT_TRUE(creature->IsMissing());
    EXPECT_FALSE(creature->Object().GetComponent<Collider>()->IsEnabled());
}

TEST_F(ContentDeliveryTest, EventArtIsMadeOncePerParentAndGivesWayToAStandIn) {
    Drive("network off\nrelaunch\nlobby");
    Ambient<TemplateLibrary>::Get().Add(R"(<Template name="Event_Bg_Event123"><Object name="art"/></Template>)");
    ModuleBindedAssetManager& assets = Assets();
    SceneObject& parent = SceneObject::Create();
    Handle<SceneObject> shown;

    assets.SetEventPref(shown, parent, eEventPrefType::BG, 123);
    // A second handle to the first art, because the next call points `shown` at something else.
    const Handle<SceneObject> art = shown;
    EXPECT_EQ(art->Name(), "art");
    assets.SetEventPref(shown, parent, eEventPrefType::BG, 124);
    EXPECT_TRUE(shown->IsActive() && !art->IsActive());
    // Going back shows the very object made at first: it was only hidden meanwhile, not destroyed.
    assets.SetEventPref(shown, parent, eEventPrefType::BG, 123);
    EXPECT_TRUE(shown == art && art->IsActive());
}

TEST(DownloadSizeContentDeliveryTest, IsWrittenInTheLargestUnitThatFits) {
    EXPECT_EQ(AddressableManager::DownloadSizeToString(1023), "1023 bytes");
    EXPECT_EQ(AddressableManager::DownloadSizeToString(1536), "1.50 KB");
    EXPECT_EQ(AddressableManager::DownloadSizeToString(1 << 20), "1.00 MB");
    EXPECT_EQ(AddressableManager::DownloadSizeToString(1 << 30), "1.00 GB");
    // This is 1023.999999 MB, which two decimals would round to 1024.00 MB, so it moves up to the
    // next unit.
    EXPECT_EQ(AddressableManager::DownloadSizeToString((1 << 30) - 1), "1.00 GB");
}

/// The download button of the HUD, which the lobby sets up when it starts.
class DownloadButtonContentDeliveryTest : public ContentDeliveryTest {
protected:
    static bool IsButtonShown() {
        // The button may exist and be hidden, so being found is not enough. No button at all
        // counts as not shown.
        const auto buttons = World::Current().Scenes().FindAll<UIResourceDownloadButton>(Search::All);
        return !buttons.empty() && buttons.front()->Object().IsActive();
    }
};

TEST_F(DownloadButtonContentDeliveryTest, OffersWhatIsMissingAndHidesForTheRunOnceItIsDownloaded) {
    // Added by hand and left in place, since UpdateOwning() would remove it again and the button
    // needs an owned object whose skin is missing. The start without network keeps the skin from
    // being fetched before the click.
    const auto object = std::make_shared<SCampObjectData>();
    object->ObjectID = Keepsake;
    Global::DataMgr().CampObjectData()->Add(object);
    // With the first mission's lesson played, so that its talk does not come back over the button at the start.
    Drive("skip-lessons\nnetwork off\nrelaunch\nlobby\nnetwork on\nwait 1");
    ASSERT_TRUE(Content().HasDownloadTarget());
    ASSERT_TRUE(IsButtonShown());

    Drive("click toggle\nwait 0.5\nclick btnDownload\nexpect popup == Popup_NoticeDownload");
    ASSERT_TRUE(Game().WaitUntil([] { return static_cast<bool>(AddressableManager::DownloadedFromNitice); }, 70));
    // The download leads back to the lobby, which sets the button up anew, so the last check is
    // about the new lobby's button.
    Drive("until scene == Lobby within 60\nwait 2");
    EXPECT_TRUE(HasKeepsakeSkin());
    EXPECT_FALSE(IsButtonShown());
}

}  // namespace
