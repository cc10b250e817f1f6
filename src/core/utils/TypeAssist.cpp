/*
 * Turns enum values and object ids into the fixed texts used for reports and skins. The enum
 * overloads all go through one helper that uses the value as an index into a list, so each list
 * must keep the order of its enum, which has to count up from 0. An enumerator inserted in the
 * middle would shift every text after it.
 */
#include "core/utils/TypeAssist.h"

#include <map>

#include "base/OrderedMap.h"
#include "core/utils/SceneObjects.h"

namespace TypeAssist {
namespace {

/// `texts` are in the order of the values. Where there is none, the value's own name stands in.
template <NamedEnum Enum>
std::string TextOf(Enum value, std::initializer_list<const char*> texts) {
    // A negative value becomes a huge index and fails the size test, which has to come before the
    // element is read. A null entry falls back to the enumerator's name in the same way as an
    // index past the end.
    const auto index = static_cast<size_t>(value);
    return index < texts.size() && texts.begin()[index] ? texts.begin()[index] : EnumName(value);
}

}  // namespace

std::string ToYesNo(bool value) {
    return value ? "YES" : "NO";
}

std::string ToName(eAdPlacement value) {
    // The null entry holds the place of value 2, which is reported under its own name, and keeps
    // the later texts in line.
    return TextOf(value, {"Wake up Creature", "Event Fever Time", nullptr, "Change Quest", "Refresh Daily Store",
                          "Summon Forgotten Island", "Diamond Baloon"});
}

std::string ToName(ePlayerInteraction value) {
    return TextOf(value, {"Rated : High - Sent to Store", "Rated : Low", "Later", "Closed"});
}

std::string ToName(eFanPagePlayerInteraction value) {
    return TextOf(value, {"Later", "Visited", "Closed"});
}

std::string ToName(eStarRatingCloseBuy value) {
    return TextOf(value, {"N/A", "X Button", "Tap Background", "Back Key"});
}

std::string ToName(REVIEW_STATE value) {
    return TextOf(value, {"None", "Hate", "Later", "Reviewed"});
}

std::string ToName(LIKE_STATE value) {
    return TextOf(value, {"None", "Later", "Visited"});
}

std::string ToName(eRatingObjectCreatedPlacement value) {
    return TextOf(value, {"Level 5 Object Created", "Egg Nest Tapped", "Spring Goddes Tapped"});
}

std::string ToSkin(int objectID) {
    // Built once, on the first call, and only read after that.
    static const std::map<int, std::string> skins{
        {1402101, "MushroomFlakeF_1"}, {1402102, "MushroomFlakeF_2"}, {1402301, "SnowflakeF_1"},
        {1900101, "BubbleF"},          {1900201, "Bubble_Reward"},    {1900501, "FlowerSeedF"},
        {1900601, "EventBalloon"},     {1900701, "Bubble_Pass1"},     {1900801, "Bubble_Pass2"},
        {1900901, "Bubble_CC"},        {1901301, "AdsBalloon"},       {1903101, "Bubble_DimensionConsume"},
        {1904101, "Bubble_Focused"},
    };
    return ValueOr(skins, objectID);
}

void Initialize(SceneObject& object, SceneObject& parent) {
    Utility::SetTransformState(object, parent);
}

}  // namespace TypeAssist
