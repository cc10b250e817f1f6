#include "bench/LateCamp.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "app/Options.h"
#include "base/text/Text.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConst.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/AreaData.h"
#include "data/specs/camps/CampSpec.h"
#include "data/specs/creatures/HatchingSpecs.h"
#include "data/specs/events/EventCampSpec.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/passes/DiamondPassCalendar.h"
#include "data/specs/seasons/LumoraCollectionPreset.h"
#include "data/specs/seasons/LumoraCollectionSpecs.h"
#include "driver/Driver.h"
#include "driver/commands/CellPoints.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetSystem.h"
#include "events/eventcamp/minievent/ModuleMiniEventManager.h"
#include "save/creatures/SCreatureData.h"
#include "save/server/EventConfigContainer.h"
#include "save/server/EventConfigSource.h"

namespace {

/// Long enough for every opening, hatching and bubble to come to rest.
constexpr double SettleSeconds = 60;
/// Where play stopped, beside the game's own files.
constexpr char StoppedAtFile[] = "stopped-at";
/// Screen pixels beyond the screen's edges within which a cell still counts as seen: the drag and a camera's drift.
constexpr float ViewMargin = 300;

CampBase& Board() {
    CampBase* camp = CampEngine::IsInited() ? CampEngine::GetCamp() : nullptr;
    if (!camp) throw DriveError("there is no board");
    return *camp;
}

Vec2 ViewMiddle() {
    return Vec2(CampEngine::WorldCamera().Object().Position());
}

void Settle(Driver& driver) {
    if (!driver.WaitUntil([] { return CampEngine::Mod_SkillMgr().IsStable(); }, SettleSeconds)) {
        throw DriveError("the board does not come to rest");
    }
}

/// The same camp is filled the same way on every run.
std::mt19937& Chance() {
    static std::mt19937 chance(LateGameSeed);
    return chance;
}

/// Where a cell shows on the screen, from the bottom left; off it for the cells out of view.
Vec2 ScreenPointOf(const CampCell& cell) {
    return CampEngine::WorldCamera().WorldToScreen(Vec2(CampEngine::CellMiddlePosition(cell.Pos())));
}

/// How far a screen point lies outside the screen, in pixels; 0 on it.
float DistanceFromScreen(Vec2 point) {
    const Vec2 screen(World::Current().ScreenSize());
    const Vec2 outside = glm::max(glm::max(-point, point - screen), Vec2(0));
    return std::max(outside.x, outside.y);
}

/// How far the finger carries an object from where it picked it up, each way: at most a share of the screen, and no
/// nearer the edges than the band in which a carried object scrolls the view.
Vec2 CarryReach(Vec2 origin) {
    const Vec2 screen(World::Current().ScreenSize());
    const Vec2 low = 0.15f * screen;
    const Vec2 high = 0.85f * screen;
    return glm::min(glm::min(Vec2(0.3f, 0.2f) * screen, origin - low), high - origin);
}

/// The least reach, as a share of the screen, with which a carry crosses cells each way.
constexpr float ShortestCarry = 0.08f;

/// Whether a lesson's arrow over a drifting thing, such as one of a player's first Life Seeds, or the words beside it,
/// lies at a point of the world: a press there takes that thing, though its touch box lies further up.
bool IsUnderAFloatingArrow(Vec2 world) {
    return std::ranges::any_of(CampEngine::Mod_FloatingObjectMgr().FloatingObjs(),
                               [world](const Handle<FloatingObj>& floating) {
                                   if (!floating || !floating->Object().IsActive()) return false;
                                   const std::optional<Rect> arrow = floating->ArrowBounds();
                                   const std::optional<Rect> words = floating->ArrowWordsBounds();
                                   return (arrow && arrow->Contains(world)) || (words && words->Contains(world));
                               });
}

/// Whether a press on the cell's middle meets only the objects of the board: no bubble, creature or angel over it,
/// and no drifting thing's arrow.
bool IsAloneUnderAFinger(const CampCell& cell) {
    const Vec2 middle(CampEngine::CellMiddlePosition(cell.Pos()));
    return !IsUnderAFloatingArrow(middle) &&
           std::ranges::all_of(Collider::PickAll(middle),
                               [](const Handle<Collider>& hit) { return hit->Tag() == "CampObject"; });
}

bool IsOnScreen(const CampCell& cell) {
    return DistanceFromScreen(ScreenPointOf(cell)) == 0;
}

/// Each object on the board once.
std::vector<Handle<CampObjectBase>> BoardObjects() {
    std::vector<Handle<CampObjectBase>> objects;
    for (const CampCell* cell : Board().Cells()) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        if (object && object->Campcell() == cell) objects.push_back(object);
    }
    return objects;
}

