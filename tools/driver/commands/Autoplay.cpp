#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/time/DateTime.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampUtility.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/missions/Module_missionAngel.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/ChargeBehaviourNew.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "core/Global.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/BehaviourSpecs.h"
#include "driver/Driver.h"
#include "driver/commands/CellPoints.h"
#include "driver/commands/Spender.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Collider.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/controls/Button.h"
#include "rewards/inventory/ModuleInventory.h"
#include "rewards/inventory/popups/PopupInventory.h"
#include "tutorial/ModuleTutorialManager.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/dialogue/PopupDialogue.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr double HarvestSeconds = 6;
/// Taps on an orb or a button that does nothing, before a player turns to something else.
constexpr int PatienceTaps = 3;
constexpr int RetryTurns = 20;
/// From this mission on, a player also brings one of a kind beside dead land that holds a mergeable piece of it, keeps
/// what the island's land healed only by a merge wants, and gathers more of it.
constexpr int JoinMission = 10;
/// The camera's size at which a player sees enough of the board to play, and the most a player zooms out.
constexpr double ComfortableSize = 500;
constexpr double WidestSize = 1200;
constexpr float ZoomOutNotches = -3;
constexpr std::array Steps{Vec2Int{1, 0}, Vec2Int{-1, 0}, Vec2Int{0, 1}, Vec2Int{0, -1}};
/// A wait for the next island that a player spends away from the game, rather than watching it.
constexpr int LongWaitSeconds = 10;
/// The creature power at which new parts of the game open.
constexpr std::array PowerGates{30, 100};
/// The names of the widgets that a player looks for.
constexpr std::array<std::string_view, 34> LookedFor{"next",
                                                     "check",
                                                     "tap",
                                                     "tutorialArrow",
                                                     "btnMerge",
                                                     "dislike",
                                                     "later",
                                                     "close",
                                                     "btnSell",
                                                     "buttonSell",
                                                     "redDot",
                                                     "button",
                                                     "btnSelf",
                                                     "toggle",
                                                     "btnOk",
                                                     "btnJoin",
                                                     "btnPreJoin",
                                                     "btnRewardNoty",
                                                     "container_claim",
                                                     "buttonShow",
                                                     "buttonConfirm",
                                                     "buttonClaim",
                                                     "btnRewardClaim",
                                                     "claim",
                                                     "ok",
                                                     "tapArea",
                                                     "btnClaim",
                                                     "btnClaimFinal",
                                                     "buttonInventory",
                                                     "retrieveButton",
                                                     "aggregatedRedDot",
                                                     "tabShop",
                                                     "buy",
                                                     "blocker"};
/// Whether an object bears one of the names looked for. Most of a camp's objects are told apart by the first letter of
/// their names, or by their length, before any name is compared.
bool IsLookedFor(const std::string& name) {
    // Bit n of a mark stands for a first letter, or a length, of n.
    struct Marks {
        std::array<std::uint64_t, 4> firsts{};
        std::uint64_t lengths = 0;
    };
    static constexpr Marks Marked = [] {
        Marks marks;
        for (const std::string_view looked : LookedFor) {
            const auto first = static_cast<unsigned char>(looked.front());
            marks.firsts[first / 64] |= std::uint64_t{1} << (first % 64);
            marks.lengths |= std::uint64_t{1} << looked.size();
        }
        return marks;
    }();
    if (name.empty() || name.size() >= 64 || (Marked.lengths >> name.size() & 1) == 0) return false;
    const auto first = static_cast<unsigned char>(name.front());
    if ((Marked.firsts[first / 64] >> (first % 64) & 1) == 0) return false;
    return std::ranges::find(LookedFor, name) != LookedFor.end();
}

/// The free things that popups offer, and the buttons that take them, tried in turn before a popup is left.
struct Answer {
    std::string_view popup;
    std::array<std::string_view, 3> buttons;
};
constexpr std::array Answers{
    Answer{"Popup_Attendance", {"buttonClaim"}},
    Answer{"Event_PopupProgress", {"btnOk"}},
    Answer{"Event_PopupProgress2", {"btnOk"}},
    Answer{"Event_PopupNotice", {"btnPreJoin", "btnJoin", "btnOk"}},
    Answer{"Event_PopupNotice2", {"btnPreJoin", "btnOk"}},
    Answer{"Event_PopupNotice3", {"btnJoin"}},
    Answer{"Event_PopupReward", {"btnOk"}},
    Answer{"Event_PopupReward2", {"btnOk"}},
    Answer{"Event_PopupClose", {"btnOk"}},
    // Its shop gives a box of wishing stars for nothing every few hours.
    Answer{"Popup_5MergeEvent", {"btnRewardClaim", "shopSlot0/buy", "tabShop"}},
    Answer{"Popup_ChestEvent_Christmas", {"buttonClaim"}},
    Answer{"DiamondPass_Main", {"normalRewardSlot/claim"}},
    Answer{"DiamondPass_PopupReward", {"ok"}},
    Answer{"LumoraCollection_CardOpen", {"tapArea"}},
    Answer{"LumoraCollection_Main", {"btnClaim", "btnClaimFinal"}},
    Answer{"LumoraCollection_SeasonEnd", {"btnOk"}},
    Answer{"PopupCommonReward", {"btnOk"}},
};
/// The side buttons of the live-event menu that a player opens when their red dot shows.
constexpr std::array<std::string_view, 3> EventMenuButtons{"btnChestEvent", "btnAttendance", "collectionButton"};
/// How long a player stays in the event camp on one visit, and how long it keeps away before it goes again.
constexpr double EventCampVisitSeconds = 1200;
constexpr double EventCampReturnSeconds = 4 * 3600;
/// How often a player looks into the live-event menu with no red dot on it, for an event to join.
constexpr double EventMenuSeconds = 2 * 3600;
/// A plain thing with no use on the board that has stood this long, a player puts on the storage island, keeping
/// some of its room for what a full board would otherwise sell; with fewer free cells than this it puts such a thing
/// away at once. What it takes back leaves as many free.
constexpr double UnusedSeconds = 1800;
constexpr int SpareStorage = 2;
constexpr int RoomToStore = 4;
/// How long a player watches things go into the storage island and come out of it.
constexpr double StoringSeconds = 2;
constexpr double TakingBackSeconds = 10;
/// The area padlock's button, the black hole's, and the sale's in the selection bar and in its question.
constexpr std::string_view PadlockButton = "TabToUnlcokArea/tap";
constexpr std::string_view BonusButton = "BlackHole/btnMerge";
constexpr std::string_view SellButton = "buttons/btnSell";
constexpr std::string_view ConfirmSellButton = "sellPanel/buttonSell";
/// How long a player watches for a button that a tap brings up.
constexpr double ButtonWaitSeconds = 1;
/// How often the tally reads the game's records.
constexpr double LookSeconds = 10;
/// In a run for a stretch of time, a player that found nothing to do for a minute is away for an hour, with the game
/// closed.
constexpr double IdleSeconds = 60;
constexpr double IdleAwaySeconds = 3600;
/// A wait this long the player spends with the game closed.
constexpr int ClosedAfterSeconds = 3600;
/// There, too, a player that kept busy this many turns on end, as on a full board, takes a break.
constexpr int BusyTurns = 600;

/// Whether a press lands on the board, by screen pixel. Nothing on the screen moves while a player decides, so
/// what one look found holds until the next.
std::map<std::pair<int, int>, bool> openPoints;

/// A screen point for a point on the board, when it shows and nothing covers it.
std::optional<Vec2> OpenPoint(Vec2 world) {
    const Vec2 point = CampEngine::WorldCamera().WorldToScreen(world);
    const std::pair pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    const auto [found, isNew] = openPoints.try_emplace(pixel);
    if (isNew) found->second = OpenScreenPoint(world).has_value();
    return found->second ? std::optional(point) : std::nullopt;
}

/// Where on a bubble's glass a finger is tried, from its middle, as fractions of half the glass's size.
constexpr std::array<Vec2, 5> GlassSpots{{{0, 0}, {-0.5f, 0}, {0.5f, 0}, {0, 0.5f}, {0, -0.5f}}};

/// How many times the angel stood ready to be tapped with some of her out of sight or under the HUD.
int angelsOutOfSight = 0;

Json AngelsOutOfSight(Driver&) {
    return angelsOutOfSight;
}

/// A player who does what the screen shows: reads the conversations, follows the hand, taps what is pointed at,
/// bubbles, orbs and the angel, and otherwise merges three or more equal things, onto dead land where it can.
class Player {
public:
    /// With a spender, the player also buys now and then.
    Player(Driver& driver, Spender* spender) : _driver(driver), _spender(spender) {}

    /// One thing a player would do now; false when there was nothing to do.
    bool Act() {
        if (!CampEngine::IsInited() || !CampEngine::GetCamp()) return false;
        NoteLastFloatingTap();
        // Now and then a player tries again what did not answer before.
        if (++_turns % RetryTurns == 0) Forget();
        LookAtScreen();
        NoteNeeds();
        const std::pair<const char*, bool (Player::*)()> actions[] = {{"read", &Player::ReadDialogue},
                                                                      {"spend", &Player::Spend},
                                                                      {"close", &Player::ClosePopup},
                                                                      {"bonus", &Player::StartBonusMission},
                                                                      {"look", &Player::LookAround},
                                                                      {"follow", &Player::FollowLesson},
                                                                      {"angel", &Player::TapAngel},
                                                                      {"mail", &Player::OpenMail},
                                                                      {"pass", &Player::ClaimPass},
                                                                      {"minievent", &Player::ClaimMiniEvent},
                                                                      {"events", &Player::UseEventMenu},
                                                                      {"home", &Player::LeaveEventCamp},
                                                                      {"chest", &Player::OpenChestIsland},
                                                                      {"wish", &Player::UseMiniEventThings},
                                                                      {"bubble", &Player::TapBubble},
                                                                      {"orb", &Player::UseOrb},
                                                                      {"arrow", &Player::TapUnderArrow},
                                                                      {"unlock", &Player::OpenArea},
                                                                      {"pointed", &Player::TapPointedObject},
                                                                      {"fetch", &Player::TakeBackNeeded},
                                                                      {"join", &Player::JoinGroup},
                                                                      {"five", &Player::MergeFive},
                                                                      {"merge", &Player::Merge},
                                                                      {"store", &Player::StoreUnused},
                                                                      {"sell", &Player::SellToMakeRoom},
                                                                      {"gather", &Player::GatherForMerge},
                                                                      {"generator", &Player::UseIslandGenerator},
                                                                      {"pan", &Player::PanToIsland},
                                                                      {"harvest", &Player::HarvestTree}};
        for (const auto& [name, action] : actions) {
            // The game may have restarted while an earlier action waited; what this turn saw is gone with it.
            if (!CampEngine::IsInited() || !CampEngine::GetCamp()) return false;
            if ((this->*action)()) {
                _driver.Output() << "autoplay: " << name << '\n';
                return true;
            }
        }
        // With nothing else to do, a player tries again what did not answer before.
        Forget();
        return false;
    }

    /// The game was closed and started again: what the player saw of the screen is gone, what it did stays.
    void Restarted() {
        Forget();
        _escapedPopup.clear();
        _isMenuOpen = false;
        _bubblesAtLastTap = 0;
        _bonusShownSince.reset();
        if (_enteredEventCampAt) _leftEventCampAt = Now();
        _enteredEventCampAt.reset();
    }

    /// What went into the storage island and came out of it, as the player watched it go.
    struct Storage {
        int in = 0;
        int out = 0;
        /// Moves in which what left the board and what was stored, or the other way, differed.
        int faults = 0;
    };
    const Storage& Storing() const { return _storage; }

    /// Taps on what floats, and how many of them opened it: a tap on a bubble that cannot open, as on a full board,
    /// leaves it where it was. Life Seeds drift in from the sky in waves for as long as the game is played, so a long
    /// run catches many more of them than it pops bubbles.
    struct FloatingTaps {
        int taps = 0;
        int seedsCaught = 0;
        int bubblesOpened = 0;
        int othersOpened = 0;
    };
    const FloatingTaps& TapsOnFloating() {
        NoteLastFloatingTap();
        return _floatingTaps;
    }

