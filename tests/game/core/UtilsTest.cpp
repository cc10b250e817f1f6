/*
 * Pins down the small helpers that the rest of the game shares: dates, random picks, lists, texts,
 * enums, map values, stored dates, file copies, the safe area and shared waits. Most tests are
 * plain calls with a known answer. The fake services make the others repeatable: the clock has a
 * fixed time and zone, random integers come from a queue in the order given, and the device
 * reports the insets that a test sets.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/SafeArea.h"
#include "core/SerializableDateTime.h"
#include "core/YieldInstructionCache.h"
#include "core/config/BuildSettingsInfo.h"
#include "core/utils/Collections.h"
#include "core/utils/DeviceFacts.h"
#include "core/utils/JsonArrays.h"
#include "core/utils/MapValues.h"
#include "core/utils/RandomPicks.h"
#include "core/utils/SceneObjects.h"
#include "core/utils/Texts.h"
#include "core/utils/Times.h"
#include "core/utils/TypeAssist.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using UtilsTest = GameTest;

TEST_F(UtilsTest, NightsAreLocalAndDaysAreUtc) {
    // 15:01 in UTC plus nine hours is 00:01 of the next day, so the local date is one ahead of the
    // UTC date. The two kinds of helper therefore have to disagree here.
    services.clock.SetUtcNow(DateTime(2025, 3, 9, 15, 1));
    services.clock.SetZoneOffset(TimeSpan::FromHours(9));
    EXPECT_TRUE(Utils::IsLocalTimeOverNight("2025-03-09 23:59:00"));
    EXPECT_TRUE(Utils::IsLocalTimeOverNight("2024-12-31 10:00:00"));
    // Half a minute past the local midnight is still today, a later day hasn't come and the word
    // is no date. None of them counts as a night passed, or as an error.
    for (const char* text : {"2025-03-10 00:00:30", "2025-03-20 00:00:00", "never"}) {
        EXPECT_FALSE(Utils::IsLocalTimeOverNight(text)) << text;
    }
    EXPECT_TRUE(services.log.Errors().empty());
    // A date in a later month is answered with false too, but it leaves an entry in the log.
    EXPECT_FALSE(Utils::IsLocalTimeOverNight("2025-04-01 00:00:00"));
    EXPECT_EQ(services.log.Count("월 단위"), 1);

    EXPECT_TRUE(Utils::IsLocalTimeOverDate("2025-03-11 00:02:00", 1));
    // Counts changes of the UTC date and not full days: 23:59 of the day before gives 1 after
    // little more than 15 hours.
    EXPECT_EQ(Utils::DaySinceUtc(DateTime(2025, 3, 8, 23, 59)), 1);
    EXPECT_FALSE(Utils::HasUtcDayPassed(DateTime(2025, 3, 9)));
}

TEST_F(UtilsTest, ASpanHasToBeExceeded) {
    const TimeSpan hour = TimeSpan::FromHours(1);
    // The difference is the first time minus the second. Exactly one hour isn't enough, one second
    // more is, and an earlier first time gives a negative result.
    EXPECT_FALSE(Utils::IsTimeCompare("2025-01-01 11:00:00", "2025-01-01 10:00:00", hour)->isInit);
    EXPECT_TRUE(Utils::IsTimeCompare("2025-01-01 11:00:01", "2025-01-01 10:00:00", hour)->isInit);
    EXPECT_LT(Utils::IsTimeCompare("2025-01-01 09:00:00", "2025-01-01 10:00:00", hour)->result, 0);
    // A text that is no time gives no result at all, so callers must check before reading it.
    EXPECT_FALSE(Utils::IsTimeCompare("2025-01-01 11:00:00", "", hour));
}

TEST_F(UtilsTest, AWeightedPickPassesOverZeroWeights) {
    const std::vector weights{0, 2, 0, 3};
    // The weights add up to 5. Draws 0 and 1 fall into the 2 at index 1, and draws 2 to 4 into the
    // 3 at index 3, so the zeros at 0 and 2 are never picked.
    services.random.QueueIntegers({0, 1, 2, 4});
    for (const int index : {1, 1, 3, 3}) EXPECT_EQ(Utils::GetRandomIndexFromWeightedList(weights), index);
    // With no weight to go by, the last index is returned. An empty list gives -1, which must not
    // be used as an index.
    EXPECT_EQ(Utils::GetRandomIndexFromWeightedList(std::vector{0, 0}), 1);
    EXPECT_EQ(Utils::GetRandomIndexFromWeightedList({}), -1);
    EXPECT_EQ(Utils::GetRandomItem(std::vector<int>{}), 0);
}

TEST_F(UtilsTest, DistinctDrawsAreDistinctAndInTheRange) {
    for (int round = 0; round < 20; ++round) {
        const std::vector<int> drawn = Utils::GetDistinctRandom(3, 0, 9);
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 3u);
        for (const int index : drawn) EXPECT_TRUE(index >= 0 && index < 9);
    }
    // Two numbers exist between 0 and 2, as the upper end is left out. Asking for five returns
    // those two instead of searching for ever.
    EXPECT_EQ(Utils::GetDistinctRandom(5, 0, 2).size(), 2u);
}

TEST_F(UtilsTest, ListsAreShuffledAndEdited) {
    std::vector items{1, 2, 3, 4};
    // Three draws for each shuffle. With 2, 2, 2 the places 0, 1 and 2 are swapped in turn with
    // place 2: 1 2 3 4 becomes 3 2 1 4, then 3 1 2 4, and the last swap changes nothing.
    services.random.QueueIntegers({2, 2, 2, 3, 1, 2});
    Utility::ShuffleArray(items, 3);
    EXPECT_THAT(items, ElementsAre(3, 1, 2, 4));
    // Works on a copy. Draws 3, 1, 2 swap the first and last items, while the list itself stays 3
    // 1 2 4 for the edits below.
    EXPECT_THAT(TUtils::CreateShuffleList(items), ElementsAre(4, 1, 2, 3));

    // Step by step: adding gives 3 1 2 4 1 3, removing takes the first 3 only, the exception takes
    // both 1s and leaves 2 4 3, and of 4, 5, 5 a single 5 is new.
    Utility::ArrayAdd(items, std::vector{1, 3});
    Utility::ArrayRemove(items, 3);
    Utility::ExceptList(items, {1});
    Utility::AddRangeListNotContains(items, {4, 5, 5});
    EXPECT_EQ(Utility::ToJson(items), R"({"Items":[2,4,3,5]})");
    EXPECT_EQ(Utility::FromJson<int>(Utility::ToJson(items)), items);
}

TEST_F(UtilsTest, TextsAreCutBetweenCharacters) {
    // Five characters exceed the limit of 4, so three are kept and the dots come on top, which
    // makes the result longer than the limit. A text of exactly four stays whole.
    EXPECT_EQ(Utility::LimitLengthString("가나다라마", 4), "가나다...");
    EXPECT_EQ(Utility::LimitLengthString("abcd", 4), "abcd");
    EXPECT_EQ(Utility::LimitByteString("abcdef", 4), "abc..");
    // A Hangul syllable takes three bytes in UTF-8, so a limit of 4 leaves room for one and not
    // for part of the second. With a limit of 1 nothing but the dots remains.
    EXPECT_EQ(Utility::LimitByteString("가나다", 4), "가..");
    EXPECT_EQ(Utility::LimitByteString("가", 1), "..");
}

TEST_F(UtilsTest, EnumsGoByTheirExactNames) {
    using Utility::E_DeviceQuality;
    EXPECT_EQ(Utility::TryConvertEnumToEnum<E_DeviceQuality>("High"), E_DeviceQuality::High);
    // Another case, a number and a leading space are all refused, so stored texts must match the
    // name letter for letter.
    for (const char* text : {"high", "2", "7", " High"}) {
        EXPECT_FALSE(Utility::TryConvertEnumToEnum<E_DeviceQuality>(text));
    }
    EXPECT_EQ(Utility::TryConvertEnumToEnum<LIKE_STATE>(REVIEW_STATE::LATER), LIKE_STATE::LATER);

    EXPECT_EQ(TypeAssist::ToName(eAdPlacement::NORMAL_FEVERTIME), "NORMAL_FEVERTIME");
    // This value has a text of its own in place of its name, and a value without a name gives its
    // number.
    EXPECT_EQ(TypeAssist::ToName(eAdPlacement::ADS_DIAMOND_BALLOON), "Diamond Baloon");
    EXPECT_EQ(TypeAssist::ToName(LIKE_STATE{-1}), "-1");
}

TEST_F(UtilsTest, MapsGiveDefaultsForWhatTheyLack) {
    const std::map<std::string, std::variant<int, std::string, std::vector<int>>> map{{"x", 3}, {"tint", "FF0000"}};
    EXPECT_EQ(Utils::GetValueToColor(map, "tint"), (Color{1, 0, 0, 1}));
    // The key exists but holds a number and no text, which counts as lacking a colour.
    EXPECT_EQ(Utils::GetValueToColor(map, "x"), Color{});
    // "x" is there and "y" is not. The default is taken as a whole, giving 7 and 8 and not 3 and
    // 8.
    EXPECT_EQ(Utils::GetValueToVector2Int(map, "x", "y", {7, 8}), Vec2Int(7, 8));
    EXPECT_EQ(Utils::GetValueToInt(map, "x"), 3);
    EXPECT_FALSE(Utils::GetValueToIntList(map, "y"));
}

// Has the same stored form as SerializableDateTime, one text, so it can carry words that a date
// would never write.
struct TextRecord {
    std::string text;
    CODEC_FIELDS(text)
};

TEST_F(UtilsTest, AStoredDateThatIsNoDateKeepsTheValue) {
    SerializableDateTime date(2021, 12, 24, 21);
    // Reads into the same date each time, so every call starts from what the one before left. A
    // refused text shows as the unchanged earlier value.
    const auto read = [&](std::string_view json) {
        Codec::ReadJson(Json::Parse(json), Codec::RefTo(date), Codec::JsonMaps::AsObjects);
        return date.ToString();
    };
    EXPECT_EQ(read(R"({"text":"soon"})"), "2021-12-24 21:00:00");
    EXPECT_EQ(Codec::WriteJson(Codec::RefTo(date), Codec::JsonMaps::AsObjects).Dump(),
              R"({"text":"2021-12-24 21:00:00"})");
    // Slashes and single digits are accepted, and a missing time of day means midnight.
    EXPECT_EQ(read(R"({"text":"2024/2/3"})"), "2024-02-03 00:00:00");

    // MessagePack goes by position, so a record of one text stands in for what was stored.
    Codec::ReadMessagePack(Codec::WriteMessagePack(Codec::RefTo(TextRecord{"later"})), Codec::RefTo(date));
    // "later" was refused, so the date read before it is what gets written.
    EXPECT_EQ(Codec::WriteMessagePack(Codec::RefTo(date)),
              Codec::WriteMessagePack(Codec::RefTo(TextRecord{"2024-02-03 00:00:00"})));
}

TEST_F(UtilsTest, TheShippedBuildSettingsAreRead) {
    EXPECT_EQ(BuildSettingsInfo::Instance().buildName, "Quillmara");
    EXPECT_EQ(BuildSettingsInfo::KeystorePass(), "");
}

TEST_F(UtilsTest, CopyingFromNowhereLeavesTheDestination) {
    Files::WriteText("/data/to/old", "old");
    // The missing source has to be noticed before the destination is cleared, or the player's
    // files would be lost for nothing.
    EXPECT_THROW(Utility::CopyAllFiles("/data/from", "/data/to"), FileError);
    EXPECT_TRUE(Files::Exists("/data/to/old"));

    Files::WriteText("/data/from/deep/new", "new");
    Utility::CopyAllFiles("/data/from", "/data/to");
    // A copy that succeeds replaces the destination: files that the source lacks are gone, and
    // folders below it come along.
    EXPECT_FALSE(Files::Exists("/data/to/old"));
    EXPECT_EQ(Files::ReadText("/data/to/deep/new"), "new");
}

TEST_F(UtilsTest, TheSafeAreaFollowsTheNotch) {
    world.SetScreenSize({2000, 1000});
    // An inset of 100 on a width of 2000 gives anchors at 0.05 and 0.95. The 40 at top and bottom
    // are ignored, and the height stays 0 to 1.
    services.device.insetMin = services.device.insetMax = {100, 40};
    SceneObject& parent = SceneObject::Create();
    EXPECT_FALSE(Utils::GetChildComponent<SafeArea>(parent, Utils::eIfNotExist::RETURN_NULL));
    // Without RETURN_NULL the missing child is created, which the line above rules out.
    const Handle<SafeArea> area = Utils::GetChildComponent<SafeArea>(parent);
    // Takes the widget away from under the component, which must still be able to give one with
    // the right anchors after a step.
    Utils::DestroyComponent(area->GetWidget());
    Step();
    EXPECT_EQ(area->GetWidget().GetAnchors(), (Anchors{{0.05f, 0}, {0.95f, 1}}));

    services.device.insetMin.x = 0;
    services.device.orientation = ScreenOrientation::LandscapeRight;
    // The change of insets isn't seen at once, but it has to be within these 16 frames.
    Step(16);
    EXPECT_EQ(area->GetWidget().GetAnchors(), (Anchors{{0, 0}, {0.95f, 1}}));
}

TEST_F(UtilsTest, EachLengthHasOneSharedWaitThatServesAgainAndAgain) {
    const Wait& tenth = YieldInstructionCache::WaitForSeconds(0.1f);
    EXPECT_EQ(&tenth, &YieldInstructionCache::WaitForSeconds(0.1f));
    // This is the next float after 0.1f, so lengths are told apart exactly and not rounded to a
    // common wait.
    EXPECT_NE(&tenth, &YieldInstructionCache::WaitForSeconds(0.10000001f));

    int rounds = 0;
    const Handle<Component> host = SceneObject::Create().AddComponent<Component>();
    host->StartRoutine(Routine::From([&]() -> Routine {
        while (true) {
            // The same shared object is awaited in each round, so it has to begin its second anew
            // and not count as already over.
            co_await YieldInstructionCache::WaitForSeconds(1);
            ++rounds;
        }
    }));
    // The steps cover three waits of a second with ten frames to spare, too few for a fourth.
    Step(3 * 45 + 10);
    EXPECT_EQ(rounds, 3);
}

}  // namespace