/// The ids of the one-cell objects on the board, each as often as it stands there: what more of the same game holds.
std::vector<int> KindsOnBoard() {
    std::vector<int> kinds;
    for (const Handle<CampObjectBase>& object : BoardObjects()) {
        if (object->Campcells().size() == 1) kinds.push_back(object->ObjectID());
    }
    if (kinds.empty()) throw DriveError("the late camp holds no object to take after");
    return kinds;
}

/// Puts objects of the board's kinds on the cells given, in turn, as long as they last.
std::vector<Handle<CampObjectBase>> PutObjects(const std::vector<CampCell*>& cells, int count) {
    if (std::cmp_less(cells.size(), count)) {
        throw DriveError(fmt::format("{} objects do not fit on {} empty cells", count, cells.size()));
    }
    const std::vector<int> kinds = KindsOnBoard();
    std::vector<Handle<CampObjectBase>> objects;
    for (int i = 0; i < count; ++i) {
        const int id = kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(Chance())];
        CampCell* cell = cells[static_cast<std::size_t>(i)];
        if (!CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(cell, id, eAttachType::TEST)) {
            throw DriveError(fmt::format("object {} could not be put down", id));
        }
        if (cell->Campobject()) objects.push_back(cell->Campobject());
    }
    return objects;
}

std::vector<CampCell*> Shuffled(std::vector<CampCell*> cells) {
    std::ranges::shuffle(cells, Chance());
    return cells;
}

std::vector<CampCell*> EmptyCells() {
    std::vector<CampCell*> cells;
    for (CampCell* cell : Board().Cells()) {
        if (cell->IsEmptyAndActive()) cells.push_back(cell);
    }
    return cells;
}

std::vector<CampCell*> Land() {
    std::vector<CampCell*> cells;
    for (CampCell* cell : Board().Cells()) {
        if (cell->IsActiveGrid()) cells.push_back(cell);
    }
    if (cells.empty()) throw DriveError("the board has no land");
    return cells;
}

/// More of the families the camp has, standing anywhere on the land; every third one has worked itself tired and
/// goes looking for a bed.
/// The kinds of creature that the camp has now.
std::vector<int> CreatureFamilies() {
    std::vector<int> families;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        families.push_back(creature->GetCreatureData()->CreatureID);
    }
    return families;
}

/// The kinds of creature that the eggs on the board hatch into.
std::vector<int> HatchlingFamilies() {
    std::set<int> families;
    for (const Handle<CampObjectBase>& object : BoardObjects()) {
        if (const auto hatching = Global::SpecMgr().TryGetEggMergeSpec(object->ObjectID())) {
            for (const int id : hatching->DiceResult.GetAllValues()) families.insert(id);
        }
    }
    return {families.begin(), families.end()};
}