    /// Whether the game stopped answering, so that a player would close it and start it again: the black hole's
    /// button has stood for a long while through taps and slides.
    bool WantsRestart() {
        constexpr double PatienceSeconds = 900;
        if (!_bonusShownSince || Now() - *_bonusShownSince < PatienceSeconds) return false;
        _bonusShownSince.reset();
        return true;
    }

private:
    using Object = Handle<CampObjectBase>;

    /// What dead land asks of a thing: nothing; its chain as material, at or below the level that the land holds, to
    /// merge up and not to sell; or the very kind that the island's land healed only by a merge wants, kept as it is.
    enum class Need { None, Material, Kept };

    /// Those of a kind that touch a cell, directly or through each other, and how many of them stand on dead land.
    struct Group {
        int size = 0;
        int dead = 0;
        /// Healing more comes first, then merging more.
        bool Better(const Group& other) const { return std::pair(dead, size) > std::pair(other.dead, other.size); }
    };

    /// What land healed only by a merge wants of a chain: its lowest level, and what such land of that level holds
    /// already beyond the pieces a player could lift (see `HeldBy`).
    struct Want {
        int level = 0;
        int held = 0;
    };

    /// One look over the screen serves every question of a turn.
    void LookAtScreen() {
        openPoints.clear();
        // Of the camp's thousands of objects only those of the names looked for are gone into.
        _widgets = World::Current().Scenes().FindAll<Widget>(
            Search::Active, [](const SceneObject& object) { return IsLookedFor(object.Name()); });
    }

    Handle<Widget> Find(std::string_view path) const { return WidgetSearch::FindVisible(path, _widgets); }

    void Forget() {
        _orbTaps.clear();
        _pointedTaps.clear();
        _idleGeneratorTaps.clear();
        _findHarvests.clear();
        _gathers.clear();
        _gatherCount = 0;
        _padlockTaps.clear();
        _refusedSales.clear();
        _refusedStores.clear();
        _idleBubbleTaps = 0;
        _buttonTaps.clear();
        _answerTaps.clear();
        _mergeTries.clear();
        _fiveSteps.clear();
        _lookedFrom.reset();
        _draggedFrom.reset();
        _slidTowards = false;
    }

    bool Spend() { return _spender && _spender->Act(); }

    bool ReadDialogue() {
        // Other popups show ticks of the same name.
        const std::string popup = _driver.State("popup").AsString();
        if (!popup.empty() && popup != "Popup_Dialogue") return false;
        // A player reads a talk once its panel stands, and does nothing else meanwhile: its buttons do not answer
        // while it grows in.
        using Quillmara::UI::Dialogue::PopupDialogue;
        const auto talk = PopupManager::Registered()
                              ? PopupManager::Instance().Get<PopupDialogue>(E_Resource::Popup_Dialogue)
                              : nullptr;
        if (talk && talk->IsGrowingIn()) return true;
        for (const char* button : {"next", "check"}) {
            const Handle<Widget> widget = Find(button);
            if (widget && !WidgetSearch::CoverOf(*widget)) {
                _driver.Tap(*widget);
                return true;
            }
        }
        return false;
    }

    /// A popup that the lessons did not open is left by the back key first, each time it shows; when the back key
    /// did not leave it by the next turn, by the answer that asks for nothing.
    bool ClosePopup() {
        const std::string popup = _driver.State("popup").AsString();
        if (popup.empty() || popup == "Popup_Dialogue") {
            _escapedPopup.clear();
            return false;
        }
        if (_escapedPopup != popup && AnswerPopup(popup)) return true;
        _driver.Output() << "autoplay: leaving " << popup << '\n';
        if (_escapedPopup == popup) {
            for (const char* answer : {"dislike", "later", "close"}) {
                const Handle<Widget> button = Find(answer);
                if (button && !WidgetSearch::CoverOf(*button)) {
                    _driver.Tap(*button);
                    _escapedPopup.clear();
                    return true;
                }
            }
        }
        _escapedPopup = popup;
        _driver.Press(Key::Escape);
        return true;
    }

    /// A popup that offers something free is taken up: its buttons in turn, each a few times, and the mailbox mail by
    /// mail. Nothing is bought.
    bool AnswerPopup(const std::string& popup) {
        if (popup == "Popup_MailBox") return ClaimMail();
        if (popup == "Popup_Inventory") return TakeBackFromPopup();
        const auto answer = std::ranges::find(Answers, popup, &Answer::popup);
        if (answer == Answers.end()) return false;
        // The event's notices and progress take the player into its camp, which it visits only now and then.
        const bool entersEventCamp = popup.starts_with("Event_PopupProgress") || popup.starts_with("Event_PopupNotice");
        if (entersEventCamp && Now() - _leftEventCampAt < EventCampReturnSeconds) return false;
        for (const std::string_view name : answer->buttons) {
            if (name.empty()) continue;
            const std::string path = fmt::format("{}/{}", popup, name);
            if (TapShown(path) && ++_answerTaps[path] <= PatienceTaps) {
                _driver.Output() << "autoplay: answer " << path << '\n';
                _driver.Tap(*Find(path));
                return true;
            }
        }
        return false;
    }

    /// Whether a widget shows uncovered.
    bool TapShown(std::string_view path) const {
        const Handle<Widget> widget = Find(path);
        return widget && !WidgetSearch::CoverOf(*widget);
    }

    /// The live-event menu's button shows: while the menu is open, the catcher that folds it lies over the button
    /// and takes its tap.
    bool IsEventToggleShown() const {
        const Handle<Widget> toggle = Find("eventToggle/toggle");
        const Handle<SceneObject> cover = toggle ? WidgetSearch::CoverOf(*toggle) : nullptr;
        return toggle && (!cover || WidgetSearch::HasPath(*cover, "eventToggle/blocker"));
    }

    /// In the mailbox a player opens each mail with a reward that has not been claimed, claims it, and goes back to the
    /// list; then leaves.
    bool ClaimMail() {
        // What a claim pays flies out over the mail first.
        if (const Handle<Widget> confirm = Find("Popup_MailBox/buttonConfirm");
            confirm && WidgetSearch::CoverOf(*confirm) && ++_answerTaps["mail wait"] <= 2 * PatienceTaps) {
            _driver.Wait(1);
            return true;
        }
        if (TapShown("Popup_MailBox/buttonConfirm")) {
            if (++_answerTaps["mail confirm"] > 2 * PatienceTaps) return false;
            _driver.Output() << "autoplay: confirm the mail\n";
            _driver.Tap(*Find("Popup_MailBox/buttonConfirm"));
            return true;
        }
        for (const Handle<Widget>& cell : _widgets) {
            if (!WidgetSearch::HasPath(cell->Object(), "Popup_MailBox/buttonShow") || !WidgetSearch::IsVisible(*cell) ||
                WidgetSearch::CoverOf(*cell)) {
                continue;
            }
            const Handle<SceneObject> row = cell->Object().Parent();
            const Handle<SceneObject> reward = row ? row->Find("reward") : nullptr;
            const Handle<SceneObject> claimed = reward ? reward->Find("check") : nullptr;
            if (!reward || !reward->IsActive() || (claimed && claimed->IsActive())) continue;
            if (++_answerTaps[fmt::format("mail {}", static_cast<const void*>(row.Get()))] > 1) continue;
            _driver.Output() << "autoplay: open a mail\n";
            _driver.Tap(*cell);
            return true;
        }
        return false;
    }

    /// The red dot on the mail button counts the mails not yet read.
    bool OpenMail() {
        if (!IsAtHome() || !TapShown("btnMail/redDot") || !TapShown("btnMail/button") || !IsDue("mail", 600)) {
            return false;
        }
        _driver.Tap(*Find("btnMail/button"));
        return true;
    }

    /// The diamond pass's panel in the top bar offers a claim once a milestone is reached; the pass's screen then
    /// shows the free rewards to claim.
    bool ClaimPass() {
        constexpr std::string_view Claim = "diamondPassPanel/btnRewardNoty";
        if (!TapShown(Claim) || !IsDue("pass", 300)) return false;
        _driver.Tap(*Find(Claim));
        return true;
    }

    /// The mini event's panel says when a tier can be claimed; its popup claims it, and its shop gives a free box
    /// every few hours, which a player comes for.
    bool ClaimMiniEvent() {
        constexpr double FreeBoxSeconds = 3 * 3600;
        if (!TapShown("miniEventPanel/btnSelf")) return false;
        const bool isClaimable = TapShown("miniEventPanel/container_claim");
        if (!(isClaimable ? IsDue("minievent", 300) : IsDue("minibox", FreeBoxSeconds))) return false;
        _driver.Tap(*Find("miniEventPanel/btnSelf"));
        return true;
    }

    /// The mini event's boxes open with a tap, and its wishing stars give their points when used.
    bool UseMiniEventThings() {
        constexpr int BoxChain = 3801;
        constexpr int StarChain = 2301;
        for (const Object& object : Objects()) {
            if (!object || (object->ChainID() != BoxChain && object->ChainID() != StarChain) ||
                object->Campcell()->IsLocked() || ++_orbTaps[object.Get()] > PatienceTaps) {
                continue;
            }
            if (object->ChainID() == BoxChain && !HasRoomForDrop()) continue;
            if (TapTwice(object)) return true;
        }
        return false;
    }

    /// The live-event menu folds out of its button: a player opens it when its red dot shows, and now and then to
    /// look for an event to join, and taps what shows a red dot there, or the event's join button when it has been
    /// away from the event camp a while. With nothing to do there it folds the menu again. The open menu lies over the
    /// whole board, so a player that finds it open otherwise, as a notice that its join button brought up leaves it,
    /// folds it too.
    bool UseEventMenu() {
        if (!IsAtHome() || !IsEventToggleShown()) {
            _isMenuOpen = false;
            return false;
        }
        const double now = Now();
        if (std::exchange(_isMenuOpen, false)) {
            for (const std::string_view button : EventMenuButtons) {
                const std::string self = fmt::format("{}/btnSelf", button);
                if (TapShown(fmt::format("{}/redDot", button)) && TapShown(self)) {
                    _driver.Tap(*Find(self));
                    return true;
                }
            }
            if (now - _leftEventCampAt >= EventCampReturnSeconds && TapShown("btnJoinEvent/btnSelf")) {
                _driver.Output() << "autoplay: to the event\n";
                _driver.Tap(*Find("btnJoinEvent/btnSelf"));
                return true;
            }
            _driver.Tap(*Find("eventToggle/toggle"));
            return true;
        }
        if (Find("eventToggle/blocker")) {
            _driver.Tap(*Find("eventToggle/toggle"));
            return true;
        }
        const bool isDotted = TapShown("eventToggle/aggregatedRedDot");
        if (now - _lookedInMenuAt < (isDotted ? 600 : EventMenuSeconds)) return false;
        _lookedInMenuAt = now;
        _isMenuOpen = true;
        _driver.Tap(*Find("eventToggle/toggle"));
        return true;
    }

    /// After a while in the event camp, a player goes home by its button.
    bool LeaveEventCamp() {
        const bool isAway = _driver.State("camp").AsString() == "EVENT";
        if (!isAway) {
            if (_enteredEventCampAt) _leftEventCampAt = Now();
            _enteredEventCampAt.reset();
            return false;
        }
        if (!_enteredEventCampAt) _enteredEventCampAt = Now();
        if (Now() - *_enteredEventCampAt < EventCampVisitSeconds || !TapShown("btnExitEvent/btnSelf") ||
            !IsDue("home", 30)) {
            return false;
        }
        _driver.Tap(*Find("btnExitEvent/btnSelf"));
        return true;
    }

