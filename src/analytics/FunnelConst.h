/*
 * Constant tables that turn a funnel step into the text it is reported under, one table for each
 * step enum. Every enumerator has an entry, so a new step needs its label added here as well. The
 * two-digit prefixes make the labels sort as text in step order: "02." comes before "10.". The
 * tables are inline, so all the sources that include them share one copy.
 */
#pragma once

#include <map>
#include <string>

#include "analytics/FunnelSteps.h"

/// The label that each funnel step is reported under.
namespace FunnelConst {

// The tables are const, so `operator[]` does not compile on them. Read them with `at`, which
// throws `std::out_of_range` for a step without a label, or with `find`. Iteration follows the
// enumerators' values.
template <typename Step>
using Labels = std::map<Step, std::string>;

// The step enums count from 1, so a zero-initialised step has no label in these tables.
inline const Labels<CoinType> CoinFunnelStep = {
    {CoinType::GetTheCoin, "01. Get the Coin"},
    {CoinType::GoToShop, "02. Go to Shop"},
};

inline const Labels<MysteriousSealType> MysteriousSealFunnelStep = {
    {MysteriousSealType::Discover, "01. Discover Mysterious Seal"},
    {MysteriousSealType::Buy, "02. Buy Mysterious Seal"},
};

inline const Labels<QuestClearType> QuestClearFunnelStep = {
    {QuestClearType::Clear, "01. Clear the Quest"},
    {QuestClearType::Tap, "02. Tap the Cleared Statue"},
};

// The only one of the short funnels with three steps; the popup stands between the sleep and the
// awakening.
inline const Labels<RoruzeAwakeType> RoruzeAwakeFunnelStep = {
    {RoruzeAwakeType::AllSleep, "01. Creature All Sleep"},
    {RoruzeAwakeType::Popup, "02. Roruze Awake Popup"},
    {RoruzeAwakeType::Awake, "03. Roruze Awake"},
};

// The same two texts appear in `FtueFunnelStep` as steps 33 and 34, under other numbers. A change
// of wording here does not reach them.
inline const Labels<ManaStoneType> ManaStoneFunnelStep = {
    {ManaStoneType::TabTheManaStone, "01. Tap the Manastone"},
    {ManaStoneType::GetTheReward, "02. Get the Rewarded"},
};

// Look labels up by enumerator and do not work out the number from its value. The two agree up to
// `FTUE_40`, but `FTUE_41` has the value 42 and the label "41.", and `FTUE_42` has the value 43
// and the label "42.". No enumerator has the value 41.
inline const Labels<FtueType> FtueFunnelStep = {
    {FtueType::FTUE_01, "01. App Launched"},
    {FtueType::FTUE_02, "02. Intro Cutscene"},
    {FtueType::FTUE_03, "03. Game Start Script Complete"},
    {FtueType::FTUE_04, "04. Mission 01 Start"},
    {FtueType::FTUE_05, "05. Merged for the First Time"},
    {FtueType::FTUE_06, "06. Main Camp 0 Open"},
    {FtueType::FTUE_07, "07. Mission 01 Cleared"},
    {FtueType::FTUE_08, "08. Mission 02 Start"},
    {FtueType::FTUE_09, "09. Mission 02 Cleared"},
    {FtueType::FTUE_10, "10. Mission 03 Start"},
    {FtueType::FTUE_11, "11. Harvested for the First Time"},
    {FtueType::FTUE_12, "12. Used orb for the First Time"},
    {FtueType::FTUE_13, "13. Mission 03 Cleared"},
    {FtueType::FTUE_14, "14. Mission 04 Start"},
    {FtueType::FTUE_15, "15. 5 Merged for the First Time"},
    {FtueType::FTUE_16, "16. Mission 04 Cleared"},
    {FtueType::FTUE_17, "17. Mission 05 Start"},
    {FtueType::FTUE_18, "18. Tap the Magnet icon"},
    {FtueType::FTUE_19, "19. Used magnet for the First Time"},
    {FtueType::FTUE_20, "20. Discovered Roruze"},
    {FtueType::FTUE_21, "21. Mission 05 Dialogue2"},
    {FtueType::FTUE_22, "22. Main Camp 1 Open"},
    {FtueType::FTUE_23, "23. Mission 05 Dialogue3"},
    {FtueType::FTUE_24, "24. Tap the Quest Statue"},
    {FtueType::FTUE_25, "25. Mission 05 Cleared"},
    {FtueType::FTUE_26, "26. Mission 06 Start"},
    {FtueType::FTUE_27, "27. Mission 06 Cleared"},
    {FtueType::FTUE_28, "28. Mission 07 Start"},
    {FtueType::FTUE_29, "29. Merged Barren Lands"},
    {FtueType::FTUE_30, "30. Mission 07 Dialogue2"},
    {FtueType::FTUE_31, "31. Mission 07 Cleared"},
    {FtueType::FTUE_32, "32. Mission 08 Start"},
    {FtueType::FTUE_33, "33. Tap the Manastone"},
    {FtueType::FTUE_34, "34. Get the Rewarded"},
    {FtueType::FTUE_35, "35. Mission 08 Dialogue2"},
    {FtueType::FTUE_36, "36. Mission 08 Cleared"},
    {FtueType::FTUE_37, "37. Mission 09 Start"},
    {FtueType::FTUE_38, "38. Mission 09 Cleared"},
    {FtueType::FTUE_39, "39. Mission 10 Start"},
    {FtueType::FTUE_40, "40. Merged Desolate Land"},
    {FtueType::FTUE_41, "41. Mission 10 Cleared"},
    {FtueType::FTUE_42, "42. Get the Post"},
};

}  // namespace FunnelConst
