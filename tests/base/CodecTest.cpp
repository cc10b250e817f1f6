/*
 * Pins down the MessagePack, JSON and CSV forms of records, by exact bytes and text and by reading
 * back what was written. The records declared here list their fields with CODEC_FIELDS, and the
 * tests send them through Codec, Csv and Json. Codec::Encode may put its output in a compressed
 * envelope while Codec::WriteMessagePack gives the plain bytes; Read takes both, so tests that
 * look at long values' headers write the plain form. The cache tests keep one RecordCache through
 * a table of changes, where each step starts from what the steps before it left.
 */
#include <functional>
#include <map>
#include <set>
#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/OrderedMap.h"
#include "base/codec/Codec.h"
#include "base/codec/Csv.h"
#include "base/codec/MessagePack.h"
#include "base/codec/RecordCache.h"
#include "base/codec/Stamp.h"
#include "base/time/DateTime.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Blue lies beyond one byte, so an enum that was cut to its low byte would come back as 44 and
// show.
enum class Colour { Red, Blue = 300 };

// The default of y is not zero, so a test can tell a field that was absent (7) from one read as 0.
// As a value record it also refuses nil in a list, where an Item would be left out.
struct Point {
    int x = 0;
    int y = 7;

    CODEC_VALUE_FIELDS(x, y)
    bool operator==(const Point&) const = default;
};

struct Item {
    int id = 0;
    std::string name;
    float weight = 1;
    std::vector<Point> path;

    CODEC_FIELDS(id, name, weight, path)
    bool operator==(const Item&) const = default;
};

// Stored as a pair of key and fields. The key is the place of the type in the UnionOf list: Dot is
// 0 and Circle is 1, so reordering that list changes what saved data means.
struct Shape {
    virtual ~Shape() = default;
    static const Codec::UnionType& CodecUnion();
};

struct Dot : Shape {
    CODEC_FIELDS()
};

struct Circle : Shape {
    int radius = 0;

    CODEC_FIELDS(radius)
};

const Codec::UnionType& Shape::CodecUnion() {
    return Codec::UnionOf<Shape, Dot, Circle>("Shape");
}

struct World {
    std::int64_t ticks = 0;
    Colour colour = Colour::Red;
    std::optional<std::string> note;
    std::vector<bool> flags;
    std::set<int> seen;
    OrderedMap<Colour, std::vector<std::shared_ptr<Item>>> bags;
    // Starts with an entry of its own, so reading must replace the map: after reading {"2":9} the
    // key 1 has to be gone.
    std::map<int, int> counters{{1, 0}};
    DateTime when;
    std::shared_ptr<Shape> shape;
    std::shared_ptr<World> next;

    // The gap has no trace in the JSON, where "colour" follows "_ticks" directly.
    CODEC_FIELDS(Codec::Named("_ticks", ticks), Codec::Gap, colour, note, flags, seen, bags, counters, when, shape,
                 next)
};