    /// A player puts on the storage island, while it has room, what it cannot use now: a plain thing that no dead
    /// land asks for, of a kind too few to merge even with those of it stored, that has stood a long while, or at once
    /// on a filling board; the highest level first. On a full board with no such thing, it stores what it would
    /// otherwise sell.
    bool StoreUnused() {
        if (!IsAtHome() || !_driver.State("inventory.open").AsBool()) return false;
        const int stored = _driver.State("inventory.stored").AsInt();
        const int room = _driver.State("inventory.room").AsInt();
        const std::size_t free = CampEngine::GetCamp()->FindAllEmptyCells().size();
        const bool isFilling = free < RoomToStore;
        if (stored >= room || (!isFilling && stored + SpareStorage >= room)) return false;
        Object object = UnusedNow(isFilling ? 0 : UnusedSeconds);
        if (!object && free == 0) object = CheapestToLose();
        if (!object) return false;
        if (CampEngine::SelectedObject() != object && !TapObject(*object)) return false;
        const Handle<Widget> store =
            WaitForButton("buttonInventory", [&] { return object && CampEngine::SelectedObject() == object; });
        if (!store) {
            if (object) _refusedStores.insert(object->ObjectID());
            return false;
        }
        const int id = object->ObjectID();
        const CampCell* cell = object->Campcell();
        const int before = StoredOf(id);
        _driver.Output() << "autoplay: store " << id << '\n';
        _driver.Tap(*store);
        _driver.WaitUntil([&] { return StoredOf(id) != before; }, StoringSeconds);
        const bool isGone = !object || cell->Campobject() != object;
        Account(id, StoredOf(id) - before, isGone ? 1 : 0, "store");
        return true;
    }

    /// Of what a player cannot use now, the highest level that has stood unused on its cell for a while, or nothing.
    Object UnusedNow(double after) {
        std::map<std::pair<int, int>, int> copies;
        for (const Object& object : Objects()) ++copies[{object->ChainID(), object->Level()}];
        const double now = Now();
        std::map<std::tuple<int, int, int>, double> unused;
        Object best;
        for (const Object& object : Objects()) {
            if (!IsSaleable(*object) || NeedOf(*object) != Need::None || _refusedStores.contains(object->ObjectID()) ||
                copies[{object->ChainID(), object->Level()}] + StoredOf(object->ObjectID()) >= 3) {
                continue;
            }
            const std::tuple where(object->ObjectID(), object->Campcell()->PosX(), object->Campcell()->PosY());
            const auto seen = _unusedSince.find(where);
            const double since = seen != _unusedSince.end() ? seen->second : now;
            unused.emplace(where, since);
            if (now - since >= after && IsInView(*object) && (!best || object->Level() > best->Level())) best = object;
        }
        _unusedSince = std::move(unused);
        return best;
    }

    /// A stored kind that the board can use comes back: one that dead land asks for, or one that makes three with
    /// those of it that a player can lift, once the board has room for it with cells to spare.
    bool TakeBackNeeded() {
        if (!IsAtHome() || !_driver.State("inventory.open").AsBool()) return false;
        const std::size_t free = CampEngine::GetCamp()->FindAllEmptyCells().size();
        for (const InventoryCellData& row : StoredRows()) {
            const auto spec = Global::SpecMgr().TryGetObjectSpec(row.ObjectId);
            if (!spec || free < static_cast<std::size_t>(row.ObjectCount) + RoomToStore) continue;
            const auto most = _material.find(spec->ChainID);
            const bool isNeeded = _kept.contains({spec->ChainID, spec->Level}) ||
                                  (most != _material.end() && spec->Level <= most->second) ||
                                  Liftable(spec->ChainID, spec->Level) + row.ObjectCount >= 3;
            if (!isNeeded || !IsPatient("fetch")) continue;
            _fetching = row.ObjectId;
            // The island stands beside the board, and may be out of view.
            const Json where = _driver.State("inventory.islandCell");
            const Json::Array& island = where.Elements();
            if (island.size() != 2) return false;
            const Vec2 middle(CampEngine::CellMiddlePosition(Vec2Int(island[0].AsInt(), island[1].AsInt())));
            if (TapWorld(middle)) {
                _driver.Output() << "autoplay: fetch " << row.ObjectId << " from storage\n";
                return true;
            }
            return SlideTowards(CampEngine::WorldCamera().WorldToScreen(middle), "the storage island");
        }
        return false;
    }

    /// The storage island's popup: the slot of the kind fetched, and then the button that brings it back. With nothing
    /// to fetch, or no room for it, the player leaves.
    bool TakeBackFromPopup() {
        if (CampEngine::GetCamp()->FindAllEmptyCells().empty()) return false;
        if (TapShown("Popup_Inventory/retrieveButton")) {
            if (++_answerTaps["retrieve"] > 2 * PatienceTaps) return false;
            const ModuleInventory& inventory = CampEngine::Mod_Inventory();
            const std::optional<int> id = std::exchange(_retrieving, std::nullopt);
            const int stored = id ? StoredOf(*id) : 0;
            const std::size_t landed = inventory.RetrievePositionList().size();
            _driver.Tap(*Find("Popup_Inventory/retrieveButton"));
            _driver.WaitUntil([&] { return !inventory.IsRetrieving(); }, TakingBackSeconds);
            _fetching.reset();
            if (id) {
                const auto& places = inventory.RetrievePositionList();
                const int placed = static_cast<int>(
                    std::count_if(places.begin() + static_cast<std::ptrdiff_t>(std::min(landed, places.size())),
                                  places.end(), [&](const Vec3& where) { return HoldsAt(where, *id); }));
                Account(*id, StoredOf(*id) - stored, -placed, "take back");
            }
            return true;
        }
        for (const Handle<Widget>& button : _widgets) {
            if (!WidgetSearch::HasPath(button->Object(), "Popup_Inventory/button") ||
                !WidgetSearch::IsVisible(*button) || WidgetSearch::CoverOf(*button)) {
                continue;
            }
            const Handle<SceneObject> slot = button->Object().Parent();
            const Handle<InventoryObject> shown = slot ? slot->GetComponent<InventoryObject>() : nullptr;
            if (!_fetching || !shown) continue;
            const std::optional<InventoryCellData>& data = shown->Data();
            if (!data || data->ObjectId != *_fetching) continue;
            if (++_answerTaps[fmt::format("slot {}", data->ObjectId)] > PatienceTaps) continue;
            _retrieving = data->ObjectId;
            _driver.Tap(*button);
            return true;
        }
        return false;
    }

    static std::vector<InventoryCellData> StoredRows() {
        return CampEngine::Mod_Inventory().GetInventoryData().value_or(std::vector<InventoryCellData>{});
    }

    static int StoredOf(int id) {
        for (const InventoryCellData& row : StoredRows()) {
            if (row.ObjectId == id) return row.ObjectCount;
        }
        return 0;
    }

    /// Whether the cell shown at a place holds a thing of this design.
    static bool HoldsAt(const Vec3& where, int id) {
        return std::ranges::any_of(CampEngine::GetCamp()->Cells(), [&](const CampCell* cell) {
            const Object& object = cell->Campobject();
            return cell->DisplayPos() == where && object && object->ObjectID() == id;
        });
    }

    /// What storage gained of a design in a move should be what the board lost of it: anything else was lost or made
    /// twice on the way.
    void Account(int id, int stored, int left, std::string_view what) {
        (stored > 0 ? _storage.in : _storage.out) += std::abs(stored);
        if (stored == left) return;
        ++_storage.faults;
        _driver.Output() << fmt::format("autoplay: FAULT: {} of {}: {} more stored and {} fewer on the board\n", what,
                                        id, stored, left);
    }

    bool IsAtHome() { return _driver.State("camp").AsString() == "MAIN"; }

    double Now() { return _driver.State("seconds").AsDouble(); }

    /// Whether a detour was last taken long enough ago; taking it now.
    bool IsDue(std::string_view detour, double seconds) {
        const double now = Now();
        const auto [last, isNew] = _lastDetours.try_emplace(std::string(detour), now);
        if (!isNew && now - last->second < seconds) return false;
        last->second = now;
        return true;
    }

    /// Zoomed in too far, or with dead land or an open padlock out of sight, a player zooms out.
    bool LookAround() {
        if (CampEngine::Mod_TutorialMgr().AnimationController().LimitControl()) return false;
        const double size = _driver.State("camera.size").AsDouble();
        const auto deadInView = [] {
            return std::ranges::all_of(DeadCells(), [](const CampCell* cell) {
                return cell->Isdisabled() || OpenPoint(Vec2(CampEngine::CellMiddlePosition(cell->Pos()))).has_value();
            });
        };
        if (BringBoardIntoView()) return true;
        if (size >= WidestSize || (size >= ComfortableSize && deadInView() && !IsPadlockOutOfView())) return false;
        // A camera that did not answer the last turn of the wheel is held by something else.
        if (_lookedFrom == size) return false;
        _lookedFrom = size;
        _driver.Send(WheelEvent{ZoomOutNotches});
        return true;
    }

    /// Once the creatures' power opens an area, its padlock stands over it, and a player looks for it: one near the
    /// screen's edge, where the buttons stand, is not yet in view.
    bool IsPadlockOutOfView() const {
        return std::ranges::any_of(_widgets, [](const Handle<Widget>& widget) {
            return widget->Object().IsActive() && WidgetSearch::HasPath(widget->Object(), PadlockButton) &&
                   (!WidgetSearch::IsVisible(*widget) || IsNearEdge(WidgetSearch::ScreenCentre(*widget)));
        });
    }

    static bool IsNearEdge(const std::optional<Vec2>& point) {
        constexpr float EdgePixels = 60;
        const Vec2 screen(World::Current().ScreenSize());
        return !point || point->x < EdgePixels || point->y < EdgePixels || point->x > screen.x - EdgePixels ||
               point->y > screen.y - EdgePixels;
    }

    /// With the middle of the board off the screen, as after the camera went to an island, a player drags the
    /// view back over it from the middle of the screen.
    bool BringBoardIntoView() {
        const std::optional<Vec2> away = AwayFromMiddle(ObjectPoints());
        if (!away) return false;
        const Vec2 centre = Vec2(World::Current().ScreenSize()) / 2.0f;
        if (std::abs(away->x) < centre.x && std::abs(away->y) < centre.y) return false;
        // A view that did not follow the last drag is held by something else.
        if (_draggedFrom == away) return false;
        _draggedFrom = away;
        // A press on a widget or on a thing would not move the view.
        if (!IsOpenLand(centre)) return false;
        const Vec2 screen = centre * 2.0f;
        const Vec2 step(std::clamp(-away->x, -screen.x / 3, screen.x / 3),
                        std::clamp(-away->y, -screen.y / 3, screen.y / 3));
        _driver.Drag(centre, centre + step);
        _driver.Output() << "autoplay: the board is " << away->x << ' ' << away->y << " from the middle\n";
        return true;
    }

    /// When the mission island's dead land or what stands on it lies under the buttons at the screen's edge or off
    /// it, a player slides the view once in each mission to bring the island nearer the middle, keeping the board's
    /// middle well on the screen.
    bool PanToIsland() {
        const int mission = _driver.State("missionLevel").AsInt();
        if (_pannedInMission == mission || CampEngine::Mod_TutorialMgr().AnimationController().LimitControl()) {
            return false;
        }
        std::vector<Vec2> island;
        bool isHidden = false;
        for (const CampCell* cell : CampEngine::GetCamp()->Cells()) {
            if (!Utils::IsOnMissionIsland(*cell) || !IsInSight(*cell) ||
                (!cell->Campobject() && !cell->IsRequiredHeal()))
                continue;
            island.emplace_back(CampEngine::CellMiddlePosition(cell->Pos()));
            isHidden = isHidden || !OpenPoint(island.back());
        }
        const std::optional<Vec2> away = AwayFromMiddle(island);
        if (!isHidden || !away) return false;
        const Vec2 centre = Vec2(World::Current().ScreenSize()) / 2.0f;
        const Vec2 most = centre / 2.0f;
        Vec2 step = glm::clamp(-*away, -most, most);
        if (const std::optional<Vec2> board = AwayFromMiddle(ObjectPoints())) {
            const Vec2 room = centre * 0.75f;
            step = glm::clamp(step, -room - *board, room - *board);
        }
        // Centred as well as it can be, the island is as much in view as it will be.
        constexpr float Least = 40;
        if (std::max(std::abs(step.x), std::abs(step.y)) < Least) return false;
        // The finger goes down on open land or sky near the middle, where a press moves the view.
        constexpr float Near = 80;
        for (const Vec2 offset : {Vec2(0), Vec2(Near, 0), Vec2(-Near, 0), Vec2(0, Near), Vec2(0, -Near)}) {
            if (!IsOpenLand(centre + offset)) continue;
            constexpr double GlideSeconds = 0.6;
            _driver.Drag(centre + offset, centre + offset + step, GlideSeconds);
            _pannedInMission = mission;
            _driver.Output() << "autoplay: the mission island is " << away->x << ' ' << away->y << " from the middle\n";
            return true;
        }
        return false;
    }

