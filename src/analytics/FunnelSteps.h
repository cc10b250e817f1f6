#pragma once

#include "base/EnumNames.h"

// The steps of each funnel, in order. The first opens its funnel. `FunnelConst` has their labels.

NAMED_ENUM(CoinType, GetTheCoin = 1, GoToShop);
NAMED_ENUM(MysteriousSealType, Discover = 1, Buy);
NAMED_ENUM(QuestClearType, Clear = 1, Tap);
NAMED_ENUM(RoruzeAwakeType, AllSleep = 1, Popup, Awake);
NAMED_ENUM(ManaStoneType, TabTheManaStone = 1, GetTheReward);
NAMED_ENUM(FtueType, FTUE_01 = 1, FTUE_02, FTUE_03, FTUE_04, FTUE_05, FTUE_06, FTUE_07, FTUE_08, FTUE_09, FTUE_10,
           FTUE_11, FTUE_12, FTUE_13, FTUE_14, FTUE_15, FTUE_16, FTUE_17, FTUE_18, FTUE_19, FTUE_20, FTUE_21, FTUE_22,
           FTUE_23, FTUE_24, FTUE_25, FTUE_26, FTUE_27, FTUE_28, FTUE_29, FTUE_30, FTUE_31, FTUE_32, FTUE_33, FTUE_34,
           FTUE_35, FTUE_36, FTUE_37, FTUE_38, FTUE_39, FTUE_40, FTUE_41 = 42, FTUE_42);

/// The milestones of a new player's first session, for `AppEventManager::FtueFunnel`.
namespace FtueFunnelAppEvent {

inline constexpr char APP_LAUNCHED[] = "01. App Launched";
inline constexpr char TITLE_DISPLAYED[] = "02. Title Screen is Disaplyed";
inline constexpr char GAME_START_BUTTON_TOUCHED[] = "03. Game Start Button Touched";
inline constexpr char GAME_START_SCRIPT_COMPLETE[] = "03-1. Game Start Script Complete";
inline constexpr char TUTORIAL_01_POPUP_APPEARED[] = "04. Tutorial 01 Popup Appeared";
inline constexpr char TUTORIAL_01_POPUP_CLOSED[] = "05. Tutorial 01 Popup Closed";
inline constexpr char PLAYER_MERGE_FIRSTTIME[] = "06. Player Merged for the First Time";

}  // namespace FtueFunnelAppEvent