void AddCreatures(int count, const std::vector<int>& families) {
    if (count > 0 && families.empty()) throw DriveError("the camp has no creature to take after");
    ModuleCreatureManager& creatures = CampEngine::Mod_CreatureMgr();
    const std::vector<CampCell*> land = Land();
    for (int i = 0; i < count; ++i) {
        const int id = families[std::uniform_int_distribution<std::size_t>(0, families.size() - 1)(Chance())];
        const Handle<RoruzeBase> creature = creatures.MakeCreatureByID(id);
        if (!creature) throw DriveError(fmt::format("creature {} could not be made", id));
        creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
        creature->SetPosition(
            land[std::uniform_int_distribution<std::size_t>(0, land.size() - 1)(Chance())]->DisplayPos());
        if (i % 3 == 2) creature->SetStamina(0);
    }
}

/// One object a bubble, over a cell somewhere on the land: bubbles of equal things made together would share one.
void AddBubbles(int count) {
    const std::vector<int> kinds = KindsOnBoard();
    const std::vector<CampCell*> land = Land();
    for (int i = 0; i < count; ++i) {
        const int id = kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(Chance())];
        const auto object = CampEngine::Mod_ObjectFct().Make(id);
        if (!object) throw DriveError(fmt::format("object {} cannot be made", id));
        const CampCell* cell = land[std::uniform_int_distribution<std::size_t>(0, land.size() - 1)(Chance())];
        CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubbles({object}, cell->DisplayPos(), 100);
    }
}

/// Some of the objects put down are sealed, as the board seals what a player leaves long enough.
constexpr int ObjectsPerSeal = 40;

void PutSeals(const std::vector<CampCell*>& cells, int count) {
    std::vector<int> kinds = KindsOnBoard();
    // Not everything can be sealed: a seal asks a price for what it holds.
    std::erase_if(kinds, [](int id) {
        const std::shared_ptr<ObjectSpec> spec = Utils::TryGetObjectSpec(id);
        return !spec || spec->DimensionPrice == 0;
    });
    if (count > 0 && kinds.empty()) throw DriveError("nothing on the late camp can be sealed");
    for (int i = 0; i < count; ++i) {
        const int id = kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(Chance())];
        const Handle<CampObjectBase> seal = CampEngine::TryCreateMysteriousSeal(id);
        if (!seal || !seal->TryAttachToActiveCampCellOnly(cells[static_cast<std::size_t>(i)], eAttachType::TEST)) {
            throw DriveError(fmt::format("no seal around {} could be put down", id));
        }
        seal->RefreshPosition();
    }
}

/// One that stays what it is while it is held: no generator, egg, chest or growing thing, which may turn into
/// another while the finger carries it.
bool IsPlain(const CampObjectBase& object) {
    const std::shared_ptr<ObjectSpec> spec = Utils::TryGetObjectSpec(object.ObjectID());
    return spec && spec->SizeType == eSizeType::ONE_ONE && !spec->IsSpawnable && !spec->IsGrowable &&
           !spec->IsHarvestable && !spec->IsChargable && spec->ConsumeType == eConsumeType::NONE &&
           !Utils::IsEggByObjectID(object.ObjectID());
}

}  // namespace

std::map<std::string, int> KindsInCamp() {
    std::map<std::string, int> kinds{{"generators", 0}, {"eggs", 0},   {"houses", 0},
                                     {"trees", 0},      {"chests", 0}, {"seals", 0}};
    const std::set<int> seals{GameConst::MYSTERIOUS_SEAL_LV1_OBJ_ID, GameConst::MYSTERIOUS_SEAL_LV2_OBJ_ID,
                              GameConst::MYSTERIOUS_SEAL_LV3_OBJ_ID, GameConst::MYSTERIOUS_SEAL_LV4_OBJ_ID};
    for (const Handle<CampObjectBase>& object : BoardObjects()) {
        const int id = object->ObjectID();
        const std::shared_ptr<ObjectSpec> spec = Utils::TryGetObjectSpec(id);
        const eConsumeType use = spec ? spec->ConsumeType : eConsumeType::NONE;
        if (spec && spec->IsSpawnable) ++kinds["generators"];
        if (Utils::IsEggByObjectID(id)) ++kinds["eggs"];
        if (Utils::IsCreatureHouse(id)) ++kinds["houses"];
        if (Utils::IsTreeOfLife(id)) ++kinds["trees"];
        if (use == eConsumeType::CHEST || use == eConsumeType::LOCKED_CHEST || use == eConsumeType::FIREFLYMAGICBOX) {
            ++kinds["chests"];
        }
        if (seals.contains(id)) ++kinds["seals"];
    }
    return kinds;
}