    /// Whether a press at a screen point lands on open land or sky, where it moves the view, rather than on a widget,
    /// a thing's picture, a creature, the angel, the chest island or a bubble.
    static bool IsOpenLand(Vec2 point) {
        if (WidgetSystem::Current().HitTest(point)) return false;
        const Vec2 under = CampEngine::WorldCamera().ScreenToWorld(point);
        for (const char* tag : {"Creature", "MissionAngel", "FloatingObj", "ChestIsland", "CampObject"}) {
            if (Collider::Pick(under, tag)) return false;
        }
        const CampCell* cell = CampEngine::GetCamp()->GetCell(CampEngine::WorldPositionToCellPosition(Vec3(under, 0)));
        return !cell || !cell->Campobject();
    }

    /// How far the middle of points of the world shows from the middle of the screen, in screen pixels.
    static std::optional<Vec2> AwayFromMiddle(const std::vector<Vec2>& points) {
        if (points.empty()) return std::nullopt;
        Vec2 middle(0);
        for (const Vec2 point : points) middle += point;
        const Vec2 centre = Vec2(World::Current().ScreenSize()) / 2.0f;
        return CampEngine::WorldCamera().WorldToScreen(middle / static_cast<float>(points.size())) - centre;
    }

    static std::vector<Vec2> ObjectPoints() {
        std::vector<Vec2> points;
        for (const Object& object : Objects())
            points.emplace_back(CampEngine::CellMiddlePosition(object->Campcell()->Pos()));
        return points;
    }

    /// The hand shows a move; a dim lights the objects that may go together.
    bool FollowLesson() {
        const TutorialAnimationController& step = CampEngine::Mod_TutorialMgr().AnimationController();
        if (!step.LimitControl()) return false;
        const auto shown = step.AnimationObject();
        if (!shown) return false;
        if (const Handle<SceneObject> target = shown->Object().Find("target"); target && target->IsActive()) {
            if (const Handle<TutorialHand> hand = shown->Object().GetComponentInChildren<TutorialHand>()) {
                return Drag(hand->ShownMove().first, hand->ShownMove().second);
            }
            return Drag(NearestCell(Vec2(shown->Object().Position())), NearestCell(Vec2(target->Position())));
        }
        std::vector<Object> lit;
        for (const CampCell* cell : CampEngine::GetCamp()->Cells()) {
            const Object& object = cell->Campobject();
            if (object && object->Campcell() == cell && step.IsMoveCell(cell)) lit.push_back(object);
        }
        for (const Object& from : lit) {
            for (const Object& to : lit) {
                if (from != to && Equal(*from, *to)) return Drag(from->Campcell()->Pos(), to->Campcell()->Pos());
            }
        }
        return false;
    }

    bool TapAngel() {
        const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
        if (!angel || !angel->IsActive() || !angel->IsReadyToClick()) return false;
        if (_driver.State("island.angelHidden").AsInt() > 0) {
            ++angelsOutOfSight;
            _driver.Output() << "autoplay: the angel stands partly out of sight\n";
        }
        constexpr Vec2 Middle{0, 110};
        return TapWorld(Vec2(angel->Object().Position()) + Middle);
    }

    /// With three islands cleared since the last bonus island, the next island waits until the black hole's button
    /// starts a bonus one.
    bool StartBonusMission() {
        const Handle<Widget> button = Find(BonusButton);
        if (!button) {
            _bonusShownSince.reset();
            return LookForBonusButton();
        }
        if (WidgetSearch::CoverOf(*button)) return false;
        if (!_bonusShownSince) _bonusShownSince = Now();
        // Under the bars and columns at the screen's edge the button fades and lets a touch through to the board, so a
        // player first brings it out into the open.
        const std::optional<Vec2> centre = WidgetSearch::ScreenCentre(*button);
        if (!centre || !WidgetSystem::Current().HitTest(*centre)) {
            _driver.Output() << "autoplay: the bonus button takes no touch where it stands\n";
            if (SlideTowards(*button)) return true;
        }
        if (IsPatient("bonus")) {
            _driver.Tap(*button);
            return true;
        }
        return SlideTowards(*button);
    }

    /// With no mission island standing, the black hole that raises the next one may lie out of view where the player
    /// last panned: a player who has nothing else to do goes looking for it.
    bool LookForBonusButton() {
        if (!_driver.State("island").IsNull() || !IsAtHome()) return false;
        const auto hidden = std::ranges::find_if(_widgets, [](const Handle<Widget>& widget) {
            return widget->Object().IsActive() && WidgetSearch::HasPath(widget->Object(), BonusButton);
        });
        return hidden != _widgets.end() && SlideTowards(**hidden);
    }

    /// A button that did not answer a few taps near the screen's edge is brought nearer the middle, once until the
    /// player tries again: a drag over open land from the middle of the screen.
    bool SlideTowards(const Widget& button) {
        return SlideTowards(WidgetSearch::ScreenCentre(button), button.Object().Name());
    }

    /// The same for what shows at a screen point, or off the screen there.
    bool SlideTowards(const std::optional<Vec2>& point, std::string_view what) {
        if (!point || _slidTowards) return false;
        const Vec2 centre = Vec2(World::Current().ScreenSize()) / 2.0f;
        const Vec2 away = *point - centre;
        if (std::abs(away.x) < centre.x / 3 && std::abs(away.y) < centre.y / 3) return false;
        for (const Vec2 from : {centre, centre + Vec2(0, centre.y / 2), centre - Vec2(0, centre.y / 2)}) {
            if (!IsOpenLand(from)) continue;
            _slidTowards = true;
            const Vec2 step(std::clamp(-away.x, -centre.x / 1.5f, centre.x / 1.5f),
                            std::clamp(-away.y, -centre.y / 1.5f, centre.y / 1.5f));
            _driver.Output() << "autoplay: slide the view towards " << what << '\n';
            _driver.Drag(from, from + step);
            return true;
        }
        return false;
    }

    /// A thing that a bar or a button covers, or that lies off the screen, comes nearer the middle; not while a lesson
    /// holds the view.
    bool SlideTowardsHidden(const CampObjectBase& object) {
        if (CampEngine::Mod_TutorialMgr().AnimationController().LimitControl()) return false;
        const Vec2Int at = object.Campcell()->Pos();
        return SlideTowards(CampEngine::WorldCamera().WorldToScreen(Vec2(CampEngine::CellMiddlePosition(at))),
                            fmt::format("{} at {} {}", object.ObjectID(), at.x, at.y));
    }

    /// The chest island says "Tap to open!" once its mana is in.
    bool OpenChestIsland() {
        ChestIslandManager& island = ChestIslandManager::Instance();
        Vec3 chest;
        return island.IsCompleted() && island.GetPivotChest(chest) && IsPatient("chest") && TapWorld(Vec2(chest));
    }

    /// Whether a player taps a button once more that did not answer before.
    bool IsPatient(std::string_view button) { return ++_buttonTaps[button] <= PatienceTaps; }

    /// Bubbles that do not open, as when the board is full, are left alone until their number changes; one that
    /// found no room, as a thing of four cells on a crowded board, until the board has more free cells than it had
    /// then. The balloon that offers an advertisement only asks to watch one, so it is passed by.
    bool TapBubble() {
        const auto& floating = CampEngine::Mod_FloatingObjectMgr().FloatingObjs();
        if (floating.size() != _bubblesAtLastTap) _idleBubbleTaps = 0;
        if (_idleBubbleTaps >= PatienceTaps) return false;
        const int freeCells = CampEngine::GetCamp()->GetEmptyCellCount();
        std::erase_if(_foundNoRoom, [](const auto& bubble) { return !bubble.first; });
        const auto foundNoRoom = [&](const Handle<FloatingObj>& bubble) {
            return std::ranges::any_of(_foundNoRoom, [&](const auto& unopened) {
                return unopened.first == bubble && freeCells <= unopened.second;
            });
        };
        for (auto it = floating.rbegin(); it != floating.rend(); ++it) {
            if (!*it || (*it)->Type() == eFloatingObjType::ADS_BALLOON || foundNoRoom(*it)) continue;
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the tap may take it off the list at once.
            const Handle<FloatingObj> tapped = *it;
            const eFloatingObjType type = tapped->Type();
            const bool wasAtRest = !tapped->IsFlying();
            if (TapGlass(*tapped)) {
                ++_floatingTaps.taps;
                _lastFloatingTap = {tapped, type, freeCells, wasAtRest};
                _bubblesAtLastTap = floating.size();
                ++_idleBubbleTaps;
                return true;
            }
        }
        return false;
    }

    /// A creature that walks across a bubble stands in front of it and takes a tap there: the player taps the glass
    /// beside it, where the bubble shows, rather than the creature over and over.
    bool TapGlass(const FloatingObj& bubble) {
        const Vec2 at(bubble.Position());
        if (!Collider::Pick(at, "Creature") && TapWorld(at)) return true;
        const std::optional<Rect> glass = bubble.PictureBounds();
        if (!glass) return false;
        return std::ranges::any_of(GlassSpots, [&](Vec2 spot) {
            const Vec2 world = glass->Centre() + spot * glass->Size() / 2.0f;
            return !Collider::Pick(world, "Creature") && TapWorld(world);
        });
    }

    /// What the last tap on a floating thing did, once the game has answered it: one that opened is gone, one that
    /// holds several lets one out onto the board, and one that stays with the board's free cells as they were put
    /// nothing down. One still in flight when tapped may only have been missed, and is tried again once it rests.
    void NoteLastFloatingTap() {
        const std::optional<FloatingTap> last = std::exchange(_lastFloatingTap, std::nullopt);
        if (!last) return;
        const auto [tapped, type, freeBefore, wasAtRest] = *last;
        const bool letOneOut = CampEngine::GetCamp()->GetEmptyCellCount() < freeBefore;
        if (tapped && !letOneOut) {
            const bool putsDown =
                type == eFloatingObjType::FLOWER_SEED || Utils::IsBubbleTypeFloating(static_cast<int>(type));
            if (putsDown && wasAtRest) {
                std::erase_if(_foundNoRoom, [&](const auto& unopened) { return unopened.first == tapped; });
                _foundNoRoom.emplace_back(tapped, freeBefore);
            }
            return;
        }
        if (type == eFloatingObjType::FLOWER_SEED) {
            ++_floatingTaps.seedsCaught;
        } else if (Utils::IsBubbleTypeFloating(static_cast<int>(type))) {
            ++_floatingTaps.bubblesOpened;
        } else {
            ++_floatingTaps.othersOpened;
        }
    }

    /// Land whose lock has opened shows a button over it. Each is tapped a few times, and all of them together twice
    /// that, until the player tries again; one still fading in waits, and one near the screen's edge waits for the
    /// zoom-out to bring it in.
    bool OpenArea() {
        constexpr int AllPadlockTaps = 2 * PatienceTaps;
        if (TotalOf(_padlockTaps) >= AllPadlockTaps) return false;
        for (const Handle<Widget>& button : _widgets) {
            if (!WidgetSearch::HasPath(button->Object(), PadlockButton) || !WidgetSearch::IsVisible(*button) ||
                WidgetTree::StyleOf(button->Object()).opacity < 1 || WidgetSearch::CoverOf(*button)) {
                continue;
            }
            const std::optional<Vec2> centre = WidgetSearch::ScreenCentre(*button);
            if (!centre || IsNearEdge(centre)) continue;
            const CampCell* cell = CampEngine::GetCamp()->GetCell(
                CampEngine::WorldPositionToCellPosition(Vec3(CampEngine::WorldCamera().ScreenToWorld(*centre), 0)));
            int& taps = _padlockTaps[cell ? cell->Areaid() : -1];
            if (taps >= PatienceTaps) continue;
            ++taps;
            _driver.Tap(*centre);
            return true;
        }
        return false;
    }

    static int TotalOf(const std::map<int, int>& counts) {
        int total = 0;
        for (const auto& [key, count] : counts) total += count;
        return total;
    }