// The values are picked to show losses. The last digit of ticks would vanish in a double, -40,000
// does not fit 16 bits, an empty note must stay apart from a missing one, and 0.1f must print as
// 0.1.
World Filled() {
    World world{.ticks = 638'000'000'000'000'001, .colour = Colour::Blue, .note = "", .flags = {true, false}};
    world.seen = {-40'000, 5};
    // Blue goes in before Red although its number is larger, so the text shows "300" before "0"
    // only if insertion order is kept.
    world.bags[Colour::Blue] = {std::make_shared<Item>(Item{1, "egg", 0.1f, {{1, 2}}})};
    world.bags[Colour::Red] = {};
    world.counters = {{2, 9}};
    auto circle = std::make_shared<Circle>();
    circle->radius = 3;
    world.shape = circle;
    return world;
}

constexpr std::string_view FilledJson =
    R"({"_ticks":638000000000000001,"colour":300,"note":"","flags":[true,false],"seen":[-40000,5],)"
    R"("bags":{"300":[{"id":1,"name":"egg","weight":0.1,"path":[{"x":1,"y":2}]}],"0":[]},"counters":{"2":9},)"
    R"("when":"0001-01-01T00:00:00.0000000Z","shape":[1,{"radius":3}],"next":null})";

// Takes its buffer by value so that tests can pass a braced list of bytes. The buffer is gone on
// return, so the result must not point into it.
template <class T>
T Read(Bytes bytes) {
    return Codec::Decode<T>(bytes);
}

TEST(CodecTest, EveryKindSurvivesMessagePackJsonAndCloning) {
    const World world = Filled();
    EXPECT_EQ(Codec::ToJsonText(world), FilledJson);
    EXPECT_EQ(Codec::ToJsonText(Read<World>(Codec::Encode(world))), FilledJson);
    EXPECT_EQ(Codec::ToJsonText(Codec::FromJsonText<World>(FilledJson)), FilledJson);

    // The constness of world stops at its pointers, so the item and the circle can still be
    // changed through it. If the clone shared either of them, its text would now differ from
    // FilledJson.
    const World copy = Codec::Clone(world);
    world.bags.at(Colour::Blue).front()->id = 2;
    static_cast<Circle&>(*world.shape).radius = 4;
    EXPECT_EQ(Codec::ToJsonText(copy), FilledJson);
}

TEST(CodecTest, IntegersTakeTheirShortestForm) {
    const std::pair<std::int64_t, Bytes> cases[] = {
        {127, {0x7f}}, {128, {0xcc, 0x80}}, {256, {0xcd, 1, 0}},        {65536, {0xce, 0, 1, 0, 0}},
        {-32, {0xe0}}, {-33, {0xd0, 0xdf}}, {-129, {0xd1, 0xff, 0x7f}}, {1LL << 32, {0xcf, 0, 0, 0, 1, 0, 0, 0, 0}},
    };
    // These values are small enough to stay outside the envelope, so Encode gives the bare number.
    // For example -33 is one below the one-byte range and becomes 0xd0 0xdf.
    for (const auto& [number, bytes] : cases) {
        EXPECT_EQ(Codec::Encode(number), bytes);
        EXPECT_EQ(Read<std::int64_t>(bytes), number);
    }
}

struct Widths {
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    enum class Small : std::uint8_t { None, Last = 255 } small = Small::None;

    CODEC_FIELDS(i8, u8, i16, u16, i32, u32, i64, small)
    bool operator==(const Widths&) const = default;
};

/// Each width and sign keeps both of its limits, and refuses a number just past them.
template <class Number>
void ExpectLimits() {
    using Limits = std::numeric_limits<Number>;
    // Both limits must come back exactly, which also covers the change from signed to unsigned
    // forms.
    for (const Number number : {Limits::min(), Limits::max()}) {
        EXPECT_EQ(Read<Number>(Codec::Encode(number)), number);
    }
    // A 64-bit number is left out because one past its limits cannot be held in the int64 used
    // here. The sum is widened first: for int8 the numbers sent are 128 and -129, for uint8 256
    // and -1.
    if constexpr (sizeof(Number) < 8) {
        EXPECT_THROW(Read<Number>(Codec::Encode(std::int64_t{Limits::max()} + 1)), Codec::Error);
        EXPECT_THROW(Read<Number>(Codec::Encode(std::int64_t{Limits::min()} - 1)), Codec::Error);
    }
}

TEST(CodecTest, IntegersOfEveryWidthKeepTheirLimits) {
    ExpectLimits<std::int8_t>();
    ExpectLimits<std::uint8_t>();
    ExpectLimits<std::int16_t>();
    ExpectLimits<std::uint16_t>();
    ExpectLimits<std::int32_t>();
    ExpectLimits<std::uint32_t>();
    ExpectLimits<std::int64_t>();

    // The unsigned fields have 0 as their low limit. INT64_MIN and INT64_MAX must pass through
    // JSON as whole numbers, since a double would round the latter.
    const Widths lows{INT8_MIN, 0, INT16_MIN, 0, INT32_MIN, 0, INT64_MIN, Widths::Small::None};
    const Widths highs{INT8_MAX,  UINT8_MAX,  INT16_MAX, UINT16_MAX,
                       INT32_MAX, UINT32_MAX, INT64_MAX, Widths::Small::Last};
    for (const Widths& widths : {lows, highs}) {
        EXPECT_EQ(Read<Widths>(Codec::Encode(widths)), widths);
        EXPECT_EQ(Codec::FromJsonText<Widths>(Codec::ToJsonText(widths)), widths);
        EXPECT_EQ(Codec::Clone(widths), widths);
    }
    EXPECT_EQ(Codec::ToJsonText(lows),
              R"({"i8":-128,"u8":0,"i16":-32768,"u16":0,"i32":-2147483648,"u32":0,"i64":-9223372036854775808,)"
              R"("small":0})");
}

TEST(CodecTest, LongListsTakeTheWideHeader) {
    // One element more than a 16-bit count can hold: 65,536 is 0x00010000, which gives the header
    // 0xdd 0 1 0 0.
    const std::vector<int> list(65'536);
    const Bytes plain = Codec::WriteMessagePack(Codec::RefTo(list));
    EXPECT_THAT(std::span(plain).first(5), ElementsAre(0xdd, 0, 1, 0, 0));
    EXPECT_EQ(Read<std::vector<int>>(plain), list);
}

TEST(CodecTest, ListsOfSharedRecordsKeepTheirOrderAtEveryLength) {
    // Around the few records that the writer fetches ahead, with a missing record among them from length 3 on.
    for (int length = 0; length <= 9; ++length) {
        std::vector<std::shared_ptr<Item>> shared;
        std::vector<std::optional<Item>> held;
        std::vector<int> ids;
        for (int id = 0; id < length; ++id) {
            // The missing record is a null pointer in one list and an empty optional in the other.
            // Its id is not added to ids, because reading leaves nil records out of the list.
            if (id == 2) {
                shared.push_back(nullptr);
                held.emplace_back();
                continue;
            }
            shared.push_back(std::make_shared<Item>(Item{id, fmt::format("item {}", id)}));
            held.emplace_back(*shared.back());
            ids.push_back(id);
        }
        SCOPED_TRACE(length);
        const Bytes plain = Codec::WriteMessagePack(Codec::RefTo(shared));
        // Records behind pointers and records held in place must give the same bytes, so either
        // type can read what the other wrote.
        EXPECT_EQ(plain, Codec::WriteMessagePack(Codec::RefTo(held)));
        std::vector<int> read;
        for (const auto& item : Read<std::vector<std::shared_ptr<Item>>>(plain)) read.push_back(item->id);
        EXPECT_EQ(read, ids);
    }
}

TEST(CodecTest, DatesUseAllThreeTimestampSizes) {
    const std::pair<const char*, Bytes> cases[] = {
        {R"("1970-01-01T00:00:01.0000000Z")", {0xd6, 0xff, 0, 0, 0, 1}},
        {R"("1970-01-01T00:00:01.0000001Z")", {0xd7, 0xff, 0, 0, 0x01, 0x90, 0, 0, 0, 1}},
        {R"("0001-01-01T00:00:00.0000000Z")", {0xc7, 12, 0xff, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xf1, 0x88, 0x6e, 9, 0}},
    };
    // The size follows the value. Whole seconds fit 4 bytes; 100 ns needs 8, with 100 shifted left
    // by two bits in the first half (400, or 0x0190); year 1 has negative seconds and needs 12.
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(Codec::Encode(Codec::FromJsonText<DateTime>(text)), bytes);
        EXPECT_EQ(Codec::ToJsonText(Read<DateTime>(bytes)), text);
    }
    // The seconds are valid for the 12-byte form but far past any date that DateTime holds, so the
    // read must fail and not wrap around.
    EXPECT_THROW(Read<DateTime>({0xc7, 12, 0xff, 0, 0, 0, 0, 0x7f, 0, 0, 0, 0, 0, 0, 0}), Codec::Error);
}

TEST(CodecTest, OlderNewerAndNilDataReads) {
    // Data with fewer fields than the record: y is absent and keeps its default.
    EXPECT_EQ(Read<Point>({0x91, 1}), (Point{1, 7}));
    // The first point carries a third field, a map with a list inside. All of it must be skipped,
    // or the second point would start at the wrong byte.
    EXPECT_THAT(Read<std::vector<Point>>({0x92, 0x93, 1, 2, 0x81, 0xa1, 'k', 0x91, 0xc0, 0x91, 3}),
                ElementsAre(Point{1, 2}, Point{3, 7}));
    // Nil empties the name and the path, and the whole number 2 is accepted for the float weight.
    EXPECT_EQ(Read<Item>({0x94, 1, 0xc0, 2, 0xc0}), (Item{1, "", 2}));
    // A nil record is dropped from the list, while an empty one (0x90 in the next check) counts as
    // a record with its defaults.
    EXPECT_THAT(Read<std::vector<Item>>({0x92, 0xc0, 0x91, 5}), ElementsAre(Item{5}));
    EXPECT_EQ(Read<std::vector<std::shared_ptr<Item>>>({0x92, 0xc0, 0x90}).size(), 1u);
    EXPECT_EQ(Read<std::optional<std::vector<int>>>({0xc0}), std::nullopt);
    // Key 9 names no type of the union. The value reads as null and its fields are skipped, so
    // data with an unknown type does not fail as a whole.
    EXPECT_EQ(Read<std::shared_ptr<Shape>>({0x92, 9, 0x91, 1}), nullptr);
}

TEST(CodecTest, WrongShapesAreErrors) {
    // A float is refused for an int even when it is 0.0, and 0x80000000 is one past the largest
    // int. Numbers are not turned into bools either.
    EXPECT_THROW(Read<int>({0xca, 0, 0, 0, 0}), Codec::Error);
    EXPECT_THROW(Read<int>({0xce, 0x80, 0, 0, 0}), Codec::Error);
    EXPECT_THROW(Read<bool>({1}), Codec::Error);
    // Nil is an error for a record on its own, though a list of the same records leaves it out.
    EXPECT_THROW(Read<Item>({0xc0}), Codec::Error);
    EXPECT_THAT([] { Read<std::vector<Point>>({0x91, 0xc0}); },
                ThrowsMessage<Codec::Error>("typecode is null, struct not supported"));
    EXPECT_THAT([] { Read<std::shared_ptr<Shape>>({0x91, 0}); },
                ThrowsMessage<Codec::Error>("Invalid Union data was detected. Type:global::Shape"));
}

TEST(CodecTest, OnlyTinyValuesStayOutOfTheEnvelope) {
    // The limit is 64 plain bytes. A text of 61 letters has a two-byte header and makes 63, so it
    // stays plain; with 62 it makes 64 and is wrapped, and the fourth byte of the envelope is that
    // plain size.
    EXPECT_EQ(Codec::Encode(std::string(61, 'a')).size(), 63u);
    const Bytes wrapped = Codec::Encode(std::string(62, 'a'));
    EXPECT_THAT(std::span(wrapped).first(5), ElementsAre(0x92, 0xd4, 98, 64, 0xc6));
    // With Always even a one-byte number is wrapped, so its first byte is the envelope's list
    // header.
    EXPECT_EQ(Codec::Encode(1, Lz4Envelope::Compress::Always).front(), 0x92);

    const std::string severalChunks(2'500'000, 'b');
    EXPECT_EQ(Read<std::string>(Codec::Encode(severalChunks)), severalChunks);
}

TEST(CodecTest, CutOversizedAndDeepInputIsRefused) {
    for (const Bytes& whole : {Codec::Encode(Filled()), Codec::WriteMessagePack(Codec::RefTo(Filled()))}) {
        // Every proper prefix must throw, the empty one included, for both the wrapped and the
        // plain form. A prefix that read would mean that lost data passes for a shorter value.
        for (std::size_t size = 0; size < whole.size(); ++size) {
            EXPECT_THROW(Codec::Decode<World>(std::span(whole).first(size)), Codec::Error) << size;
        }
    }
    // The header claims 4,294,967,295 elements with one byte behind it, so the count must be
    // checked before room is made for it.
    EXPECT_THROW(Read<std::vector<int>>({0xdd, 0xff, 0xff, 0xff, 0xff, 1}), Codec::Error);
    EXPECT_THROW(Read<int>({0xc7, 6, 99, 0xd2, 0x7f, 0xff, 0xff, 0xff, 0}), Codec::Error);

    World deep;
    // Each round puts the chain so far under a new head. The copy shares the links below it, so
    // the chain grows by one World a round.
    for (int i = 0; i < 100; ++i) deep = World{.next = std::make_shared<World>(deep)};
    EXPECT_THAT([&] { Read<World>(Codec::Encode(deep)); }, ThrowsMessage<Codec::Error>(HasSubstr("deeply")));
    // The parser has its own limit on depth, and reports it through the result of TryParse.
    EXPECT_FALSE(Json::TryParse(std::string(100'000, '[') + std::string(100'000, ']')));
}

// Takes 100,000 bytes in memory but one byte (0x90) when written, since its array is not a listed
// field. That gap lets a short input ask for a great deal of memory.
struct Bulky {
    std::array<char, 100'000> unlisted;

    CODEC_FIELDS()
};

struct BulkyPiles {
    std::map<int, Bulky> shared;
    std::vector<Bulky> listed;

    CODEC_FIELDS(shared, listed)
};

TEST(CodecTest, AFewBytesCannotClaimHugeMemory) {
    // A map of 3,000 empty records. They share one key, so that the test itself needs little memory.
    Bytes entries{0xde, 0x0b, 0xb8};
    // Each entry is the key 0 and an empty record, two bytes. 3,000 of them claim 300 MB from
    // 6,003 bytes, and are charged by what was read and not by the single entry that stays.
    for (int i = 0; i < 3000; ++i) entries.insert(entries.end(), {0, 0x90});
    EXPECT_THAT(([&] { Read<std::map<int, Bulky>>(entries); }), ThrowsMessage<Codec::Error>(HasSubstr("too large")));
}

TEST(CodecTest, AListIsReadIntoRoomOfItsSizeAndThatRoomCountsAgainstTheLimit) {
    const std::vector<int> five{1, 2, 3, 4, 5};
    // The capacity equals the count in the header, so the room is made once and not grown while
    // reading.
    EXPECT_EQ(Read<std::vector<int>>(Codec::WriteMessagePack(Codec::RefTo(five))).capacity(), 5u);

    // 3,000 records claim 300 MB in 3,000 bytes, in one list or in two inside another. They are nil, and so left out,
    // so that the test itself needs little memory: only the room is taken.
    const auto nilRecords = [](Bytes header, int count) {
        header.insert(header.end(), count, 0xc0);
        return header;
    };
    const Bytes one = nilRecords({0xdc, 0x0b, 0xb8}, 3000);
    EXPECT_THAT(([&] { Read<std::vector<Bulky>>(one); }), ThrowsMessage<Codec::Error>(HasSubstr("too large")));
    Bytes two{0x92};
    // Each half claims 150 MB and would pass alone, so the charge has to add up over the whole
    // read.
    for (int i = 0; i < 2; ++i) {
        const Bytes half = nilRecords({0xdc, 0x05, 0xdc}, 1500);
        two.insert(two.end(), half.begin(), half.end());
    }
    EXPECT_THAT(([&] { Read<std::vector<std::vector<Bulky>>>(two); }),
                ThrowsMessage<Codec::Error>(HasSubstr("too large")));

    // The room is charged once: 200 MB in a map that keeps one entry, then 40 MB for a list, fit the limit; the list's
    // room charged again would not.
    Bytes near{0x92, 0xde, 0x07, 0xd0};
    for (int i = 0; i < 2000; ++i) near.insert(near.end(), {0, 0x90});
    const Bytes list = nilRecords({0xdc, 0x01, 0x90}, 400);
    near.insert(near.end(), list.begin(), list.end());
    // The charge is 2,000 and then 400 records of 100,000 bytes, 240 MB in all. Charging the list
    // twice would make it 280 MB and fail.
    const BulkyPiles piles = Read<BulkyPiles>(near);
    EXPECT_EQ(piles.shared.size(), 1u);
    EXPECT_TRUE(piles.listed.empty());
}

// The link comes first in the fields, so a run of 0x91 bytes is a chain of records, each holding
// only the next.
struct Link {
    std::shared_ptr<Link> next;
    std::vector<int> values;

    CODEC_FIELDS(next, values)
};

TEST(CodecTest, TheDeepestValueThatReadsAlsoReadsAfterSaving) {
    // The innermost record is empty here, but when saved it writes its values as an empty list,
    // one level deeper than the input went. The second read must still accept that, or a value
    // could be loaded and saved but not loaded again.
    Bytes deepest(Codec::MaxDepth, 0x91);
    deepest.push_back(0x90);
    EXPECT_NO_THROW(Read<Link>(Codec::Encode(Read<Link>(deepest))));
}

/// Notes each time it is told that it was read, and the value that it held then; neither is stored.
struct Counted {
    int value = 0;
    int reads = 0;
    int valueWhenRead = 0;

    CODEC_FIELDS(value)
    void CodecAfterRead() {
        ++reads;
        valueWhenRead = value;
    }
};

struct HoldsCounted {
    int id = 0;
    Counted counted;

    CODEC_FIELDS(id, counted)
};

TEST(CodecTest, EveryWayOfReadingARecordLetsItSetItselfOnceAfterItsFields) {
    const HoldsCounted filled{.id = 1, .counted = {.value = 2}};
    // The hook is expected once where a record was really read and not at all where it was nil,
    // null, absent or an empty cell. Such a record keeps its defaults.
    const struct {
        const char* way;
        std::function<Counted()> read;
        int reads;
    } cases[] = {
        {"MessagePack", [&] { return Read<HoldsCounted>(Codec::Encode(filled)).counted; }, 1},
        {"MessagePack nil", [] { return Read<HoldsCounted>({0x92, 1, 0xc0}).counted; }, 0},
        {"JSON", [&] { return Codec::FromJsonText<HoldsCounted>(Codec::ToJsonText(filled)).counted; }, 1},
        {"JSON null", [] { return Codec::FromJsonText<HoldsCounted>(R"({"counted":null})").counted; }, 0},
        {"JSON absent", [] { return Codec::FromJsonText<HoldsCounted>("{}").counted; }, 0},
        {"CSV row", [] { return Csv::Read<Counted>("value\n2").front(); }, 1},
        {"CSV cell", [] { return Csv::Read<HoldsCounted>("id,counted\n1,2").front().counted; }, 1},
        {"CSV empty cell", [] { return Csv::Read<HoldsCounted>("id,counted\n1,").front().counted; }, 0},
        {"CSV field",
         [] {
             Counted counted;
             Csv::SetField(Codec::RefTo(counted), "value", "2");
             return counted;
         },
         1},
        {"clone", [&] { return Codec::Clone(filled).counted; }, 1},
        {"copy",
         [&] {
             HoldsCounted copy;
             Codec::CopyFields(filled, copy);
             return copy.counted;
         },
         1},
    };
    for (const auto& [way, read, reads] : cases) {
        SCOPED_TRACE(way);
        const Counted counted = read();
        EXPECT_EQ(counted.reads, reads);
        // Seeing 2 inside the hook proves that the field was set before it ran.
        EXPECT_EQ(counted.valueWhenRead, reads == 0 ? 0 : 2);
    }
}

/// A record that changes only through its setter, which stamps it.
class Tile {
public:
    explicit Tile(int height = 0) : _height(height) {}

    // The stamp tells the cache that the record changed. Without the renewal the next encoding
    // would copy the bytes of the old height.
    void SetHeight(int height) {
        _height = height;
        _stamp.Renew();
    }

    std::uint64_t CodecStamp() const { return _stamp.Value(); }
    // Reading sets the fields directly and goes past the setter, so the stamp is renewed here.
    void CodecAfterRead() { _stamp.Renew(); }

    CODEC_FIELDS(Codec::Named("height", _height), Codec::Named("name", _name))

private:
    int _height;
    std::string _name = "tile";
    // Not among the listed fields, so it does not reach the bytes, and two tiles of the same
    // content are written alike.
    Codec::Stamp _stamp;
};

struct Ground {
    std::vector<std::shared_ptr<Tile>> shared;
    std::vector<Tile> held;

    CODEC_FIELDS(shared, held)
};

TEST(CodecTest, ACacheWritesTheSameBytesAndTakesOnlyRecordsThatDidNotChange) {
    Ground ground;
    for (int i = 0; i < 8; ++i) ground.shared.push_back(std::make_shared<Tile>(i));
    ground.held.resize(3);
    constexpr auto Always = Lz4Envelope::Compress::Always;
    Codec::RecordCache cache;
    // The first encoding finds nothing and writes 8 shared and 3 held tiles, 11 in all.
    EXPECT_EQ(cache.Wrap(Codec::WriteMessagePack(Codec::RefTo(ground), &cache), Always), Codec::Encode(ground, Always));
    EXPECT_EQ(cache.Found(), 0u);
    EXPECT_EQ(cache.Written(), 11u);
    EXPECT_FALSE(cache.IsEnvelopeKept());

    // The whole compressed form is kept for the same plain bytes, however the records came to hold them.
    const struct {
        const char* change;
        std::function<void()> make;
        std::size_t found;
        bool isEnvelopeKept;
    } changes[] = {
        {"none", [] {}, 11, true},
        {"a setter", [&] { ground.shared[2]->SetHeight(40); }, 10, false},
        {"an assignment", [&] { *ground.shared[3] = *ground.shared[0]; }, 10, false},
        {"a copy of its fields", [&] { Codec::CopyFields(*ground.shared[1], *ground.shared[4]); }, 10, false},
        {"a read",
         [&] {
             Codec::ReadMessagePack(Codec::WriteMessagePack(Codec::RefTo(Tile(9))), Codec::RefTo(*ground.shared[5]));
         },
         10, false},
        {"a read of the whole", [&] { ground = Codec::Decode<Ground>(Codec::Encode(ground)); }, 0, true},
        {"one added in front", [&] { ground.shared.insert(ground.shared.begin(), std::make_shared<Tile>(70)); }, 11,
         false},
        {"one removed", [&] { ground.shared.erase(ground.shared.begin() + 4); }, 11, false},
        {"two swapped", [&] { std::swap(ground.shared[1], ground.shared[6]); }, 11, false},
        {"records moved", [&] { ground.held.erase(ground.held.begin()); }, 8, false},
        {"the same copy changed twice",
         [&] {
             ground.shared[0]->SetHeight(1);
             ground.shared[0]->SetHeight(0);
         },
         9, false},
        {"none after changes", [] {}, 10, true},
    };
    // The steps build on each other and cannot be reordered. Shared tiles are found wherever their
    // pointer moves in the list, but held ones that shift are not: after the first of three is
    // erased, 8 of 10 are found. Reading the whole finds none, yet gives the same bytes, so the
    // envelope is kept.
    for (const auto& [change, make, found, isEnvelopeKept] : changes) {
        SCOPED_TRACE(change);
        make();
        const Bytes plain = Codec::WriteMessagePack(Codec::RefTo(ground), &cache);
        EXPECT_EQ(plain, Codec::WriteMessagePack(Codec::RefTo(ground)));
        EXPECT_EQ(cache.Found(), found);
        EXPECT_EQ(cache.Wrap(plain, Always), Codec::Encode(ground, Always));
        EXPECT_EQ(cache.IsEnvelopeKept(), isEnvelopeKept);
    }
}

/// A change made before an encoding, and how many lists that encoding copies whole and how many records it finds.
struct ListChange {
    const char* change;
    std::function<void()> make;
    std::size_t listsKept;
    std::size_t found;
};

/// Makes each change and encodes `value` through the cache after it: the same bytes as without a cache.
template <class T>
void ExpectWrittenAfterEach(const T& value, Codec::RecordCache& cache, std::span<const ListChange> changes) {
    // The changes act on the same object that value refers to, so they show in the next encoding.
    // Both counts are those of the latest encoding and do not add up.
    for (const auto& [change, make, listsKept, found] : changes) {
        SCOPED_TRACE(change);
        make();
        EXPECT_EQ(Codec::WriteMessagePack(Codec::RefTo(value), &cache), Codec::WriteMessagePack(Codec::RefTo(value)));
        EXPECT_EQ(cache.ListsKept(), listsKept);
        EXPECT_EQ(cache.Found(), found);
    }
}

TEST(CodecTest, ALongListWhoseRecordsDidNotChangeIsCopiedWholeAndWritesTheSameBytes) {
    Ground ground;
    for (int i = 0; i < 40; ++i) ground.shared.push_back(std::make_shared<Tile>(i));
    ground.held.resize(20);
    Codec::RecordCache cache;
    // Fills the cache with 2 lists and 60 records; the bytes are not needed.
    Codec::WriteMessagePack(Codec::RefTo(ground), &cache);
    const ListChange changes[] = {
        {"none", [] {}, 2, 60},
        {"a setter", [&] { ground.shared[7]->SetHeight(70); }, 1, 59},
        {"none after it", [] {}, 2, 60},
        {"one held by value", [&] { ground.held[19].SetHeight(3); }, 1, 59},
        {"one set to none", [&] { ground.shared[3] = nullptr; }, 1, 59},
        {"one put back", [&] { ground.shared[3] = std::make_shared<Tile>(3); }, 1, 59},
        {"two swapped", [&] { std::swap(ground.shared[1], ground.shared[30]); }, 1, 60},
        {"one removed", [&] { ground.shared.erase(ground.shared.begin() + 5); }, 1, 59},
        {"the same again", [] {}, 2, 59},
        {"a read of the whole", [&] { ground = Codec::Decode<Ground>(Codec::Encode(ground)); }, 0, 0},
        {"none after the read", [] {}, 2, 59},
    };
    // A change in one list leaves the other to be copied whole, and the records that stayed the
    // same are still found singly. Swapping two pointers therefore finds all 60 but keeps one
    // list. A null entry is no record, so 59 remain.
    ExpectWrittenAfterEach(ground, cache, changes);
}

/// A record holding a long list of records by value, changed only through its setters.
class Region {
public:
    /// Tiles that all differ, from region to region too, so that bytes found in a wrong place show.
    explicit Region(int number = 0) {
        // Twenty tiles a region and steps of 100 keep the heights apart: tile 3 of region 5 has
        // 503.
        for (int i = 0; i < 20; ++i) _tiles.emplace_back(number * 100 + i);
    }

    void SetName(std::string name) {
        _name = std::move(name);
        _stamp.Renew();
    }
    void SetTileHeight(std::size_t at, int height) {
        // Both stamps must be renewed. The tile's alone would not do, because the region's bytes
        // contain the tile and would be copied whole under its old stamp.
        _tiles[at].SetHeight(height);
        _stamp.Renew();
    }

    std::uint64_t CodecStamp() const { return _stamp.Value(); }
    void CodecAfterRead() { _stamp.Renew(); }

    CODEC_FIELDS(Codec::Named("name", _name), Codec::Named("tiles", _tiles))

private:
    std::string _name = "region";
    std::vector<Tile> _tiles;
    Codec::Stamp _stamp;
};

struct Realm {
    Tile before;
    std::vector<Region> regions;

    CODEC_FIELDS(before, regions)
};

TEST(CodecTest, ListsWithinAListCopiedWholeAreFoundAgainWhereTheCopyPutThem) {
    Realm realm;
    for (int number = 0; number < 18; ++number) realm.regions.emplace_back(number);
    Codec::RecordCache cache;
    // The regions' list is copied whole to where it now starts, after the tile before it has grown; a region renamed
    // then finds its tiles' list where that copy carried it, and a tile changed after that finds the other tiles where
    // the next copy carried them.
    const ListChange changes[] = {
        {"the first", [] {}, 0, 0},
        {"none", [] {}, 1, 1 + 18 + 18 * 20},
        // The other regions are found as records; the changed one's other tiles where the copy carried them.
        {"a tile", [&] { realm.regions[5].SetTileHeight(3, 7); }, 0, 1 + 17 + 19},
        {"the tile before", [&] { realm.before.SetHeight(1 << 20); }, 1, 18 + 20},
        {"a name", [&] { realm.regions[5].SetName("north"); }, 1, 1 + 17 + 20},
        {"none after the name", [] {}, 1, 1 + 18 + 20},
        {"another tile", [&] { realm.regions[5].SetTileHeight(16, 2); }, 0, 1 + 17 + 19},
        {"none at the end", [] {}, 1, 1 + 18 + 20},
    };
    // In the second step the whole list is copied, and all 379 records count. Once region 5
    // changes, the others are found as one record each and their tiles drop out of the count. The
    // larger height of the tile before takes five bytes instead of one, which moves the list by
    // four.
    ExpectWrittenAfterEach(realm, cache, changes);
}

TEST(CodecTest, JsonMatchesMembersByName) {
    // An unknown member is skipped, null leaves the name empty, and 4.0 passes as a whole number.
    EXPECT_EQ(Codec::FromJsonText<Item>(R"({"other":[1],"name":null,"id":4.0})"), Item{4});
    EXPECT_THAT([] { Codec::FromJsonText<Item>(R"({"path":[{"x":"1"}]})"); },
                ThrowsMessage<Codec::Error>("path: x: expected an integer"));
    EXPECT_THROW(Codec::FromJsonText<Item>(R"({"id":1e30})"), Codec::Error);
    // Text after the end of the value is an error and is not ignored.
    EXPECT_THROW(Codec::FromJsonText<Item>("{} x"), Codec::Error);
    EXPECT_FALSE(Codec::ToJson(Filled(), Codec::JsonMaps::Omitted).Contains("bags"));
    // The option works on reading too: bags are in the text but are passed over.
    EXPECT_TRUE(Codec::FromJsonText<World>(FilledJson, Codec::JsonMaps::Omitted).bags.empty());
}

TEST(JsonCodecTest, KeepsMemberOrderAndAnswersForMissingValues) {
    Json json = Json::Object{{"z", "é\n"}, {"a", 1}};
    // Naming a missing member creates it, and Add makes it a list. Giving "a" a new value
    // afterwards leaves it in its old place before the list.
    json["list"].Add(true);
    json["a"] = 2.5;
    EXPECT_EQ(json.Dump(), R"({"z":"é\n","a":2.5,"list":[true]})");
    EXPECT_EQ(Json::Parse(json.Dump(2)), json);
    // A missing member can be asked for members in turn, and the fallback is returned at the end.
    EXPECT_EQ(json.Get("none").Get("deeper").AsInt(-1), -1);
}

TEST(JsonCodecTest, ANameGivenTwiceReadsAsItIsWritten) {
    // Few members and many are written by different paths.
    for (const int others : {0, 10}) {
        std::string text = R"({"a":1,"b":2)";
        for (int i = 0; i < others; ++i) text += fmt::format(R"(,"k{}":{})", i, i);
        Json json = Json::Parse(text + R"(,"a":3})");
        SCOPED_TRACE(json.Dump());
        EXPECT_EQ(json.Get("a").AsInt(), 3);
        EXPECT_EQ(Json::Parse(json.Dump()).Get("a").AsInt(), 3);
        // The new value must land on the member that a reader takes, the last of the two, or the
        // old 3 would win after writing and parsing.
        json["a"] = 4;
        EXPECT_EQ(Json::Parse(json.Dump()).Get("a").AsInt(), 4);
    }
}

TEST(JsonCodecTest, WritesWhatTheParserLibraryWrites) {
    using Document = nlohmann::ordered_json;
    // Compact text with letters beyond ASCII left as they are. Broken UTF-8 is replaced, where the
    // library would throw by default.
    const auto libraryText = [](const Document& document) {
        return document.dump(-1, ' ', false, Document::error_handler_t::replace);
    };
    std::string many = "{";
    // Twenty members share seven names, so k0 is given 0, 7 and 14; this covers repeats in a large
    // object.
    for (int i = 0; i < 20; ++i) many += fmt::format(R"("k{}":{},)", i % 7, i);
    many += R"("last":[]})";
    const std::string texts[] = {
        R"({"z":"é\n","a":2.5,"list":[true,false,null],"n":-9223372036854775808,"e":{},"l":[],"s":""})",
        R"([0.1,1e300,-0.0,1.0,100000000000000000000.0,1.5e-7,3,-12,9223372036854775807])",
        R"(["\"\\\/\b\f\n\r\t\u0001\u001f\u007f ~","\u00e9\u20ac\ud83d\ude00",{"\n":"\"a\""}])",
        R"({"a":1,"b":{"c":2,"c":[3]},"a":{"x":null}})",
        R"([[[{"x":[{}]}]],{"__type":"bytes","value":"AAEC+/9=="}])",
        many,
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Json::Parse(text).Dump(), libraryText(Document::parse(text)));
    }
    // Long plain text is looked at a word at a time: every byte is written as the library writes it, wherever it
    // lies in a word or in the letters left over after the last.
    for (std::size_t length = 1; length <= 24; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            for (int byte = 0; byte < 256; ++byte) {
                std::string text = std::string("AAEC+/9zZ0123456789~ w+/=").substr(0, length);
                text[at] = static_cast<char>(byte);
                SCOPED_TRACE(fmt::format("{:#x} at {} of {}", byte, at, length));
                // Stops at the first mismatch, as one wrong byte would otherwise be reported for
                // hundreds of positions.
                ASSERT_EQ(Json(text).Dump(), libraryText(Document(text)));
            }
        }
    }
    for (const std::string text : {"bad \xff byte", "cut \xe2\x82", "\x7f\x01"}) {
        EXPECT_EQ(Json(Json::Array{text, Json::Object{{text, 0.1f}}}).Dump(),
                  libraryText(Document::array({text, Document::object({{text, Json(0.1f).AsDouble()}})})));
    }
}