void MakeLateGame(Options options, const Path& folder) {
    options.desktop.dataDir = folder;
    options.desktop.seed = LateGameSeed;
    DateTime stoppedAt;
    {
        Driver driver(options, std::cerr);
        driver.Run(fmt::format("lobby\nautoplay mission {} within 345600\nexpect errors == 0\nsave", LateMissionLevel));
        stoppedAt = driver.GetClock().UtcNow();
        driver.Quit();
    }
    std::ofstream(folder / StoppedAtFile) << stoppedAt.ToIso(TimeSpan::Zero());
}

DateTime CopyLateGame(const Path& from, const Path& dataDir) {
    std::ifstream stoppedAtFile(from / StoppedAtFile);
    std::string text;
    std::getline(stoppedAtFile, text);
    const std::optional<DateTime> stoppedAt = DateTime::TryParseUtc(Text::Trim(text));
    if (!stoppedAt) {
        throw DriveError(
            fmt::format("no late game in {}: make one with 'bench --data-dir DIR make-late-game'", from.string()));
    }
    std::filesystem::create_directories(dataDir);
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        if (entry.path().filename() == StoppedAtFile) continue;
        std::filesystem::copy(entry.path(), dataDir / entry.path().filename(),
                              std::filesystem::copy_options::recursive);
    }
    return stoppedAt->AddSeconds(60);
}

/// Closes what the start put up over the board, such as a running event's track.
void CloseStartPopups(Driver& driver) {
    constexpr int MostPopups = 10;
    for (int i = 0; i < MostPopups && !driver.State("popup").AsString().empty(); ++i) driver.Run("key Escape\nwait 1");
}

void EnterLateCamp(Driver& driver) {
    driver.Run("lobby\nwait 3");
    CloseStartPopups(driver);
    const int level = driver.State("missionLevel").AsInt();
    if (level < LateMissionLevel) throw DriveError(fmt::format("the late game is at mission level {}", level));
    const auto spec = Global::SpecMgr().CampSpec();
    if (!spec) throw DriveError("the camp has no design data");
    ModuleCampManager& camps = CampEngine::Mod_CampMgr();
    for (const auto& area : spec->Areas) camps.OpenCampArea(area->ID, 0);
    for (const auto& area : spec->PremiumAreas) camps.OpenPremiumLand(area->ID);
    Settle(driver);
    // Long since healed.
    for (CampCell* cell : Board().Cells()) {
        if (cell->IsRequiredHeal() && !cell->IsClouded()) cell->ClarifyByMerge();
    }
    Settle(driver);
    // A player heals a few cells at a time. The sparkles of healing every one at once go back to their pools, and
    // what the healing still does to the board is over, before the fill counts what the camp holds.
    driver.Wait(PoolsSettleSeconds);
}

void FillCamp(Driver& driver, const CampSize& size) {
    const int objects = size.objects - static_cast<int>(BoardObjects().size());
    const int seals = std::max(objects, 0) / ObjectsPerSeal;
    const std::vector<CampCell*> cells = Shuffled(EmptyCells());
    PutSeals(cells, seals);
    PutObjects(std::vector(cells.begin() + std::min<std::ptrdiff_t>(seals, std::ssize(cells)), cells.end()),
               objects - seals);
    AddCreatures(size.creatures - CampEngine::Mod_CreatureMgr().CountRoruze(), CreatureFamilies());
    AddBubbles(size.bubbles - static_cast<int>(CampEngine::Mod_FloatingObjectMgr().FloatingObjs().size()));
    driver.Wait(5);
    Settle(driver);
    // The tired ones find a bed.
    constexpr double BedtimeSeconds = 120;
    driver.WaitUntil([&driver] { return driver.State("sleepers").AsInt() > 0; }, BedtimeSeconds);
    for (const auto& [kind, count] : KindsInCamp()) {
        if (count == 0) throw DriveError(fmt::format("the late camp has no {}", kind));
    }
}