    /// A lesson's arrow over a button points down at it.
    bool TapUnderArrow() {
        const Handle<Widget> arrow = Find("tutorialArrow");
        const std::optional<Vec2> centre = arrow ? WidgetSearch::ScreenCentre(*arrow) : std::nullopt;
        // An arrow that stays after its button was pressed, as the magnet's does when its egg has moved away, asks
        // for something else: the player tries the rest of the screen before pressing it again.
        if (!centre || !IsPatient("arrow")) return false;
        // An arrow that stands beside its button in one canvas points at that button, however large the canvas
        // is drawn.
        if (const Handle<SceneObject> canvas = arrow->Object().Parent()) {
            for (SceneObject* child : canvas->Children()) {
                if (child == &arrow->Object() || !child->IsActive() || !child->GetComponent<Button>()) continue;
                const Handle<Widget> button = child->GetComponent<Widget>();
                const std::optional<Vec2> below = button ? WidgetSearch::ScreenCentre(*button) : std::nullopt;
                if (below && below->y < centre->y) {
                    _driver.Tap(*below);
                    return true;
                }
            }
        }
        constexpr float BelowArrow = 75;
        _driver.Tap(*centre - Vec2(0, BelowArrow));
        return true;
    }

    /// An arrow or a double-tap sign over an object: select it, or double-tap it. One that does not answer is left
    /// alone until the player tries again. What a tap would use up is held while dead land needs it. One that is
    /// selected already, with no arrow on the screen to follow next, is tapped again as well: it may have been
    /// selected by an earlier touch whose panel has gone, and a tap on it again brings the panel back.
    bool TapPointedObject() {
        for (const Object& object : Objects()) {
            const bool isDoubleTap = object->IsDoubleTabGuideShown() && object->IsHarvestable();
            if (!isDoubleTap && !object->IsArrowGuideShown()) continue;
            if (!isDoubleTap && WouldSpendNeed(*object)) continue;
            if (++_pointedTaps[object.Get()] > PatienceTaps) continue;
            return isDoubleTap ? DoubleTap(object) : TapObject(*object);
        }
        return false;
    }

    /// While dead land is left, a generator on the island is tapped twice a turn, until a few turns release nothing:
    /// what it releases shows as a new thing on the board or a bubble. One that the land needs is not used up.
    bool UseIslandGenerator() {
        if (DeadCells().empty()) return false;
        for (const Object& object : Objects()) {
            // A tap lets the game run on, and what stood later in the list may have gone meanwhile.
            if (!object || !object->HasChargeBehaviour() || !object->GetChargeBehaviour()->IsTapable() ||
                !Utils::IsOnMissionIsland(*object->Campcell()) || _idleGeneratorTaps[object.Get()] >= PatienceTaps ||
                WouldSpendNeed(*object)) {
                continue;
            }
            // A limited generator goes once it has released all that it ever will, and is not counted then.
            const auto others = [&] {
                return Objects().size() - (object ? 1 : 0) + CampEngine::Mod_FloatingObjectMgr().FloatingObjs().size();
            };
            const std::size_t before = others();
            if (!TapTwice(object)) continue;
            if (object && others() <= before) ++_idleGeneratorTaps[object.Get()];
            return true;
        }
        return false;
    }

    /// With dead land left and nothing else to do, a tree of life gives orbs to those who harvest it, when there is
    /// room for what it drops.
    /// A find on the island is harvested only for what stands on its dead land, as rocks from tusks, so that the
    /// trees' orbs are not starved.
    bool HarvestTree() {
        const std::vector<CampCell*> dead = DeadCells();
        if (dead.empty()) return false;
        std::set<int> wanted;
        for (const CampCell* cell : dead) {
            if (const Object& object = cell->Campobject(); object && Utils::IsOnMissionIsland(*cell))
                wanted.insert(object->ChainID());
        }
        for (const Object& object : Objects()) {
            if (object->ChainType() == eChainType::TREE_OF_LIFE || !object->IsHarvestable() ||
                !Utils::IsOnMissionIsland(*object->Campcell()) || !Yields(*object, wanted) || !HasRoomForDrop() ||
                ++_findHarvests[object.Get()] > PatienceTaps) {
                continue;
            }
            return DoubleTap(object);
        }
        for (const Object& object : Objects()) {
            if (object->ChainType() == eChainType::TREE_OF_LIFE && object->IsHarvestable() && HasRoomForDrop())
                return DoubleTap(object);
        }
        return false;
    }

    /// What a harvest brings lands on some free cell of the land; with none, the game holds it back.
    static bool HasRoomForDrop() { return !CampEngine::GetCamp()->FindAllEmptyCells().empty(); }

    bool DoubleTap(const Object& object) {
        if (!TapTwice(object)) return false;
        // The creature walks over, and what it brings lands on the board.
        _driver.Wait(HarvestSeconds);
        return true;
    }

    /// Two quick taps: a double tap on what is harvested, two releases from a generator. The first selects it.
    bool TapTwice(const Object& object) { return TapObject(*object) && object && TapObject(*object); }

    /// Orbs heal the dead land they are used beside; one that dead land needs is kept.
    bool UseOrb() {
        if (DeadCells().empty()) return false;
        for (const Object& object : Objects()) {
            // As with the generators, an earlier tap may have taken this one away.
            if (!object || object->ConsumeType() != eConsumeType::ORB || !object->HasConsumeBehaviour() ||
                object->Campcell()->IsLocked() || WouldSpendNeed(*object)) {
                continue;
            }
            // One that does not answer is left alone, as a player would give up on it.
            if (++_orbTaps[object.Get()] <= PatienceTaps && TapObject(*object)) return true;
        }
        return false;
    }

    /// While the mini event runs, a merge of five or more earns its points. Of a kind with five in the open that dead
    /// land does not ask for, a player lays two pairs around a free cell, apart from each other so that nothing merges
    /// yet, and then drops the fifth onto that cell. A kind for which no such move shows is left to the plain merge.
    bool MergeFive() {
        constexpr int FiveSteps = 8;
        _buildingFive.clear();
        _isFiveTime = _driver.State("minievent.status").AsString() == "PLAYABLE" &&
                      !CampEngine::Mod_TutorialMgr().AnimationController().LimitControl();
        if (!_isFiveTime) return false;
        std::map<std::pair<int, int>, std::vector<Object>> kinds;
        for (const Object& object : Objects()) {
            if (IsFiveMaterial(*object)) kinds[{object->ChainID(), object->Level()}].push_back(object);
        }
        for (const auto& [kind, objects] : kinds) {
            if (objects.size() < 5 || _fiveSteps[kind] >= FiveSteps) continue;
            _buildingFive.insert(kind);
            ++_fiveSteps[kind];
            if (StepTowardsFive(kind, objects)) return true;
            // Nothing to lay out for it now: the plain merge takes it.
            _fiveSteps[kind] = FiveSteps;
            _buildingFive.erase(kind);
        }
        return false;
    }

    /// What a player lays out for a merge of five: a plain thing that it can lift, off the mission island, that no
    /// dead land asks for.
    bool IsFiveMaterial(const CampObjectBase& object) const {
        const CampCell& cell = *object.Campcell();
        return object.IsMergeable() && object.ChainType() != eChainType::EGG && !IsHouse(object) && CanLift(object) &&
               !Utils::IsOnMissionIsland(cell) && !cell.IsRequiredHeal() && NeedOf(object) == Need::None &&
               IsInView(object);
    }

    /// One move towards a merge of five of a kind around its free cell: the fifth when four touch the cell, else one
    /// more beside the cell or beside a lone one of them, where it makes no group of three.
    bool StepTowardsFive(std::pair<int, int> kind, const std::vector<Object>& objects) {
        const CampObjectBase& sample = *objects.front();
        const auto isFree = [](const CampCell* cell) {
            return cell && cell->IsEmptyAndActive() && !cell->IsLocked() && !cell->IsInventoryIslandCell() &&
                   !Utils::IsOnMissionIsland(*cell) && OpenPoint(Vec2(CampEngine::CellMiddlePosition(cell->Pos())));
        };
        const auto outside = [&](const std::vector<Object>& group) {
            std::vector<Object> movers;
            std::ranges::copy_if(objects, std::back_inserter(movers),
                                 [&](const Object& object) { return std::ranges::count(group, object) == 0; });
            return movers;
        };
        // The free cell: the one kept for this kind while it stays free, else the one that most of the kind touch.
        const CampCell* hub = nullptr;
        if (const auto kept = _fiveHubs.find(kind); kept != _fiveHubs.end()) {
            const CampCell* cell = CampEngine::GetCampCellOnCoordinate(kept->second);
            if (isFree(cell)) hub = cell;
        }
        if (!hub) {
            std::size_t most = 0;
            for (const Object& object : objects) {
                for (const Vec2Int step : Steps) {
                    const CampCell* cell = CampEngine::GetCampCellOnCoordinate(object->Campcell()->Pos() + step);
                    if (!isFree(cell)) continue;
                    const std::size_t touching = GroupAround(cell->Pos(), sample).size();
                    if (!hub || touching > most) {
                        hub = cell;
                        most = touching;
                    }
                }
            }
        }
        if (!hub) return false;
        _fiveHubs[kind] = hub->Pos();
        const std::vector<Object> touching = GroupAround(hub->Pos(), sample);
        const std::vector<Object> movers = outside(touching);
        if (movers.empty() || touching.size() + movers.size() < 5) return false;
        if (touching.size() >= 4) {
            _driver.Output() << fmt::format("autoplay: merge five of {} at {} {}\n", sample.ObjectID(), hub->PosX(),
                                            hub->PosY());
            return Drag(movers.front()->Campcell()->Pos(), hub->Pos());
        }
        // Beside the free cell, or beside one of the kind that touches it and stands alone.
        std::vector<Vec2Int> places;
        places.reserve(Steps.size() * (touching.size() + 1));
        for (const Vec2Int step : Steps) places.push_back(hub->Pos() + step);
        for (const Object& member : touching) {
            for (const Vec2Int step : Steps) places.push_back(member->Campcell()->Pos() + step);
        }
        for (const Object& mover : movers) {
            const Vec2Int from = mover->Campcell()->Pos();
            for (const Vec2Int place : places) {
                const CampCell* cell = CampEngine::GetCampCellOnCoordinate(place);
                if (place == hub->Pos() || !isFree(cell) || GroupAround(place, sample, from).size() + 1 > 2) continue;
                _driver.Output() << fmt::format("autoplay: lay {} beside {} {} for a merge of five\n",
                                                sample.ObjectID(), hub->PosX(), hub->PosY());
                return Drag(from, place);
            }
        }
        return false;
    }

    /// Three or more equal things together, with the pivot on dead land when one of them stands there.
    /// The kinds that the island's land healed only by a merge wants are kept as they are, for the join move to bring
    /// over, and merged only onto that land. An island's ladder hides its next steps under clouds, which lift only once
    /// the land in sight is healed, orbs' land too: merging what a step made elsewhere meanwhile would take the third
    /// that the next step's pair needs.
    bool Merge() {
        std::map<std::pair<int, int>, std::vector<Object>> kinds;
        for (const Object& object : Objects()) {
            if (IsMergeable(*object)) kinds[{object->ChainID(), object->Level()}].push_back(object);
        }
        for (auto& [kind, objects] : kinds) {
            if (objects.size() < 3 || _mergeTries[kind] >= PatienceTaps || _buildingFive.contains(kind)) continue;
            // While the mini event runs, three or four of a kind wait for a fifth, as long as the board has room.
            constexpr std::size_t RoomToWaitForFive = 8;
            if (_isFiveTime && objects.size() < 5 &&
                std::ranges::all_of(objects, [&](const Object& object) { return IsFiveMaterial(*object); }) &&
                CampEngine::GetCamp()->FindAllEmptyCells().size() >= RoomToWaitForFive) {
                continue;
            }
            const bool isKept = NeedOf(*objects.front()) == Need::Kept;
            std::ranges::stable_partition(objects,
                                          [](const Object& object) { return object->Campcell()->IsRequiredHeal(); });
            const auto hidden = std::ranges::find_if(objects, [](const Object& object) { return !IsInView(*object); });
            const Object firstHidden = hidden != objects.end() ? *hidden : Object();
            std::erase_if(objects, [](const Object& object) { return !IsInView(*object); });
            // One under a button or off the screen that the others cannot merge without, a player brings into view.
            if (objects.size() < 3 && firstHidden && !isKept && SlideTowardsHidden(*firstHidden)) return true;
            if (objects.size() < 3 || (isKept && !objects.front()->Campcell()->IsCompleteDead())) continue;
            // The one on dead land is the target; otherwise any of them, the first that has one of its kind beside it
            // or room for one, as one boxed in where nothing can join it merges with nothing.
            const bool isTargetFixed = isKept || objects.front()->Campcell()->IsRequiredHeal();
            for (const Object& target : objects) {
                if (isTargetFixed && target != objects.front()) break;
                // One that stands beside the target already need not move, even when it cannot.
                const auto partner = std::ranges::find_if(
                    objects, [&](const Object& object) { return object != target && IsBeside(*object, *target); });
                const bool hasPartner = partner != objects.end();
                std::vector<Object> movable;
                for (const Object& object : objects) {
                    if (object != target && (!hasPartner || object != *partner) && CanLift(*object)) {
                        movable.push_back(object);
                    }
                }
                if (movable.size() < (hasPartner ? 1U : 2U)) continue;
                // Otherwise a second joins the target first.
                if (!hasPartner) {
                    const Object& second = movable.front();
                    const std::optional<Vec2Int> place = PlaceBeside(*target);
                    if (!place || !Drag(second->Campcell()->Pos(), *place)) continue;
                    _driver.Wait(0.5);
                    if (!target || !target->Campcell() || !movable.back() || !movable.back()->Campcell()) return true;
                }
                ++_mergeTries[kind];
                return Drag(movable.back()->Campcell()->Pos(), target->Campcell()->Pos());
            }
        }
        return false;
    }

