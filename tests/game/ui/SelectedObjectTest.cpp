#include <functional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lobby/HudBands.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/QuestBehaviour.h"
#include "core/Global.h"
#include "core/events/EventManager.h"
#include "core/language/LocalizationManager.h"
#include "core/language/WrittenLanguages.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/drawing/Camera.h"
#include "engine/templates/Template.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"
#include "scenes/Lobby.h"
#include "support/OpenPatchTest.h"
#include "support/PlayTest.h"
#include "support/ShippedObjects.h"
#include "ui/selection/ObjectSale.h"
#include "ui/selection/UIDescriptionBar.h"
#include "ui/selection/UIObjectExtension.h"

namespace {

using ObjectSale::Facts;

// Which of sell and throw away an object gets.

struct OfferCase {
    const char* name;
    Facts facts;
    int price;
    bool sell;
    bool trash;
};

Facts Open(int price, int missionLevel = 9) {
    Facts facts;
    facts.price = price;
    facts.isArea1Unlocked = true;
    facts.missionLevel = missionLevel;
    return facts;
}

template <typename Change>
Facts With(Facts facts, Change change) {
    change(facts);
    return facts;
}

void PrintTo(const OfferCase& c, std::ostream* out) {
    *out << c.name;
}

class OfferTableSelectedObjectTest : public testing::TestWithParam<OfferCase> {};

TEST_P(OfferTableSelectedObjectTest, OffersSellOrTrashByPriceKindAndProgress) {
    const OfferCase& c = GetParam();
    const ObjectSale::Offer offer = ObjectSale::OfferFor(c.facts);
    EXPECT_EQ(offer.price, c.price);
    EXPECT_EQ(offer.sell, c.sell);
    EXPECT_EQ(offer.trash, c.trash);
}

INSTANTIATE_TEST_SUITE_P(
    SelectedObject, OfferTableSelectedObjectTest,
    testing::Values(
        OfferCase{"Kept", Open(-1), -1, false, false}, OfferCase{"Free", Open(0), 0, false, true},
        OfferCase{"Priced", Open(5), 5, true, false}, OfferCase{"PricedBeforeMissionNine", Open(5, 8), 5, false, false},
        OfferCase{"AnyNegativePriceKeeps", Open(-7), -7, false, false},
        OfferCase{"NothingBeforeTheFirstArea", With(Open(5), [](Facts& f) { f.isArea1Unlocked = false; }), 5, false,
                  false},
        OfferCase{"LastHouseStays", With(Open(0), [](Facts& f) { f.isCreatureHouse = true, f.houseCount = 1; }), 0,
                  false, false},
        OfferCase{"OneOfTwoHouses", With(Open(0), [](Facts& f) { f.isCreatureHouse = true, f.houseCount = 2; }), 0,
                  false, true},
        OfferCase{"OpenedChestStays",
                  With(Open(5), [](Facts& f) { f.consumeType = eConsumeType::LOCKED_CHEST, f.isLocked = false; }), 5,
                  false, false},
        OfferCase{"LockedChestByPrice",
                  With(Open(5), [](Facts& f) { f.consumeType = eConsumeType::LOCKED_CHEST, f.isLocked = true; }), 5,
                  true, false},
        OfferCase{"YoungCommunityChest",
                  With(Open(5), [](Facts& f) { f.consumeType = eConsumeType::COMMUNITY_REWARD_CHEST; }), 5, false,
                  false},
        OfferCase{"OldCommunityChest",
                  With(Open(5),
                       [](Facts& f) {
                           f.consumeType = eConsumeType::COMMUNITY_REWARD_CHEST;
                           f.isOldCommunityChest = true;
                       }),
                  5, false, true},
        OfferCase{"SealInTheEventCamp",
                  With(Open(-1), [](Facts& f) { f.isEventCamp = true, f.isMysteriousSeal = true; }), 0, false, true},
        OfferCase{"StandInSkinSellsForOne", With(Open(-1), [](Facts& f) { f.isFallbackSkin = true; }), 1, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The magnet, on the patch of open land of the shipped main camp.

class MagnetSelectedObjectTest : public OpenPatchTest {
protected:
    MagnetSelectedObjectTest() {
        magnet = Template::Get("UIObjectExtension").Instantiate().GetComponent<UIObjectExtension>();
        Step();
    }

    static int Distance(const CampObjectBase& a, const CampObjectBase& b) {
        return std::abs(a.Campcell()->PosX() - b.Campcell()->PosX()) +
               std::abs(a.Campcell()->PosY() - b.Campcell()->PosY());
    }

    void PressMagnet() {
        magnet->Object().FindDescendant("btnMagnet")->GetComponent<Button>()->Click();
        Step();
    }

    Handle<UIObjectExtension> magnet;
};

TEST_F(MagnetSelectedObjectTest, PullsFarEqualsBesideTheSelectedOneAndLeavesTheRest) {
    const auto selected = Put(15, 13, LifeSapling);
    const auto far = Put(20, 17, LifeSapling);
    const auto beside = Put(16, 13, LifeSapling);
    const auto otherLevel = Put(20, 13, BlossomingLifeTree);
    ASSERT_TRUE(selected && far && beside && otherLevel);

    magnet->Show(*selected);
    EXPECT_TRUE(magnet->IsShown());
    PressMagnet();

    EXPECT_EQ(Distance(*far, *selected), 1);
    EXPECT_EQ(beside->Campcell()->PosX(), 16);
    EXPECT_EQ(otherLevel->Campcell()->PosX(), 20);
    EXPECT_EQ(otherLevel->Campcell()->PosY(), 13);
}

TEST_F(MagnetSelectedObjectTest, AnObjectNearerThanEveryFreePlaceStays) {
    // The only free cells beside the selected one are taken, so the nearest free place lies beyond the equal one.
    const auto selected = Put(15, 13, LifeSapling);
    Put(16, 13, BlossomingLifeTree);
    Put(15, 14, BlossomingLifeTree);
    const auto near = Put(16, 14, LifeSapling);
    ASSERT_TRUE(selected && near);
    for (int x = 15; x <= 20; ++x) {
        for (int y = 13; y <= 17; ++y) {
            if (CampEngine::GetCampCell(x, y)->IsEmpty()) Put(x, y, BlossomingLifeTree);
        }
    }
    CampEngine::GetCampCell(20, 17)->Campobject()->Despawn();

    magnet->Show(*selected);
    PressMagnet();
    EXPECT_EQ(near->Campcell()->PosX(), 16);
    EXPECT_EQ(near->Campcell()->PosY(), 14);
}

TEST_F(MagnetSelectedObjectTest, HidesWhenItsObjectMergesOrLeaves) {
    const auto selected = Put(15, 13, LifeSapling);
    magnet->Show(*selected);
    selected->OnObjectEvt(EVT_OBJECT::MERGED);
    EXPECT_FALSE(magnet->IsShown());

    const auto other = Put(17, 13, LifeSapling);
    magnet->Show(*other);
    other->Despawn();
    Step();
    EXPECT_FALSE(magnet->IsShown());
}

TEST_F(MagnetSelectedObjectTest, ButtonGoesOverItsObjectWhereTheBandBelowWouldCoverIt) {
    const auto selected = Put(17, 15, LifeSapling);
    ASSERT_TRUE(selected);
    const Vec2 pivot(selected->Pivot().Position());
    SceneObject& button = *magnet->Object().FindDescendant("btnMagnet");
    SceneObject& arrow = *magnet->Object().FindDescendant("tutorialArrow");
    const auto place = [&] {
        Step();
        Step();
        return Widget::Of(button).WorldRect();
    };
    const auto look = [](Vec2 at) {
        CampEngine::SetWorldCameraModuleProperty(at.x, at.y, 600);
        return HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
    };

    look(pivot);
    magnet->Show(*selected);
    magnet->SetTutorialArrow(true);
    const Rect high = place();
    EXPECT_LT(high.max.y, pivot.y);
    EXPECT_GT(arrow.Position().y, high.Centre().y);

    // The object just over the band: under it, the whole button would be covered.
    const Rect open = look(pivot);
    const float down = open.min.y + 40 - pivot.y;
    const Rect clear = look(pivot - Vec2(0, down));
    ASSERT_NEAR(clear.min.y, pivot.y - 40, 1);
    const Rect low = place();
    EXPECT_GE(low.min.y, pivot.y);
    EXPECT_GE(low.min.y, clear.min.y);
    EXPECT_LE(low.max.y, clear.max.y);
    EXPECT_GT(arrow.Position().y, low.Centre().y);

    // Back up the screen, it hangs under again.
    look(pivot);
    EXPECT_LT(place().max.y, pivot.y);
}

// The bar in the running game.

class DescriptionBarSelectedObjectTest : public PlayTest {
protected:
    UIDescriptionBar& Bar() { return *Lobby::Registered()->DescriptionBar(); }
};

TEST_F(DescriptionBarSelectedObjectTest, ShowsTheSelectionAndItsActionsAndClearsOnMerge) {
    Drive(
        "lobby\nskip-lessons\nwait 5\n"
        "put 17 16 1100103\nwait 1\ntap-cell 17 16\nwait 1");
    ASSERT_EQ(Bar().CurrentType(), E_DESCTYPE::OBJECT);
    const Handle<CampObjectBase> object = Bar().CurrentObject();
    ASSERT_TRUE(object);
    EXPECT_NE(Bar().MainText().find(" - "), std::string::npos) << Bar().MainText();

    const ObjectSale::Offer offer = ObjectSale::OfferFor(ObjectSale::FactsOf(*object));
    EXPECT_EQ(Bar().Buttons().IsSellShown(), offer.sell);
    EXPECT_EQ(Bar().Buttons().IsTrashShown(), offer.trash);
    EXPECT_EQ(Bar().Buttons().PriceText(), std::to_string(offer.price));
    // A new player in the first mission is not shown the chain yet.
    EXPECT_FALSE(Bar().Buttons().IsInfoShown());

    object->OnObjectEvt(EVT_OBJECT::MERGED);
    EXPECT_EQ(Bar().CurrentType(), E_DESCTYPE::NONE);
    EXPECT_EQ(Bar().MainText(), "Drag three alike side by side to merge them.");
    EXPECT_FALSE(Bar().Buttons().IsSellShown() || Bar().Buttons().IsTrashShown());
}

TEST_F(DescriptionBarSelectedObjectTest, TellsWhatItShowsAgainInTheLanguageChosen) {
    Drive("lobby\nskip-lessons\nwait 5");
    const std::string hint = Bar().MainText();
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::German);
    EXPECT_EQ(Bar().MainText(), Utils::GetLocalString(510952));
    EXPECT_NE(Bar().MainText(), hint);

    Drive("put 17 16 1100103\nwait 1\ntap-cell 17 16\nwait 1");
    ASSERT_EQ(Bar().CurrentType(), E_DESCTYPE::OBJECT);
    const std::string german = Bar().MainText();
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
    EXPECT_NE(Bar().MainText(), german);
    EXPECT_NE(Bar().MainText().find(" - "), std::string::npos) << Bar().MainText();
}

// A creature's name and a statue's quest, on show in the bar, are told again in a language chosen meanwhile.
TEST_F(DescriptionBarSelectedObjectTest, ACreatureOrAQuestOnShowReadsTheLanguageChosen) {
    Drive("lobby\nskip-lessons\nwait 5\nput 17 16 1102003\nwait 1");
    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(2500202);
    const Handle<CampObjectBase> statue = CampEngine::GetCampCellOnCoordinate({17, 16})->Campobject();
    ASSERT_TRUE(creature && creature->Spec() && statue && statue->GetQuestBehaviour());
    const struct {
        const char* name;
        std::function<void()> show;
        const char* label;
        int string;
    } cases[] = {
        {"a creature", [&] { Bar().ShowRoruzeInfo(*creature); }, "textMain", creature->Spec()->StrIdName},
        {"a quest", [&] { Bar().ShowQuestInfo(*statue); }, "textQuestTitle", statue->GetQuestBehaviour()->StrIdName()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        const Label& words = *Bar().Object().FindDescendant(c.label)->GetComponent<Label>();
        const std::string english = words.Text();
        Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::German);
        EXPECT_EQ(words.Text(), Utils::GetLocalString(c.string));
        EXPECT_NE(words.Text(), english);
        Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
        EXPECT_EQ(words.Text(), english);
        Bar().CancelSelect();
    }
}

// The quest face takes the normal face's place rather than lie over it: where the bar thins over a bubble, the idle
// line under the quest would show through it, letter over letter. Once the quest goes, the normal face is back.
TEST_F(DescriptionBarSelectedObjectTest, AQuestOnShowHidesTheNormalFaceUnderIt) {
    Drive("lobby\nskip-lessons\nwait 5\nput 17 16 1102003\nwait 1");
    const Handle<CampObjectBase> statue = CampEngine::GetCampCellOnCoordinate({17, 16})->Campobject();
    ASSERT_TRUE(statue && statue->GetQuestBehaviour());
    const FadeGroup& normal = *Bar().Object().FindDescendant("normal")->GetComponent<FadeGroup>();
    const FadeGroup& quest = *Bar().Object().FindDescendant("quest")->GetComponent<FadeGroup>();

    Bar().ShowQuestInfo(*statue);
    Drive("wait 0.5");
    EXPECT_EQ(quest.Alpha(), 1);
    EXPECT_EQ(normal.Alpha(), 0) << "under the quest: " << Bar().MainText();

    Bar().CancelSelect();
    Drive("wait 0.5");
    EXPECT_EQ(quest.Alpha(), 0);
    EXPECT_EQ(normal.Alpha(), 1);
}

// A new creature has stamina to spare above its maximum; the bar never shows a count past the maximum it names.
TEST_F(DescriptionBarSelectedObjectTest, ACreaturesStaminaNeverReadsAboveItsMaximum) {
    Drive("lobby\nskip-lessons\nwait 5");
    constexpr int LittleEmberkit = 2500202;
    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(LittleEmberkit);
    ASSERT_TRUE(creature && creature->Spec());
    const int most = creature->Spec()->MaxStamina;
    const struct {
        int stamina;
        std::string shown;
    } cases[] = {
        {most + 11, fmt::format("Stamina {} / {} +11 extra", most, most)},
        {most, fmt::format("Stamina {} / {}", most, most)},
        {2, fmt::format("Stamina 2 / {}", most)},
    };
    for (const auto& [stamina, shown] : cases) {
        creature->SetStamina(stamina);
        Bar().ShowRoruzeInfo(*creature);
        EXPECT_EQ(Bar().SubText(), shown);
        EXPECT_EQ(creature->CurrentStamina(), stamina) << "the spare is spent harvest by harvest, as before";
    }
}

// A creature merged away, from the board or the creature list, takes its name and stamina out of the bar.
TEST_F(DescriptionBarSelectedObjectTest, ACreatureMergedAwayLeavesTheBar) {
    Drive("lobby\nskip-lessons\nwait 5");
    auto& creatures = CampEngine::Mod_CreatureMgr();
    const Handle<RoruzeBase> kept = creatures.MakeCreatureByID(2500202);
    Handle<RoruzeBase> merged = creatures.MakeCreatureByID(2500202);
    ASSERT_TRUE(kept && merged);
    Bar().ShowRoruzeInfo(*kept);
    creatures.DeleteRoruze(*merged);
    Drive("wait 0.1");
    EXPECT_EQ(Bar().CurrentType(), E_DESCTYPE::RORUZE) << "another creature's leaving does not clear the bar";

    merged = creatures.MakeCreatureByID(2500202);
    ASSERT_TRUE(merged);
    Bar().ShowRoruzeInfo(*merged);
    creatures.DeleteRoruze(*merged);
    Drive("wait 0.1");
    EXPECT_EQ(Bar().CurrentType(), E_DESCTYPE::NONE);
    EXPECT_EQ(Bar().SubText(), "");
}

// With nothing selected the hint is one sentence with no line under it and no buttons beside it: it takes their room
// and reads near its full size in each language, and a selection gives the second line its place back.
TEST_F(DescriptionBarSelectedObjectTest, TheIdleHintTakesBothLinesRatherThanShrink) {
    Drive("lobby\nskip-lessons\nwait 5");
    Label& main = *Bar().Object().FindDescendant("textMain")->GetComponent<Label>();
    // A third line of it stays clear of the frame's edge.
    const Rect bar = Bar().Object().FindDescendant("panel")->GetComponent<Widget>()->WorldRect();
    const Rect words = main.GetWidget().WorldRect();
    const float unit = bar.Size().y / 104;
    EXPECT_GE(words.min.y - bar.min.y, 16 * unit) << "bottom";
    EXPECT_GE(bar.max.y - words.max.y, 14 * unit) << "top";
    for (const auto& [language, column, button] : WrittenLanguages) {
        Global::LocalizationMgr().SetCurrentLanuage(language);
        Drive("wait 0.1");
        EXPECT_GE(main.ShownFontSize(), 0.8f * main.FontSize()) << column;
        EXPECT_FALSE(main.Overflows()) << column;
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
    Drive("put 17 16 1100103\nwait 1\ntap-cell 17 16\nwait 1");
    ASSERT_EQ(Bar().CurrentType(), E_DESCTYPE::OBJECT);
    const Label& sub = *Bar().Object().FindDescendant("textSub")->GetComponent<Label>();
    EXPECT_GE(main.GetWidget().WorldRect().min.y, sub.GetWidget().WorldRect().max.y - 2) << "the lines overlap";
}

// The words under an object's name are written for two lines of the bar: for every object of every chain they read
// near their full size in each language and keep to their box, even where a line of square characters is a little
// wider than the box, and the name above them keeps to its own line, as it does when the bar had shown the idle hint,
// whose box is taller, just before.
TEST_F(DescriptionBarSelectedObjectTest, EveryObjectsWordsReadNearTheirSizeInEveryLanguage) {
    Drive("lobby\nskip-lessons\nwait 5");
    const Label& main = *Bar().Object().FindDescendant("textMain")->GetComponent<Label>();
    const Label& sub = *Bar().Object().FindDescendant("textSub")->GetComponent<Label>();
    std::vector<std::shared_ptr<ObjectSpec>> objects;
    for (const int chain : Global::SpecMgr().GetChainIDs()) {
        for (const auto& spec : Global::SpecMgr().TryGetObjectChainList(chain)) objects.push_back(spec);
    }
    ASSERT_GT(objects.size(), 300u);
    for (const auto& [language, column, button] : WrittenLanguages) {
        Global::LocalizationMgr().SetCurrentLanuage(language);
        for (const auto& spec : objects) {
            Bar().ShowObjectInfo(*spec, spec->StrIdObjDesc);
            Drive("wait 0.02");
            EXPECT_GE(sub.ShownFontSize(), 0.8f * sub.MaxFontSize())
                << column << ", " << spec->ObjectID << " (" << spec->StrIdObjDesc << "): " << sub.Text();
            EXPECT_FALSE(main.Overflows()) << column << ", " << spec->ObjectID << ": " << main.Text();
            EXPECT_FALSE(sub.Overflows()) << column << ", " << spec->ObjectID << ": " << sub.Text();
        }
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

// Once the store is open, a thing for sale has all three buttons: chain information, store and sell. The first two
// stand one above the other, so that the row keeps to the lines' box: the words keep the room they are written for,
// on a wide window and a tall one, and also after the language changes under the selection.
TEST_F(DescriptionBarSelectedObjectTest, TheWordsKeepTheirRoomBesideEveryButton) {
    Drive(
        "lobby\nskip-lessons\nwait 5\ngive-creature 2530708\nuntil inventory.open == true within 5\nopen-area 1\n"
        "wait 1\nput 20 15 1110401\nwait 1");
    Global::DataMgr().CurUserData()->SetMissionlevel(12);
    Label& sub = *Bar().Object().FindDescendant("textSub")->GetComponent<Label>();
    CampObjectBase& twigs = *CampEngine::GetCampCellOnCoordinate({20, 15})->Campobject();
    for (const char* shape : {"resize 1280 720", "resize 720 1280"}) {
        Drive(std::string(shape) + "\nwait 0.2");
        Bar().ShowObjectInfo(*twigs.Spec(), twigs.Spec()->StrIdObjDesc);
        Drive("wait 0.05");
        const float room = sub.GetWidget().Size().x;
        Bar().ShowCampObjectInfo(twigs);
        ASSERT_TRUE(Bar().Buttons().IsSellShown() && Bar().Buttons().IsInfoShown() &&
                    Bar().Buttons().IsInventoryShown());
        for (const SystemLanguage language : {SystemLanguage::Russian, SystemLanguage::English}) {
            Global::LocalizationMgr().SetCurrentLanuage(language);
            Drive("wait 0.05");
            EXPECT_EQ(sub.GetWidget().Size().x, room) << shape;
            const float rowLeft =
                Bar().Object().FindDescendant("roundButtons")->GetComponent<Widget>()->WorldRect().min.x;
            EXPECT_LT(sub.GetWidget().WorldRect().max.x, rowLeft) << shape << ": the row lies over the words";
        }
    }
    // The words of every thing, so placed, read as near their size as the bar without buttons allows, on the tall
    // window's narrower bar too.
    for (const char* shape : {"resize 1280 720", "resize 720 1280"}) {
        Drive(std::string(shape) + "\nwait 0.2");
        Bar().ShowCampObjectInfo(twigs);
        for (const auto& [language, column, button] : WrittenLanguages) {
            Global::LocalizationMgr().SetCurrentLanuage(language);
            for (const int chain : Global::SpecMgr().GetChainIDs()) {
                for (const auto& spec : Global::SpecMgr().TryGetObjectChainList(chain)) {
                    sub.SetText(Utils::GetLocalString(spec->StrIdObjDesc));
                    Drive("wait 0.02");
                    EXPECT_GE(sub.ShownFontSize(), 0.8f * sub.MaxFontSize())
                        << shape << ", " << column << ", " << spec->ObjectID;
                    EXPECT_FALSE(sub.Overflows()) << shape << ", " << column << ", " << spec->ObjectID;
                }
            }
        }
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

// Each of the first ten missions has its own idle line, told afresh as its island rises, and it fits the bar in each
// language as the general one does; past the lessons the general line comes back. While an island rises before its
// lesson the bar says that it rises, as it has no grey land to speak of yet.
TEST_F(DescriptionBarSelectedObjectTest, TheIdleHintSaysWhatEachOfTheFirstMissionsTeaches) {
    Drive("lobby\nskip-lessons\nwait 5");
    for (int mission = 1; mission <= 11; ++mission) {
        Global::DataMgr().CurUserData()->SetMissionlevel(mission);
        EventManager::TriggerSimpleEvent(SimpleEventType::START_MISSION);
        Drive("wait 0.2");
        // These lessons open with no talk here: the line comes once the talk would have shown.
        EXPECT_EQ(Bar().MainText(), Utils::GetLocalString(mission <= 10 ? 510954 : 510020))
            << "as mission " << mission << " rises";
        Drive("wait 2");
        // The first mission has no bubble here; the fifth mission's magnet lesson is done here, with the land under
        // the clouds still to open: the line asks for its padlock. The second mission's line asks to follow a hand,
        // and with its lesson played no hand shows: the general line. The fourth mission's five have merged with its
        // lesson played: its line turns to the sparks, as its talk then does. The seventh mission's line tells of the
        // merge on grey land, which its played lesson has done: the general line. So does the eighth's, of the
        // parcels that fill the chest on the Chest Island, whose first collection is played here.
        const int line = mission == 1    ? 510952
                         : mission == 2  ? 510020
                         : mission == 7  ? 510020
                         : mission == 8  ? 510020
                         : mission == 4  ? 510942
                         : mission == 5  ? 510956
                         : mission <= 10 ? 510940 + mission - 1
                                         : 510020;
        EXPECT_EQ(Bar().MainText(), Utils::GetLocalString(line)) << "mission " << mission;
    }
    // Each line fits, in each language.
    Label& main = *Bar().Object().FindDescendant("textMain")->GetComponent<Label>();
    for (const int line : {510940, 510941, 510942, 510943, 510944, 510945, 510946, 510947, 510948,
                           510949, 510951, 510952, 510953, 510954, 510955, 510956, 510981, 510982,
                           510984, 511530, 511980, 511981, 512012, 512013, 512098, 512099, 512101}) {
        for (const auto& [language, column, button] : WrittenLanguages) {
            Global::LocalizationMgr().SetCurrentLanuage(language);
            main.SetText(Utils::GetLocalString(line));
            Drive("wait 0.1");
            EXPECT_GE(main.ShownFontSize(), 0.8f * main.FontSize()) << column << ", line " << line;
            EXPECT_FALSE(main.Overflows()) << column << ", line " << line;
        }
    }
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
}

// Coins found for the first time wear an arrow until they are tapped, also once their island is healed and while the
// angel takes it: the bar asks for the tap while the arrow shows, tells of the angel on her way once it goes, and of
// the next island once she is touched.
TEST_F(DescriptionBarSelectedObjectTest, TheBarAsksForTheTapThatTheCoinsArrowAsksFor) {
    Drive("lobby\nskip-lessons\nmission 6\nwait 5\nlook-at-cell 19 15 600\nwait 1");
    const std::string coins = Utils::GetLocalString(510984);
    ASSERT_NE(Bar().MainText(), coins);
    Drive("heal-cell 19 13\nwait 0.5\nexpect marks.arrows has [19,13]");
    EXPECT_EQ(Bar().MainText(), coins);
    Drive("heal-island\nwait 1");
    EXPECT_EQ(Bar().MainText(), coins) << "the island is healed and the arrow still asks for the tap";
    Drive("tap-cell 19 13\nwait 0.5");
    EXPECT_EQ(Bar().MainText(), Utils::GetLocalString(512099)) << "the angel is on her way";
    Drive("until island.angelReady == true within 8\ntap-angel\nwait 0.3");
    EXPECT_EQ(Bar().MainText(), Utils::GetLocalString(510955))
        << "she is touched and flies up with the island's things";
}

// A lesson's parcel opens into bubbles that wear arrows asking for their tap: the bar asks to pop a bubble while one
// of them wears its arrow, not for a parcel that is gone, and goes back to the mission's line once it is popped. A
// bubble that wears no arrow leaves the mission's line.
TEST_F(DescriptionBarSelectedObjectTest, TheBarAsksToPopTheBubbleThatAnArrowPointsAt) {
    Drive("lobby\nskip-lessons\nmission 8\nwait 5");
    // The parcels' lesson is under way: the chest that they fill has not been collected yet.
    Global::DataMgr().KeyValuePair()->RemoveKey("TutorialChestIslandCollect");
    Drive("bubble 1201101 1\nwait 0.5");
    const std::string missionLine = Utils::GetLocalString(510947);
    ASSERT_EQ(Bar().MainText(), missionLine);
    const auto bubbles = CampEngine::Mod_FloatingObjectMgr().GetBubbles();
    ASSERT_EQ(bubbles.size(), 1u);
    bubbles.front()->SetTutorialArrow(true);
    Drive("wait 0.5");
    EXPECT_EQ(Bar().MainText(), Utils::GetLocalString(510940));
    Drive("tap-floating\nwait 1.5");
    EXPECT_TRUE(CampEngine::Mod_FloatingObjectMgr().GetBubbles().empty()) << "the bubble was not popped";
    EXPECT_EQ(Bar().MainText(), missionLine);
}

// A mission's line goes with its clear and waits, while the next island rises, for that lesson's opening talk to
// close; the talk hides the bar meanwhile. Until then the bar says where the islands are, never to heal grey land
// that is not there.
TEST_F(DescriptionBarSelectedObjectTest, AMissionsLineGoesWithItsClearAndTheNextComesAfterItsTalk) {
    // Played at once, the coins' lesson leaves the Shop's arrow, which a first mission never shows: it is tapped away.
    Drive("lobby\nskip-lessons\nwait 5\nclick btnMainShop\nwait 1\nkey Escape\nwait 1");
    ASSERT_EQ(Bar().MainText(), Utils::GetLocalString(510952));
    Drive("bubble 1100101 1\nwait 0.5");
    EXPECT_EQ(Bar().MainText(), Utils::GetLocalString(510940)) << "the first mission's bubble is there to open";
    // On to the third mission: the second's line waits for its lesson's hand, which does not play here.
    Global::DataMgr().CurUserData()->SetMissionlevel(3);
    Drive("wait 3");
    EXPECT_EQ(Bar().MainText(), Utils::GetLocalString(510955)) << "between the clear and the next island's rise";
    Drive("mission 3\nwait 1");
    EXPECT_EQ(Bar().MainText(), Utils::GetLocalString(510954)) << "while the next island rises";

    EventManager::TriggerSimpleEvent(SimpleEventType::START_MISSION);
    Lobby::Registered()->ShowDescriptionBar(false);
    Drive("wait 3");
    EXPECT_NE(Bar().MainText(), Utils::GetLocalString(510942)) << "while the lesson's talk shows";
    Lobby::Registered()->ShowDescriptionBar(true);
    Drive("wait 0.1");
    EXPECT_EQ(Bar().MainText(), Utils::GetLocalString(510942));
}

// The eighth mission's line tells of the parcels whose Mana Stones fill the chest on the Chest Island: once that chest
// is full it asks for the island's tap instead, and it goes once the chest has been collected.
TEST_F(DescriptionBarSelectedObjectTest, TheParcelsLineTurnsToTheChestOnceItIsFullAndGoesOnceItIsCollected) {
    Drive("lobby\nskip-lessons\nmission 8\nwait 5");
    MPKeyValuePair& values = *Global::DataMgr().KeyValuePair();
    values.RemoveKey("TutorialChestIslandCollect");
    Drive("wait 0.5");
    ASSERT_EQ(Bar().MainText(), Utils::GetLocalString(510947));
    Drive("chest-island activate\nchest-island mana 1000\nwait 1");
    EXPECT_EQ(Bar().MainText(), Utils::GetLocalString(511671)) << "the chest is full";
    Drive("tap-chest-island\nwait 2");
    ASSERT_TRUE(values.TryGetValue("TutorialChestIslandCollect")) << "the chest was not collected";
    EXPECT_EQ(Bar().MainText(), Utils::GetLocalString(510020)) << "the chest has been collected";
}

// The second mission's line asks to follow the hand to a Tree of Life: once the tree has grown, though the hand's
// lesson has not let go of the board yet, the bar tells of the tree. The island is healed only when the tree's talk
// ends, and the angel is not told of before that.
TEST_F(DescriptionBarSelectedObjectTest, TheHandsLineGoesOnceTheTreeOfLifeItLeadsToHasGrown) {
    Drive("lobby\nskip-lessons\nwait 5");
    // A hand still to follow.
    MPKeyValuePair& values = *Global::DataMgr().KeyValuePair();
    values.RemoveKey("TUTORIALMISSION2");
    values.RemoveKey("TUTORIALMISSION2CLEAR");
    Global::DataMgr().CurUserData()->SetMissionlevel(2);
    EventManager::TriggerSimpleEvent(SimpleEventType::START_MISSION);
    Drive("wait 2.2");
    ASSERT_EQ(Bar().MainText(), Utils::GetLocalString(510941));
    BoardTutorial::Running().StartMission2ClearTutorial({});
    Drive("wait 1");
    EXPECT_EQ(Bar().MainText(), Utils::GetLocalString(511980)) << "the Tree of Life has grown";
}

// A selection has the bar, with its name and description, also while a lesson's step is under way: the step stays
// in sight on a card above the bar and goes with the selection. A mission's line that only reminds, its lesson over,
// gets no card.
TEST_F(DescriptionBarSelectedObjectTest, ASelectionDuringALessonsStepKeepsTheStepInSightAboveTheBar) {
    Drive("lobby\nskip-lessons\nwait 5\nput 17 16 1100103\nwait 1");
    MPKeyValuePair& values = *Global::DataMgr().KeyValuePair();
    values.RemoveKey("TUTORIALMISSION2");
    values.RemoveKey("TUTORIALMISSION2CLEAR");
    Global::DataMgr().CurUserData()->SetMissionlevel(2);
    EventManager::TriggerSimpleEvent(SimpleEventType::START_MISSION);
    Drive("wait 2.2");
    const std::string step = Utils::GetLocalString(510941);
    ASSERT_EQ(Bar().MainText(), step);
    EXPECT_EQ(Bar().LessonCardText(), "") << "nothing is selected: the bar itself tells of the step";

    const Handle<CampObjectBase> tree = CampEngine::GetCamp()->GetCell(17, 16)->Campobject();
    ASSERT_TRUE(tree);
    const float barReach = HudBands::EdgePanels::Current().Bottom();
    Bar().ShowCampObjectInfo(*tree);
    Drive("wait 0.1");
    EXPECT_NE(Bar().MainText().find(" - "), std::string::npos)
        << "the selection's name and level: " << Bar().MainText();
    EXPECT_EQ(Bar().LessonCardText(), step);
    // The card stands over the board as the bar does: the bubbles, marks and hints keep clear of it too.
    EXPECT_GT(HudBands::EdgePanels::Current().Bottom(), barReach + 40) << "the band below ends under the card";
    Bar().CancelSelect();
    Drive("wait 0.1");
    EXPECT_EQ(Bar().MainText(), step);
    EXPECT_EQ(Bar().LessonCardText(), "");
    EXPECT_NEAR(HudBands::EdgePanels::Current().Bottom(), barReach, 1);

    // The sixth mission's line, its talk played, reminds of the sparks' merge: a selection takes its place.
    Global::DataMgr().CurUserData()->SetMissionlevel(6);
    EventManager::TriggerSimpleEvent(SimpleEventType::START_MISSION);
    Drive("wait 2.2");
    ASSERT_EQ(Bar().MainText(), Utils::GetLocalString(510945));
    Bar().ShowCampObjectInfo(*tree);
    Drive("wait 0.1");
    EXPECT_EQ(Bar().LessonCardText(), "");
    Bar().CancelSelect();
    // Once a Life Droplet has been made, the line of how to make one has done its work: it does not come back as a
    // step still to do, after the Shop or anything else has had the bar.
    Global::DataMgr().UserExperienceData()->AddNewDiscovered(1200102);
    Drive("wait 0.1");
    EXPECT_EQ(Bar().MainText(), Utils::GetLocalString(510020));
}

TEST_F(DescriptionBarSelectedObjectTest, HideRequestsAreCounted) {
    Drive("lobby\nwait 1");
    for (int i = 0; i < 2; ++i)
        EventManager::TriggerSimpleEvent(SimpleEventType::DEFAULT_LOBBY_DESCRIPTION_HIDE_REQUESTED);
    EventManager::TriggerSimpleEvent(SimpleEventType::DEFAULT_LOBBY_DESCRIPTION_SHOW_REQUESTED);
    EXPECT_FALSE(Bar().Object().IsActiveSelf());
    EventManager::TriggerSimpleEvent(SimpleEventType::DEFAULT_LOBBY_DESCRIPTION_SHOW_REQUESTED);
    EXPECT_TRUE(Bar().Object().IsActiveSelf());
}

// The magnet pressed in the running game: a press that moves nothing says why.

class MagnetInPlayTest : public PlayTest {
protected:
    MagnetInPlayTest() {
        Drive(
            "lobby\nwait 3\nmission 5\nwait 2\nrelaunch\nuntil scene == Lobby within 5\nskip-lessons\nwait 5\n"
            "click magnet/btnOff\nwait 3");
    }

    /// The cell of an object whose kind no other object on the board shares, or of one that others share.
    static const CampCell* CellOf(bool isAlone) {
        const auto all = CampEngine::GetCamp()->GetAllObjects([](const CampObjectBase& o) {
            return o.Campcell() && o.IsMoveable() && !o.IsRequiredHeal() && !o.Campcell()->IsLocked();
        });
        for (const Handle<CampObjectBase>& object : all) {
            const auto equals = std::ranges::count_if(all, [&](const Handle<CampObjectBase>& other) {
                return other->ChainID() == object->ChainID() && other->Level() == object->Level();
            });
            if ((equals == 1) == isAlone) return object->Campcell();
        }
        return nullptr;
    }

    void PressMagnetUnder(const CampCell& cell, const std::string& words) {
        Drive(
            fmt::format("look-at-cell {0} {1} 600\nwait 1\ntap-cell {0} {1}\nwait 1\nclick btnMagnet\nwait 0.3\n"
                        "expect-text screenToastMessage {2}\nexpect errors == 0",
                        cell.PosX(), cell.PosY(), words));
    }
};

TEST_F(MagnetInPlayTest, APressThatMovesNothingSaysWhy) {
    const auto empty = CampEngine::GetCamp()->Cells();
    const auto cell = std::ranges::find_if(empty, [](const CampCell* c) { return c->IsEmptyAndActive(); });
    ASSERT_NE(cell, empty.end());
    Drive(fmt::format("put {} {} {}\nwait 1", (*cell)->PosX(), (*cell)->PosY(), FruitingLifeTree));
    const CampCell* alone = CellOf(true);
    ASSERT_TRUE(alone);
    PressMagnetUnder(*alone, "Nothing to pull in: no match of this stands anywhere else on the land.");

    // Every free cell taken by one kind: those far from the one pressed have nowhere nearer to go.
    Drive("fill 1110401\nwait 1");
    const CampCell* full = CellOf(false);
    ASSERT_TRUE(full);
    PressMagnetUnder(*full, "No free cell is nearer to it than its matches, so they stay. Make room beside it first.");
}

}  // namespace