namespace {

/// The mini event's calendar, which the game works out from the clock alone.
bool IsMiniEventWindowAt(DateTime now) {
    using Mini = ModuleMiniEventManager;
    const DateTime anchor(Mini::AnchorYear, Mini::AnchorMonth, Mini::AnchorDay, Mini::AnchorHour);
    if (now < anchor) return false;
    const double intoPeriod = std::fmod((now - anchor).TotalDays(), Mini::PeriodDays);
    return intoPeriod <= Mini::WindowDays;
}

bool IsDiamondPassAt(DateTime now) {
    const std::vector<PassTime> windows = DiamondPassCalendar::ScheduleAt(now, 1);
    return std::ranges::any_of(windows, [now](const PassTime& window) { return window.IsRunningAt(now); });
}

bool IsEventAt(const EventConfigContainer& config, DateTime now) {
    const std::optional<EventInfo> event = config.EventAt(now);
    return event && DateTime::FromUnixSeconds(static_cast<double>(event->start_time)) < now &&
           now < DateTime::FromUnixSeconds(static_cast<double>(event->end_time));
}

SeasonMoments FindSeasonMoments(DateTime after) {
    const auto config = ServiceSlot<EventConfigSource>::Require().LoadEventConfig(EventConfigContainer::AssetKey, true);
    if (!config) throw DriveError("the game has no event rotation");
    constexpr double StepHours = 1;
    for (const auto& season : LumoraCollectionPreset::SeasonSpecs()) {
        const DateTime joined = season->StartAtUTC.AddHours(1);
        if (joined < after) continue;
        const auto allRun = [&](DateTime now) {
            return now < season->EndAtUTC && IsMiniEventWindowAt(now) && IsDiamondPassAt(now) &&
                   IsEventAt(*config, now);
        };
        for (DateTime now = joined; now < season->EndAtUTC; now = now.AddHours(StepHours)) {
            if (!allRun(now)) continue;
            DateTime last = now;
            while (allRun(last.AddHours(StepHours))) last = last.AddHours(StepHours);
            return {joined, now.AddSeconds((last - now).TotalSeconds() / 2)};
        }
    }
    throw DriveError(
        fmt::format("no card season after {} has a stretch of the diamond pass, the mini event and an event",
                    after.ToIso(TimeSpan::Zero())));
}

/// Away until then, and back in the lobby with what the start put up closed.
void ComeBackAt(Driver& driver, DateTime then) {
    const double away = (then - driver.GetClock().UtcNow()).TotalSeconds();
    driver.Run(fmt::format("save\nrelaunch {:.0f}\nlobby\nwait 3", away));
    CloseStartPopups(driver);
}

}  // namespace

SeasonMoments JoinSeasons(Driver& driver) {
    driver.Run("lobby\nwait 3");
    const SeasonMoments moments = FindSeasonMoments(driver.GetClock().UtcNow());
    ComeBackAt(driver, moments.joined);
    if (!driver.State("cards")["started"].AsBool()) {
        throw DriveError(fmt::format("the late game does not join the card season: {}", driver.State("cards").Dump()));
    }
    ComeBackAt(driver, moments.measured);
    return moments;
}