    /// On a full board, where nothing merges, a player sells what is cheapest to lose: the lowest level, of a kind
    /// with the most copies. What dead land holds, and the levels of its chain below it, stay; so do houses, eggs, what
    /// is tapped or harvested, and all on the mission island. The sell button shows in the selection bar only for what
    /// the game lets go, and some ask once more. The bar sells what is selected, so the player taps it only while that
    /// is the one it chose.
    bool SellToMakeRoom() {
        if (HasRoomForDrop()) return false;
        const Object object = CheapestToLose();
        if (!object) return false;
        const std::string what =
            fmt::format("{} at level {}, {} of its kind", object->ObjectID(), object->Level(), CopiesOf(*object));
        if (CampEngine::SelectedObject() != object && !TapObject(*object)) return false;
        const Handle<Widget> sell =
            WaitForButton(SellButton, [&] { return object && CampEngine::SelectedObject() == object; });
        if (!sell) {
            _refusedSales.insert(object->ObjectID());
            _driver.Output() << "autoplay: sell " << what << ": no sale\n";
            return true;
        }
        _driver.Output() << "autoplay: sell " << what << '\n';
        _driver.Tap(*sell);
        if (object && _driver.State("popup").AsString() == "PopupObjectSell") {
            if (const Handle<Widget> confirm = WaitForButton(ConfirmSellButton)) {
                _driver.Tap(*confirm);
            }
        }
        return true;
    }

    /// What the player can lose most easily: the lowest level, of a kind with the most copies.
    Object CheapestToLose() const {
        std::vector<Object> offered;
        for (const Object& object : Objects()) {
            if (IsSaleable(*object) && NeedOf(*object) == Need::None && !_refusedSales.contains(object->ObjectID()) &&
                IsInView(*object)) {
                offered.push_back(object);
            }
        }
        if (offered.empty()) return {};
        std::map<std::pair<int, int>, int> copies;
        for (const Object& object : Objects()) ++copies[{object->ChainID(), object->Level()}];
        return *std::ranges::min_element(offered, {}, [&](const Object& object) {
            return std::pair(object->Level(), -copies[{object->ChainID(), object->Level()}]);
        });
    }

    static int CopiesOf(const CampObjectBase& kind) {
        return static_cast<int>(
            std::ranges::count_if(Objects(), [&](const Object& object) { return Equal(*object, kind); }));
    }

    /// Sold only plain things that merge: nothing a player taps, harvests, opens or hatches, and no house.
    static bool IsSaleable(const CampObjectBase& object) {
        const eChainType chain = object.ChainType();
        return object.IsMergeable() && CanLift(object) && !Utils::IsOnMissionIsland(*object.Campcell()) &&
               chain != eChainType::EGG && !IsHouse(object) && chain != eChainType::TREE_OF_LIFE &&
               !object.HasSingleTapAction() && !object.HasDoubleTapAction() && !object.HasQuestBehaviour();
    }

    /// After a tap, a player watches a moment for the button that it brings up, while what it tapped for holds.
    Handle<Widget> WaitForButton(std::string_view path, const std::function<bool()>& holds = [] { return true; }) {
        Handle<Widget> button;
        const bool shown = _driver.WaitUntil(
            [&] {
                LookAtScreen();
                button = Find(path);
                return button && !WidgetSearch::CoverOf(*button) && holds();
            },
            ButtonWaitSeconds);
        return shown ? button : nullptr;
    }

    /// One of a kind, put on a free cell where it touches two or more of its own, one of them on dead land, merges
    /// them all: so a player frees what stands where it cannot be lifted, even when those are not side by side. Land
    /// that stands alone gets one beside it first, and then the third.
    bool JoinGroup() {
        if (_driver.State("missionLevel").AsInt() < JoinMission) return false;
        // Only kinds that stand on dead land; finding what shows on the screen is slow.
        std::map<std::pair<int, int>, std::vector<Object>> movers;
        for (const CampCell* dead : DeadCells()) {
            if (const Object& stuck = dead->Campobject()) movers[{stuck->ChainID(), stuck->Level()}];
        }
        for (const Object& object : Objects()) {
            const auto kind = movers.find({object->ChainID(), object->Level()});
            if (kind != movers.end() && IsMergeable(*object) && CanLift(*object) && IsInView(*object)) {
                kind->second.push_back(object);
            }
        }
        struct Join {
            Object mover;
            Vec2Int at;
            Group group;
        };
        std::optional<Join> best;
        // A free cell first; where none touches the dead land, a drop onto a neighbour of another kind pushes it aside.
        // Only when neither merges at once does lone land get the first of its pair, on a free cell.
        std::optional<Join> pair;
        for (const bool isPushing : {false, true}) {
            if (best) break;
            for (const CampCell* dead : DeadCells()) {
                const Object& stuck = dead->Campobject();
                if (!stuck || !IsInSight(*dead) || !IsMergeable(*stuck)) continue;
                const std::pair<int, int> kind{stuck->ChainID(), stuck->Level()};
                const auto found = movers.find(kind);
                if (found == movers.end() || found->second.empty() || _mergeTries[kind] >= PatienceTaps) continue;
                for (const Vec2Int at : Around(dead->Pos(), *stuck)) {
                    const CampCell* cell = CampEngine::GetCampCellOnCoordinate(at);
                    if (!cell || !OpenPoint(Vec2(CampEngine::CellMiddlePosition(cell->Pos())))) continue;
                    if (!(isPushing ? IsPushable(*cell, *stuck) : cell->IsEmptyAndActive())) continue;
                    std::vector<Object> members = GroupAround(cell->Pos(), *stuck);
                    // One from elsewhere adds to the group; one of its own only moves within it, and counts only
                    // what it touches once it has left its cell.
                    const auto outside = std::ranges::find_if(
                        found->second, [&](const Object& mover) { return std::ranges::count(members, mover) == 0; });
                    Object mover = outside != found->second.end() ? *outside : Object();
                    for (const Object& own : found->second) {
                        if (mover) break;
                        std::vector<Object> left = GroupAround(cell->Pos(), *stuck, own->Campcell()->Pos());
                        if (left.size() + 1 >= members.size()) {
                            mover = own;
                            members = std::move(left);
                        }
                    }
                    if (!mover) {
                        mover = found->second.front();
                        members = GroupAround(cell->Pos(), *stuck, mover->Campcell()->Pos());
                    }
                    Group group{.size = static_cast<int>(members.size())};
                    group.dead = static_cast<int>(std::ranges::count_if(
                        members, [](const Object& member) { return member->Campcell()->IsRequiredHeal(); }));
                    if (group.size >= 2) {
                        if (!best || group.Better(best->group)) best = Join{mover, cell->Pos(), group};
                        continue;
                    }
                    // Two that stand apart from land of their kind can come, one now and the third after.
                    std::vector<Object> free;
                    std::ranges::copy_if(found->second, std::back_inserter(free),
                                         [&](const Object& other) { return !IsBesideLandOfItsKind(*other); });
                    if (!isPushing && !pair && group.dead == 1 && free.size() >= 2) {
                        pair = Join{free.front(), cell->Pos(), group};
                    }
                }
            }
        }
        if (!best) best = pair;
        if (!best) return false;
        _driver.Output() << fmt::format("autoplay: join {} from {} {} to {} {}\n", best->mover->ObjectID(),
                                        best->mover->Campcell()->PosX(), best->mover->Campcell()->PosY(), best->at.x,
                                        best->at.y);
        ++_mergeTries[{best->mover->ChainID(), best->mover->Level()}];
        return Drag(best->mover->Campcell()->Pos(), best->at);
    }

    /// Land that heals only by a merge wants three of what stands on it, those that stand on it among them. When the
    /// board shows too few more of that kind that a player can lift, and no lower level of its chain shows three to
    /// merge up (the merge move does that), a player gathers more of the chain from what gives it, in the camp or on
    /// the island: harvests a find or a plant, or taps a generator, the one that gives the highest level first. The
    /// join move then brings the level made over.
    bool GatherForMerge() {
        constexpr int MostGathers = 2 * PatienceTaps;
        if (_gatherCount >= MostGathers) return false;
        for (const auto& [chain, wanted] : _wantedByMerge) {
            bool isMadeUp = Liftable(chain, wanted.level) + wanted.held >= 3;
            for (int level = wanted.level - 1; level >= 1 && !isMadeUp; --level) isMadeUp = Liftable(chain, level) >= 3;
            if (!isMadeUp && Gather(chain, wanted.level)) return true;
        }
        return false;
    }

    /// What dead land in sight asks of the board this turn. From the join mission on, the levels that the mission or
    /// bonus island's land healed only by a merge wants are kept as they are. While clouds still hide part of that
    /// island, what its ladder's hidden next step needs is kept too: one level above the highest of each chain that its
    /// land has wanted.
    void NoteNeeds() {
        _wantedByMerge.clear();
        _material.clear();
        _kept.clear();
        const bool isJoining = _driver.State("missionLevel").AsInt() >= JoinMission;
        std::map<int, int>& ladder =
            _ladders[{_driver.State("missionLevel").AsInt(), _driver.State("bonusLevel").AsInt()}];
        for (const CampCell* dead : DeadCells()) {
            const Object& stuck = dead->Campobject();
            if (!stuck || !IsInSight(*dead)) continue;
            int& most = _material[stuck->ChainID()];
            most = std::max(most, stuck->Level());
            if (!isJoining || !dead->IsCompleteDead() || !IsMergeable(*stuck)) continue;
            const Want want{.level = stuck->Level(), .held = HeldBy(*dead)};
            const auto [entry, isNew] = _wantedByMerge.try_emplace(stuck->ChainID(), want);
            if (!isNew && want.level < entry->second.level)
                entry->second = want;
            else if (!isNew && want.level == entry->second.level)
                entry->second.held = std::max(entry->second.held, want.held);
            if (Utils::IsOnMissionIsland(*dead)) {
                _kept.insert({stuck->ChainID(), stuck->Level()});
                // The next step's pair waits for what this step's merge makes, one level up.
                int& rung = ladder[stuck->ChainID()];
                rung = std::max(rung, stuck->Level() + 1);
            }
        }
        const bool isClouded = std::ranges::any_of(CampEngine::GetCamp()->Cells(), [](const CampCell* cell) {
            return Utils::IsOnMissionIsland(*cell) && !cell->Isdisabled() && cell->IsClouded();
        });
        if (isJoining && isClouded) {
            for (const auto& [chain, level] : ladder) _kept.insert({chain, level});
        }
    }

    /// How many of the three that land healed only by a merge wants stand there already: its own and those that touch
    /// it, directly or through each other, count up to two, as a third must still be dropped beside them. Those of the
    /// group that a player could lift are taken off again, since `Liftable` counts them with the rest of their kind,
    /// so the figure can fall below zero; the sum of the two is what the land has.
    static int HeldBy(const CampCell& dead) {
        const std::vector<Object> group = GroupAround(dead.Pos(), *dead.Campobject());
        const auto liftable =
            std::ranges::count_if(group, [](const Object& member) { return CanLift(*member) && IsInView(*member); });
        return std::min(2, 1 + static_cast<int>(group.size())) - static_cast<int>(liftable);
    }