TEST(CsvCodecTest, ReadsByColumnNameAndWritesWhatItReads) {
    // Covers a comment line, columns in another order, a quoted cell with a comma, doubled quotes
    // and a line break, and a blank line. The last row has an empty name and no path cell, so
    // those keep their defaults.
    const auto items = Csv::Read<Item>("# items\r\nname,id,path\r\n\"a,\"\"b\"\"\nc\",1,\"1,2/3,4\"\r\n\r\n,2");
    EXPECT_THAT(items, ElementsAre(Item{1, "a,\"b\"\nc", 1, {{1, 2}, {3, 4}}}, Item{2}));
    EXPECT_EQ(Csv::Read<Item>(Csv::Write(items)), items);
}

TEST(CsvCodecTest, FaultsCarryTheirLine) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"#\nid,size", 2, "unknown column 'size'"}, {"name,id\n\"a\nb\",1\nc,1x", 4, "id: '1x' is not a whole number"},
        {"id\n3000000000", 2, "out of range"},      {"id\n1,2", 2, "needs quotes"},
        {"name\n\"open\n", 2, "never closed"},
    };
    for (const auto& [text, line, reason] : cases) {
        EXPECT_THAT([&] { Csv::Read<Item>(text); },
                    testing::Throws<Csv::Error>(AllOf(testing::Property(&Csv::Error::Line, line),
                                                      testing::Property(&Csv::Error::what, HasSubstr(reason)))));
    }
}

}  // namespace