void CheckSeasonsRun(Driver& driver) {
    const bool pass = driver.State("dpRunning").AsBool();
    const bool mini = driver.State("minievent")["status"].AsString() == EnumName(eEventCheckStatus::PLAYABLE);
    const bool cards = driver.State("cards")["active"].AsBool() && driver.State("cards")["started"].AsBool();
    if (!pass || !mini || !cards) {
        throw DriveError(fmt::format("the diamond pass runs {}, the mini event {}, the card season {}",
                                     driver.State("dpRunning").Dump(), driver.State("minievent").Dump(),
                                     driver.State("cards").Dump()));
    }
}

void EnterFullestEventCamp(Driver& driver) {
    CloseStartPopups(driver);
    driver.Run("camp EVENT\nuntil camp == \"EVENT\" within 60\nwait 3");
    CloseStartPopups(driver);
    const auto spec = Global::SpecMgr().GetEventCampSpec();
    if (!spec) throw DriveError("no event runs");
    ModuleCampManager& camps = CampEngine::Mod_CampMgr();
    for (const auto& area : spec->listArea) {
        if (area) camps.OpenCampArea(area->ID, 0);
    }
    Settle(driver);
    for (CampCell* cell : Board().Cells()) {
        if (cell->IsRequiredHeal() && !cell->IsClouded()) cell->ClarifyByMerge();
    }
    Settle(driver);
    const std::vector<CampCell*> cells = Shuffled(EmptyCells());
    // A player keeps some room to merge in.
    PutObjects(cells, static_cast<int>(cells.size()) * 9 / 10);
    constexpr int EventCreatures = 20;
    constexpr int EventBubbles = 30;
    // Its creatures come from its own eggs: the camp opens with none.
    AddCreatures(EventCreatures - CampEngine::Mod_CreatureMgr().CountRoruze(), HatchlingFamilies());
    if (CampEngine::Mod_CreatureMgr().CountRoruze() < EventCreatures) {
        throw DriveError(fmt::format("the event camp has {} creatures", CampEngine::Mod_CreatureMgr().CountRoruze()));
    }
    AddBubbles(EventBubbles - static_cast<int>(CampEngine::Mod_FloatingObjectMgr().FloatingObjs().size()));
    driver.Wait(5);
    Settle(driver);
}

std::vector<Handle<CampObjectBase>> ObjectsInView() {
    std::vector<Handle<CampObjectBase>> objects;
    for (const Handle<CampObjectBase>& object : BoardObjects()) {
        if (std::ranges::all_of(object->Campcells(), [](const CampCell* cell) { return IsOnScreen(*cell); })) {
            objects.push_back(object);
        }
    }
    return objects;
}

std::vector<Handle<CampObjectBase>> ObjectsCreaturesNeed() {
    std::vector<Handle<CampObjectBase>> objects;
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        for (const Handle<CampObjectBase>& object :
             {Handle<CampObjectBase>(creature->SleepHouse()), creature->CarriedResult()}) {
            if (object && std::ranges::find(objects, object) == objects.end()) objects.push_back(object);
        }
    }
    return objects;
}

std::vector<Handle<CampObjectBase>> AddObjectsOutOfView(Driver& driver, int count) {
    // The land of a late camp is nearly full, so they stand in rows in the sky beyond the board's far corner, made
    // as the board makes its objects but on no cell.
    Vec2 corner(std::numeric_limits<float>::lowest());
    for (const CampCell* cell : Board().Cells()) corner = glm::max(corner, Vec2(cell->DisplayPos()));
    constexpr float Spacing = 100;
    constexpr int PerRow = 60;
    const Vec2 start = corner + Vec2(2 * Spacing);
    const std::vector<int> kinds = KindsOnBoard();
    std::vector<Handle<CampObjectBase>> objects;
    for (int i = 0; i < count; ++i) {
        const int id = kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(Chance())];
        const Handle<CampObjectBase> object = CampEngine::Mod_ObjectFct().Make(id);
        if (!object) throw DriveError(fmt::format("object {} cannot be made", id));
        const int row = i / PerRow;
        const Vec2 place = start + Spacing * Vec2(static_cast<float>(i % PerRow), static_cast<float>(row));
        object->Object().SetPosition(place);
        if (DistanceFromScreen(CampEngine::WorldCamera().WorldToScreen(place)) <= ViewMargin) {
            throw DriveError("the objects out of view would be seen");
        }
        objects.push_back(object);
    }
    driver.Wait(1);
    return objects;
}