    /// What the land in sight asks of an object: the kind that the island's merge-only land wants is kept as it is;
    /// one of a chain that dead land holds, at that level or below, is material for it; the rest may go.
    Need NeedOf(const CampObjectBase& object) const {
        if (_kept.contains({object.ChainID(), object.Level()})) return Need::Kept;
        const auto most = _material.find(object.ChainID());
        return most != _material.end() && object.Level() <= most->second ? Need::Material : Need::None;
    }

    /// Whether a tap could use up what dead land needs, kept or as material: a consumable goes when it is used, and a
    /// limited generator or harvest once it has given all that it ever will. A player cannot see how much such a
    /// source has left, so every tap of it is held, not only the last.
    bool WouldSpendNeed(const CampObjectBase& object) const {
        return CanRunOut(object) && NeedOf(object) != Need::None;
    }

    /// Whether tapping an object can make it go: a tap harvests what has a harvest, and else uses or releases.
    static bool CanRunOut(const CampObjectBase& object) {
        if (object.HasHarvestBehaviour()) {
            const auto spec = Global::SpecMgr().TryGetHarvestBehaviourSpec(object.ObjectID());
            return spec && spec->Limit != -1;
        }
        return object.HasConsumeBehaviour() || (object.HasChargeBehaviour() && !IsUnlimitable(object));
    }

    /// How many of a kind a player can lift where a merge can take them.
    static int Liftable(int chain, int level) {
        return static_cast<int>(std::ranges::count_if(Objects(), [&](const Object& object) {
            return object->ChainID() == chain && object->Level() == level && CanLift(*object) && IsInView(*object);
        }));
    }

    /// Harvests or taps what gives a chain up to a level, each source a few times until the player tries again.
    bool Gather(int chain, int upTo) {
        std::optional<std::pair<int, Object>> best;
        for (const Object& object : Objects()) {
            if (_gathers[object.Get()] >= PatienceTaps || !IsInView(*object)) continue;
            if (WouldSpendNeed(*object)) continue;
            if (object->IsHarvestable() && !HasRoomForDrop()) continue;
            const int level = HighestGiven(*object, chain, upTo);
            if (level > 0 && (!best || level > best->first)) best = {level, object};
        }
        if (!best) return false;
        const Object& source = best->second;
        ++_gathers[source.Get()];
        ++_gatherCount;
        _driver.Output() << fmt::format("autoplay: gather chain {} up to level {} from {}\n", chain, upTo,
                                        source->ObjectID());
        return source->IsHarvestable() ? DoubleTap(source) : TapTwice(source);
    }

    /// Whether a generator gives for ever, rather than a number of times.
    static bool IsUnlimitable(const CampObjectBase& generator) {
        return generator.HasChargeBehaviour() && generator.GetChargeBehaviour()->IsUnlimitable();
    }

    /// The highest level up to a bound of a chain that harvesting or tapping an object now gives, or 0.
    static int HighestGiven(const CampObjectBase& source, int chain, int upTo) {
        std::vector<int> made;
        if (source.IsHarvestable()) {
            if (const auto spec = Global::SpecMgr().TryGetHarvestBehaviourSpec(source.ObjectID()))
                made = spec->DiceResult.GetAllValues();
        } else if (source.HasChargeBehaviour() && source.GetChargeBehaviour()->IsTapable()) {
            if (const auto spec = Global::SpecMgr().TryGetChargeBehaviourSpec(source.ObjectID()))
                made = spec->DiceResult.GetAllValues();
        }
        int highest = 0;
        for (const int id : made) {
            const auto spec = Global::SpecMgr().TryGetObjectSpec(id);
            if (spec && spec->ChainID == chain && spec->Level <= upTo) highest = std::max(highest, spec->Level);
        }
        return highest;
    }

    /// The cells that touch dead land or those of its kind that touch it, directly or through each other.
    static std::vector<Vec2Int> Around(Vec2Int dead, const CampObjectBase& kind) {
        std::vector<Vec2Int> near;
        std::vector<Vec2Int> from{dead};
        for (const Object& member : GroupAround(dead, kind)) from.push_back(member->Campcell()->Pos());
        for (const Vec2Int cell : from) {
            for (const Vec2Int step : Steps) {
                if (std::ranges::find(from, cell + step) == from.end() &&
                    std::ranges::find(near, cell + step) == near.end())
                    near.push_back(cell + step);
            }
        }
        return near;
    }

    /// Those of a kind that touch a cell, directly or through each other; with the one at `left` counted as gone.
    static std::vector<Object> GroupAround(Vec2Int at, const CampObjectBase& kind, std::optional<Vec2Int> left = {}) {
        std::set<std::pair<int, int>> seen{{at.x, at.y}};
        if (left) seen.insert({left->x, left->y});
        std::vector<Vec2Int> open{at};
        std::vector<Object> members;
        while (!open.empty()) {
            const Vec2Int from = open.back();
            open.pop_back();
            for (const Vec2Int step : Steps) {
                const Vec2Int next = from + step;
                if (!seen.insert({next.x, next.y}).second) continue;
                const CampCell* cell = CampEngine::GetCampCellOnCoordinate(next);
                const Object object = cell ? cell->Campobject() : Object();
                if (!object || !Equal(*object, kind) || !IsInSight(*cell)) continue;
                members.push_back(object);
                open.push_back(next);
            }
        }
        return members;
    }

    /// Dead land shows what stands on it; clouds and closed land do not.
    static bool IsInSight(const CampCell& cell) {
        return !cell.Isdisabled() && !cell.IsClouded() && (!cell.Isclosed() || cell.IsRequiredHeal());
    }

    static bool Equal(const CampObjectBase& a, const CampObjectBase& b) {
        return a.ChainID() == b.ChainID() && a.Level() == b.Level();
    }

    static bool IsMergeable(const CampObjectBase& object) {
        return object.IsMergeable() || object.ChainType() == eChainType::EGG;
    }

    static bool CanLift(const CampObjectBase& object) { return object.IsMoveable() && !object.Campcell()->IsLocked(); }

    static bool IsInView(const CampObjectBase& object) {
        return OpenPoint(Vec2(CampEngine::CellMiddlePosition(object.Campcell()->Pos()))).has_value();
    }

    /// Whether it touches dead land that holds its own kind.
    static bool IsBesideLandOfItsKind(const CampObjectBase& object) {
        return std::ranges::any_of(Steps, [&](const Vec2Int step) {
            const CampCell* cell = CampEngine::GetCampCellOnCoordinate(object.Campcell()->Pos() + step);
            return cell && cell->IsRequiredHeal() && cell->Campobject() && Equal(*cell->Campobject(), object);
        });
    }

    static bool IsBeside(const CampObjectBase& a, const CampObjectBase& b) {
        const Vec2Int d = a.Campcell()->Pos() - b.Campcell()->Pos();
        return std::abs(d.x) + std::abs(d.y) == 1;
    }

    /// A free cell beside the object; on a full board, one whose thing the drop pushes aside into the cell that the
    /// dragged one leaves.
    static std::optional<Vec2Int> PlaceBeside(const CampObjectBase& object) {
        const Vec2Int at = object.Campcell()->Pos();
        std::optional<Vec2Int> pushed;
        for (const Vec2Int step : Steps) {
            const CampCell* cell = CampEngine::GetCampCellOnCoordinate(at + step);
            if (!cell || !OpenPoint(Vec2(CampEngine::CellMiddlePosition(cell->Pos())))) continue;
            if (cell->IsEmptyAndActive()) return at + step;
            if (!pushed && IsPushable(*cell, object)) pushed = at + step;
        }
        return CampEngine::GetCamp()->FindAllEmptyCells().empty() ? pushed : std::nullopt;
    }

    /// Whether a drop of this kind onto a cell of healthy land pushes aside what stands there: what the game lets a
    /// drop move, but no house, and no generator or find of the island, which stand where the island put them.
    static bool IsPushable(const CampCell& cell, const CampObjectBase& kind) {
        const Object& occupant = cell.Campobject();
        if (!occupant || occupant->Campcell() != &cell || cell.IsLocked() || cell.IsInventoryIslandCell() ||
            !cell.IsObjectMoveable() || occupant->ObjSize() != Vec2Int(1, 1) || Equal(*occupant, kind) ||
            IsHouse(*occupant)) {
            return false;
        }
        return !Utils::IsOnMissionIsland(cell) || (!occupant->HasChargeBehaviour() && !occupant->HasHarvestBehaviour());
    }

    static bool IsHouse(const CampObjectBase& object) { return IsCreatureHouseChain(object.ChainType()); }

    /// The objects on the board, once each, that stand in the open.
    static std::vector<Object> Objects() {
        std::vector<Object> objects;
        for (const CampCell* cell : CampEngine::GetCamp()->Cells()) {
            const Object& object = cell->Campobject();
            if (object && object->Campcell() == cell && !cell->Isdisabled() && !cell->Isclosed()) {
                objects.push_back(object);
            }
        }
        return objects;
    }

    static bool Yields(const CampObjectBase& find, const std::set<int>& chains) {
        const auto spec = Global::SpecMgr().TryGetHarvestBehaviourSpec(find.ObjectID());
        if (!spec) return false;
        return std::ranges::any_of(spec->DiceResult.GetAllValues(), [&](int id) {
            const auto made = Global::SpecMgr().TryGetObjectSpec(id);
            return made && chains.contains(made->ChainID);
        });
    }

    static std::vector<CampCell*> DeadCells() { return CampEngine::GetCamp()->FineDeathUnlockedCell(); }

    bool Drag(Vec2Int from, Vec2Int to) {
        return Try([&] { _driver.Drag(CellPoint(from), CellPoint(to)); });
    }

    bool TapWorld(Vec2 world) {
        const std::optional<Vec2> point = OpenPoint(world);
        if (point) _driver.Tap(*point);
        return point.has_value();
    }

    /// Where its picture shows and no creature stands in front of it.
    /// One that the last tap took off the board, as a generator that has given all it had, is not there to tap.
    bool TapObject(const CampObjectBase& object) {
        const CampCell* cell = object.Campcell();
        if (!cell) return false;
        for (const Vec2 world : {OpenSpotOf(*cell), Vec2(object.GetCenterPosition())}) {
            if (!Collider::Pick(world, "Creature") && TapWorld(world)) return true;
        }
        return false;
    }

    /// A cell off the screen or under a widget is left alone, as a player would.
    template <typename Action>
    bool Try(Action action) {
        try {
            action();
            return true;
        } catch (const DriveError& error) {
            _driver.Output() << "autoplay: " << error.what() << '\n';
            return false;
        }
    }

