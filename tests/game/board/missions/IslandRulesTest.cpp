/*
 * Checks the rules behind mission islands as plain static calls on MissionIsland and Camp, with no
 * camp set up. Where a rule draws at random, ScriptedRandom stands in as the source and the one
 * integer queued becomes the band, the total score that the quest pieces may reach. IsUsedUp then
 * confirms that the call took that integer.
 */
#include <algorithm>
#include <numeric>

#include <gmock/gmock.h>

#include "base/Ambient.h"
#include "board/engine/camps/Camp.h"
#include "board/extras/missions/MissionIsland.h"
#include "core/Dice.h"
#include "support/ScriptedRandom.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The order alternates right then left, one step further out each time, and skips cells past
// either end. From 1 of 6 it goes 1, 2, 0, then only rightwards: 3, 4, 5.
TEST(IslandRulesTest, PurificationSpreadsOutFromTheAngel) {
    struct Case {
        int count;
        int start;
        std::vector<int> order;
    };
    const Case cases[] = {
        {5, 2, {2, 3, 1, 4, 0}},
        {5, 0, {0, 1, 2, 3, 4}},
        {5, 4, {4, 3, 2, 1, 0}},
        {6, 1, {1, 2, 0, 3, 4, 5}},
        {1, 0, {0}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(MissionIsland::PurifyOrder(c.count, c.start), ElementsAreArray(c.order))
            << c.count << " cells from " << c.start;
    }
}

int TotalScore(const std::vector<int>& pieces) {
    return std::accumulate(pieces.begin(), pieces.end(), 0,
                           [](int sum, int piece) { return sum + Camp::GetQuestObjectScore(piece); });
}

TEST(IslandRulesTest, QuestPiecesAddUpToTheDrawnBand) {
    Installed<RandomSource, ScriptedRandom> random;

    // More than twelve cells keep the plainest piece, and draw nothing.
    EXPECT_THAT(Camp::GetListQuestObjects(13), Each(1102001));
    EXPECT_TRUE(random.IsUsedUp());

    // With a band of exactly 8 over 8 cells, only the plainest piece ever fits what is left.
    random.QueueIntegers({8});
    // Each of the seven cells still to come needs at least 1, which leaves 8 - 7 = 1 for the
    // first, and so on down the row.
    EXPECT_THAT(Camp::GetListQuestObjects(8), Each(1102001));

    // Two cells within 8 to 10: the first must be the piece of 8, the second fills up to 9 or 10.
    for (int round = 0; round < 20; ++round) {
        // Each call uses up one band, so it is queued afresh every round.
        random.QueueIntegers({10});
        const auto pieces = Camp::GetListQuestObjects(2);
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_EQ(pieces[0], 1102003);
        EXPECT_THAT(TotalScore(pieces), testing::AllOf(testing::Ge(9), testing::Le(10)));
    }

    // Whatever band is drawn, the pieces never overshoot it.
    for (int cells = 1; cells <= 12; ++cells) {
        // A band below the cell count could not be met, as each piece scores at least 1: twelve
        // cells start at 12, one cell at 8.
        for (int band = std::max(cells, 8); band <= 13; ++band) {
            random.QueueIntegers({band});
            const auto pieces = Camp::GetListQuestObjects(cells);
            EXPECT_EQ(static_cast<int>(pieces.size()), cells);
            // Only the upper side is checked, since one cell cannot fill a band of 12: no piece
            // scores 9 to 12.
            EXPECT_LE(TotalScore(pieces), band) << cells << " cells";
            EXPECT_TRUE(random.IsUsedUp());
        }
    }
}

TEST(IslandRulesTest, QuestDiceHoldThePiecesOfTheScoresAsked) {
    const auto faces = [](const Dice& dice) {
        std::vector<std::pair<int, int>> out;
        for (const DiceFaceInfo& face : dice.Faces()) out.emplace_back(face.rate, face.value);
        return out;
    };
    EXPECT_THAT(faces(Camp::GetQuestObjectDice(0, 2)), ElementsAre(std::pair{1, 1102001}, std::pair{2, 1410101}));
    EXPECT_THAT(faces(Camp::GetQuestObjectDice(3, 8)),
                ElementsAre(std::pair{3, 1102002}, std::pair{8, 1102003}, std::pair{5, 1410201}));
    // No piece scores in this range, so the plainest one stands in and the dice is never without a
    // face.
    EXPECT_THAT(faces(Camp::GetQuestObjectDice(9, 12)), ElementsAre(std::pair{1, 1102001}));
    EXPECT_EQ(Camp::GetQuestObjectScore(4242), 1);
}

TEST(IslandRulesTest, DeadLandSharesTheHealBudgetInTens) {
    struct Case {
        int budget;
        int energySum;
        int energy;
        int healing;
    };
    // The share is budget * energy / energySum: 95 * 20 / 60 is 31.6, cut to 30, while 5 * 10 / 60
    // falls below ten and is raised to 10. An energySum of 0 must give 10 without dividing.
    const Case cases[] = {
        {600, 60, 10, 100}, {600, 60, 20, 200}, {600, 60, 30, 300},  // exactly in proportion
        {95, 60, 10, 10},   {95, 60, 20, 30},   {95, 60, 30, 40},    // rounded down to tens
        {5, 60, 10, 10},                                             // never below ten
        {100, 0, 10, 10},   {0, 0, 10, 10},                          // nothing to share
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Camp::RescaleRequiredHeal(c.budget, c.energySum, c.energy), c.healing)
            << c.budget << " over " << c.energySum << " for " << c.energy;
    }
}

}  // namespace