std::vector<Handle<CampObjectBase>> CarriableObjects() {
    // A press on a bubble, a creature or a sleeping thing would pop, select or pan instead, and change the camp that
    // the next figures measure; one near the edges leaves the figure of eight no room, and carried there it scrolls
    // the view instead.
    const std::vector<CampCell*> cells = CellsNearest(ViewMiddle(), [](const CampCell& cell) {
        return cell.Campobject() && cell.Campobject()->Campcell() == &cell && IsPlain(*cell.Campobject()) &&
               !cell.IsLocked() && !cell.IsObjectHeldByAreaDeadCell() && IsAloneUnderAFinger(cell);
    });
    std::vector<Handle<CampObjectBase>> objects;
    for (const CampCell* cell : cells) {
        const std::optional<Vec2> point = OpenScreenPoint(Vec2(CampEngine::CellMiddlePosition(cell->Pos())));
        if (point &&
            !glm::any(glm::lessThan(CarryReach(*point), ShortestCarry * Vec2(World::Current().ScreenSize())))) {
            objects.push_back(cell->Campobject());
        }
    }
    return objects;
}

ObjectCarry::ObjectCarry(Driver& driver) : _driver(driver) {
    const std::vector<Handle<CampObjectBase>> objects = CarriableObjects();
    constexpr std::size_t Tries = 20;
    for (std::size_t i = 0; i < std::min(Tries, objects.size()) && !_object; ++i) {
        const Handle<CampObjectBase>& candidate = objects[i];
        const CampCell* cell = candidate ? candidate->Campcell() : nullptr;
        const std::optional<Vec2> point =
            cell ? OpenScreenPoint(Vec2(CampEngine::CellMiddlePosition(cell->Pos()))) : std::nullopt;
        if (!point) continue;
        _driver.Send(FingerEvent{FingerEvent::Action::Press, *point});
        // Past the distance after which the object follows the finger.
        _driver.Send(FingerEvent{FingerEvent::Action::Move, *point + Vec2(12, 0)});
        _driver.Step(2);
        // The drag keeps the last object it carried after the drop: only the board's state says that this press
        // picked the candidate up rather than something in front of it.
        if (candidate && CampEngine::IsHoveringObject(*candidate)) {
            _object = candidate;
            _origin = *point;
        } else {
            _driver.Send(FingerEvent{FingerEvent::Action::Release, *point + Vec2(12, 0)});
            _driver.Step(10);
        }
    }
    if (!_object) throw DriveError("the finger picks up no object near the middle of the view");
    _lastPosition = _object->GetPosition();
}

ObjectCarry::~ObjectCarry() {
    // Put down where it was, so that it merges with nothing and the camp stays as it is.
    _driver.Send(FingerEvent{FingerEvent::Action::Move, _origin});
    _driver.Step(3);
    _driver.Send(FingerEvent{FingerEvent::Action::Release, _origin});
    _driver.Step(10);
}

void ObjectCarry::Move() {
    // A figure of eight across the view through the point where it was picked up.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(++_frame) / FramesPerRound;
    const Vec2 point = _origin + CarryReach(_origin) * Vec2(std::sin(angle), std::sin(2 * angle));
    InputSystem::Current().Feed(FingerEvent{FingerEvent::Action::Move, point});
}

void ObjectCarry::Check() {
    if (!_object || !CampEngine::IsHoveringObject(*_object)) throw DriveError("the dragged object was let go");
    const Vec3 position = _object->GetPosition();
    if (position != _lastPosition) ++_movingFrames;
    _lastPosition = position;
    ++_checkedFrames;
}