    Driver& _driver;
    Spender* _spender;
    std::map<const CampObjectBase*, int> _orbTaps;
    /// Taps on each object that an arrow or a double-tap sign points at.
    std::map<const CampObjectBase*, int> _pointedTaps;
    /// The popup that the back key was last pressed on.
    std::string _escapedPopup;
    /// Turns on a generator that released nothing.
    std::map<const CampObjectBase*, int> _idleGeneratorTaps;
    /// Harvests of each find on the island.
    std::map<const CampObjectBase*, int> _findHarvests;
    /// What land in sight, healed only by a merge, wants of each chain this turn.
    std::map<int, Want> _wantedByMerge;
    /// For each island, by mission and bonus level, the level of each chain that its ladder's hidden next step needs:
    /// what a merge makes of the highest that its land healed only by a merge has wanted so far.
    std::map<std::pair<int, int>, std::map<int, int>> _ladders;
    /// The highest level of each chain that dead land in sight holds.
    std::map<int, int> _material;
    /// The kinds, by chain and level, that the island's land healed only by a merge wants kept as they are.
    std::set<std::pair<int, int>> _kept;
    /// Harvests and taps of each source of a chain that land healed only by a merge wants, and of all of them.
    std::map<const CampObjectBase*, int> _gathers;
    int _gatherCount = 0;
    /// Taps on each area's padlock, by area.
    std::map<int, int> _padlockTaps;
    /// The objects, by design id, for which the selection bar offered no sale.
    std::set<int> _refusedSales;
    /// The same for storage.
    std::set<int> _refusedStores;
    /// Taps on each kind of button since the last retry, whatever came of them.
    std::map<std::string_view, int> _buttonTaps;
    /// Taps on the buttons of popups that offer something, by path, since the last retry.
    std::map<std::string, int> _answerTaps;
    /// When each detour was last taken, in seconds of play.
    std::map<std::string, double> _lastDetours;
    bool _isMenuOpen = false;
    /// Whether the view was slid towards a button that did not answer, since the last retry.
    bool _slidTowards = false;
    /// Since when the black hole's button has stood, in seconds of play.
    std::optional<double> _bonusShownSince;
    double _lookedInMenuAt = -EventMenuSeconds;
    std::optional<double> _enteredEventCampAt;
    double _leftEventCampAt = -EventCampReturnSeconds;
    std::vector<Handle<Widget>> _widgets;
    /// The stored kind that the player came to the storage island for, and the one whose retrieval panel it opened.
    std::optional<int> _fetching;
    std::optional<int> _retrieving;
    Storage _storage;
    /// Since when each thing that the player cannot use has stood unused, by design and cell, in seconds of play.
    std::map<std::tuple<int, int, int>, double> _unusedSince;
    /// Taps on bubbles since their number last changed.
    int _idleBubbleTaps = 0;
    FloatingTaps _floatingTaps;
    /// The last floating thing tapped, what it was, the board's free cells before the tap and whether it lay at rest.
    struct FloatingTap {
        Handle<FloatingObj> tapped;
        eFloatingObjType type;
        int freeCells;
        bool wasAtRest;
    };
    std::optional<FloatingTap> _lastFloatingTap;
    /// Bubbles that a tap left where they were, with the board's free cells at that tap.
    std::vector<std::pair<Handle<FloatingObj>, int>> _foundNoRoom;
    std::size_t _bubblesAtLastTap = 0;
    /// Merges tried of each kind (chain and level), which a player gives up on when nothing comes of them.
    std::map<std::pair<int, int>, int> _mergeTries;
    /// The kinds laid out for a merge of five this turn, which the plain merge leaves alone; the moves made for each
    /// since the last retry; and the free cell that each is laid around.
    bool _isFiveTime = false;
    std::set<std::pair<int, int>> _buildingFive;
    std::map<std::pair<int, int>, int> _fiveSteps;
    std::map<std::pair<int, int>, Vec2Int> _fiveHubs;
    std::optional<double> _lookedFrom;
    std::optional<Vec2> _draggedFrom;
    /// The mission in which a player last slid the view toward the mission island.
    std::optional<int> _pannedInMission;
    int _turns = 0;
};

/// What the whole game gave the player on its way, read from the game's records: the windows of the live events that
/// it met, and what came of its detours.
class Tally {
public:
    explicit Tally(Driver& driver) : _driver(driver) {
        for (const char* name : {"mails claimed", "pass rewards", "events joined", "event camp visits",
                                 "mini-event tiers", "chest claims", "cards from packs", "attendance claims"}) {
            _counts[name] = 0;
        }
    }

    void Look() {
        if (!CampEngine::IsInited()) return;
        Rise("mails claimed", _driver.State("mailClaimed"));
        Rise("pass rewards", _driver.State("dpBasicClaims"));
        Rise("attendance claims", _driver.State("attendance.days"));
        Rise("chest claims", _driver.State("chest.claimed"));
        Rise("cards from packs", _driver.State("cards.packCards"));
        Rise("mini-event tiers", Json(static_cast<int>(_driver.State("minievent.claimed").Elements().size())));
        Rise("events pre-joined", Json(_driver.State("eventRun.prejoined").AsBool() ? 1 : 0));
        Rise("events joined", Json(_driver.State("eventRun.started").AsBool() ? 1 : 0));
        Rise("event camp visits", Json(_driver.State("camp").AsString() == "EVENT" ? 1 : 0));
        if (_driver.State("eventRun.able").AsBool())
            Meet(fmt::format("event camp {}", _driver.State("eventRun.id").AsInt()));
        if (_driver.State("minievent.status").AsString() == "PLAYABLE") {
            Meet(fmt::format("mini event {}", _driver.State("minievent.uid").AsInt()));
        }
        if (_driver.State("chest.active").AsBool()) Meet("chest event");
        if (_driver.State("cards.active").AsBool())
            Meet(fmt::format("card season {}", _driver.State("cards.season").AsInt()));
        if (_driver.State("dpRunning").AsBool()) {
            const int season = _driver.State("dpUid").AsInt();
            Meet(fmt::format("diamond pass season {}", season));
            if (_season && *_season != season)
                Meet(fmt::format("diamond pass season change {} to {}", *_season, season));
            _season = season;
        } else if (_season && _driver.State("dpUid").AsInt() != *_season) {
            Meet(fmt::format("diamond pass season {} ended", *_season));
        }
    }

    void Report() {
        Look();
        std::vector<std::string> counts;
        counts.reserve(_counts.size());
        for (const auto& [name, count] : _counts) counts.push_back(fmt::format("{} {}", name, count));
        _driver.Output() << fmt::format("autoplay: windows met: {}\n", fmt::join(_met, ", "));
        _driver.Output() << fmt::format("autoplay: detours: {}\n", fmt::join(counts, ", "));
    }

private:
    /// Adds what a count rose by since the last look; one that falls, as in a new season or window, starts again.
    void Rise(const std::string& name, const Json& value) {
        if (!value.IsNumber()) return;
        const int now = value.AsInt();
        const auto [last, isNew] = _last.try_emplace(name, now);
        if (!isNew && now > last->second) _counts[name] += now - last->second;
        last->second = now;
    }

    void Meet(const std::string& window) {
        if (std::ranges::find(_met, window) != _met.end()) return;
        _met.push_back(window);
        _driver.Output() << fmt::format("autoplay: met {} at {}\n", window, DateTime::UtcNow().ToIso());
    }

    Driver& _driver;
    std::map<std::string, int> _counts;
    std::map<std::string, int> _last;
    std::vector<std::string> _met;
    std::optional<int> _season;
};

/// What the player's taps on bubbles, seeds and balloons did.
void ReportFloatingTaps(Driver& driver, Player& player) {
    const Player::FloatingTaps& taps = player.TapsOnFloating();
    driver.Output() << fmt::format(
        "autoplay: taps on what floats: {}, of which {} caught a Life Seed, {} popped a bubble, {} opened another "
        "kind; {} opened nothing\n",
        taps.taps, taps.seedsCaught, taps.bubblesOpened, taps.othersOpened,
        taps.taps - taps.seedsCaught - taps.bubblesOpened - taps.othersOpened);
}

/// What the player put into storage and took out of it; fails when a move lost or made something, or when what the
/// storage holds now is not what it held at the start with those moves, restarts between.
void ReportStorage(Driver& driver, const Player& player, int heldAtStart) {
    const Player::Storage& moves = player.Storing();
    const int held = driver.State("inventory.stored").IsNumber() ? driver.State("inventory.stored").AsInt() : 0;
    driver.Output() << fmt::format("autoplay: storage: {} stored, {} taken back, {} held where {} were at the start\n",
                                   moves.in, moves.out, held, heldAtStart);
    if (moves.faults > 0)
        throw DriveError(fmt::format("{} moves into or out of storage lost or made things", moves.faults));
    if (held != heldAtStart + moves.in - moves.out) {
        throw DriveError(
            fmt::format("storage holds {} where {} + {} - {} were left", held, heldAtStart, moves.in, moves.out));
    }
}

/// "within S" fails when the level is not reached in time; "for S" just stops playing then, and a player with nothing
/// to do and no island on its way puts the game down a while. With "spend" the player also buys, and at the end the
/// save must match the store's ledger.
void Autoplay(Driver& driver, Arguments& arguments) {
    if (arguments.Word() != "mission") throw DriveError("autoplay knows only: mission N [within S | for S] [spend]");
    const int level = arguments.Integer();
    double limit = 1800;
    bool mustReach = true;
    bool spends = arguments.Accept("spend");
    if (!spends && !arguments.IsEmpty()) {
        const std::string bound = arguments.Word();
        if (bound != "within" && bound != "for") throw DriveError("expected: within S, or for S");
        mustReach = bound == "within";
        limit = arguments.Seconds();
        spends = arguments.Accept("spend");
    }
    std::optional<Spender> spender;
    if (spends) spender.emplace(driver);
    Player player(driver, spender ? &*spender : nullptr);
    Tally tally(driver);
    const int heldAtStart = driver.State("inventory.stored").IsNumber() ? driver.State("inventory.stored").AsInt() : 0;
    int restarts = 0;
    const double start = driver.State("seconds").AsDouble();
    int reached = driver.State("missionLevel").AsInt();
    auto nextPowerGate = PowerGates.begin();
    double lookedAt = start;
    double idleSince = start;
    int turnsSinceAway = 0;
    while (reached < level) {
        if (driver.State("seconds").AsDouble() - start > limit) {
            tally.Report();
            if (!mustReach) {
                ReportFloatingTaps(driver, player);
                ReportStorage(driver, player, heldAtStart);
                if (spender) spender->Audit();
                return;
            }
            for (const char* key : {"popup", "dialogue", "tutorial", "island", "floating", "board"}) {
                driver.Output() << key << ": " << driver.State(key).Dump() << '\n';
            }
            throw DriveError(fmt::format("mission level {} was not reached within {} s", level, limit));
        }
        ++turnsSinceAway;
        if (player.WantsRestart()) {
            driver.Output() << "autoplay: the game does not answer; starting it again\n";
            ++restarts;
            driver.Relaunch();
            driver.Run("lobby");
            player.Restarted();
        } else if (player.Act() && (mustReach || turnsSinceAway <= BusyTurns)) {
            driver.Wait(0.6);
            idleSince = driver.State("seconds").AsDouble();
        } else if (const int wait = CampUtility::GetRemainedTimeForNextMissionOpen();
                   wait > LongWaitSeconds && driver.State("island").IsNull()) {
            driver.Output() << fmt::format("autoplay: away for {} s\n", wait);
            driver.Skip(wait + 1);
            turnsSinceAway = 0;
            // A game left in the background for hours is closed by the device, and the next look starts it afresh:
            // that start is where the game reads which live events run.
            if (wait >= ClosedAfterSeconds) {
                driver.Relaunch();
                driver.Run("lobby");
                player.Restarted();
            }
        } else if (!mustReach &&
                   (driver.State("seconds").AsDouble() - idleSince > IdleSeconds || turnsSinceAway > BusyTurns)) {
            driver.Output() << fmt::format("autoplay: away for {} s\n", IdleAwaySeconds);
            driver.Skip(IdleAwaySeconds);
            idleSince = driver.State("seconds").AsDouble();
            turnsSinceAway = 0;
            driver.Relaunch();
            driver.Run("lobby");
            player.Restarted();
        } else {
            driver.Wait(1);
        }
        const double played = driver.State("seconds").AsDouble() - start;
        if (played + start - lookedAt >= LookSeconds) {
            lookedAt = played + start;
            tally.Look();
        }
        const int power = CampEngine::IsInited() ? CampEngine::Mod_CreatureMgr().Totalpower() : 0;
        if (const int now = driver.State("missionLevel").AsInt(); now != reached) {
            reached = now;
            driver.Output() << fmt::format("autoplay: mission level {} after {:.0f} s, power {}\n", reached, played,
                                           power);
        }
        for (; nextPowerGate != PowerGates.end() && power >= *nextPowerGate; ++nextPowerGate) {
            driver.Output() << fmt::format("autoplay: power {} after {:.0f} s\n", *nextPowerGate, played);
        }
    }
    tally.Report();
    ReportFloatingTaps(driver, player);
    ReportStorage(driver, player, heldAtStart);
    driver.Output() << fmt::format("autoplay: restarts {}\n", restarts);
    if (spender) spender->Audit();
}

const Register<StateKey> AngelsOutOfSightKey("angelsOutOfSight", {AngelsOutOfSight});
const Register<Command> AutoplayCommand("autoplay",
                                        {"mission N [within S | for S] [spend]",
                                         "play until the mission level is N, doing only what the screen shows; with "
                                         "spend, buy now and then, and hold the save against the store's ledger",
                                         Autoplay});

}  // namespace