void ObjectCarry::CheckMoved() {
    // Past its first cell it goes from cell to cell, and stands still while the finger crosses one.
    if (_movingFrames * MostStillShare < _checkedFrames) {
        throw DriveError(
            fmt::format("the dragged object moved in only {} frames of {}", _movingFrames, _checkedFrames));
    }
    _movingFrames = 0;
    _checkedFrames = 0;
}

namespace {

/// The point of the window nearest its middle where a press meets nothing that a finger takes: no widget, and no
/// object, bubble or creature of the board, from which a finger may move by `shift` and stay on the screen.
std::optional<Vec2> OpenPressPoint(Vec2 shift) {
    const Vec2 screen(World::Current().ScreenSize());
    constexpr float Spacing = 16;
    std::optional<Vec2> nearest;
    for (float x = Spacing / 2; x < screen.x; x += Spacing) {
        for (float y = Spacing / 2; y < screen.y; y += Spacing) {
            const Vec2 point(x, y);
            const Vec2 end = point + shift;
            if (glm::any(glm::lessThan(end, Vec2(0))) || glm::any(glm::greaterThan(end, screen))) continue;
            if (nearest && glm::distance(point, screen / 2.0f) >= glm::distance(*nearest, screen / 2.0f)) continue;
            if (WidgetSystem::Current().HitTest(point)) continue;
            if (!Collider::PickAll(Vec2(CampEngine::ScreenToWorldPoint(point))).empty()) continue;
            nearest = point;
        }
    }
    return nearest;
}

}  // namespace

ViewPan::ViewPan(Driver& driver, const std::function<bool()>& isDone)
    : _driver(driver), _viewBefore(CampEngine::WorldCamera().Object().Position()) {
    for (const Vec2 way : {Vec2(-1, 0), Vec2(0, -1), Vec2(0, 1), Vec2(1, 0)}) {
        const std::optional<Vec2> from = OpenPressPoint(way * MostPixels);
        if (!from) continue;
        _shift = Drag(*from, way * MostPixels, isDone);
        if (isDone()) return;
        const std::optional<Vec2> back = OpenPressPoint(-_shift);
        if (!back) throw DriveError("nothing in view to pan the board back from");
        Drag(*back, -_shift, [] { return false; });
    }
    throw DriveError(fmt::format("no pan of up to {:.0f} pixels gets at it", MostPixels));
}

Vec2 ViewPan::Drag(Vec2 from, Vec2 shift, const std::function<bool()>& isDone) {
    const int steps = static_cast<int>(std::ceil(glm::length(shift) / StepPixels));
    _driver.Send(FingerEvent{FingerEvent::Action::Press, from});
    _driver.Step();
    Vec2 moved(0);
    for (int step = 1; step <= steps && !isDone(); ++step) {
        moved = shift * (static_cast<float>(step) / static_cast<float>(steps));
        _driver.Send(FingerEvent{FingerEvent::Action::Move, from + moved});
        // The part over the board looks at what lies under it in its next frame.
        _driver.Step(2);
    }
    _driver.Send(FingerEvent{FingerEvent::Action::Release, from + moved});
    _driver.Step(2);
    return moved;
}

void ViewPan::Undo() {
    const std::optional<Vec2> from = OpenPressPoint(-_shift);
    if (!from) throw DriveError("nothing in view to pan the board back from");
    Drag(*from, -_shift, [] { return false; });
    const Vec3 view = CampEngine::WorldCamera().Object().Position();
    if (glm::distance(view, _viewBefore) > 0.5f) {
        throw DriveError(fmt::format("the view pans back to ({:.1f}, {:.1f}), not to ({:.1f}, {:.1f})", view.x, view.y,
                                     _viewBefore.x, _viewBefore.y));
    }
    _shift = Vec2(0);
}
