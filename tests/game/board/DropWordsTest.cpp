#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "support/PlayTest.h"

namespace {

using DropWordsTest = PlayTest;

}  // namespace

// A thing let go over dead land springs back to where it started, and the words say why: an unlike sleeper there
// can't make room for it, and land with nothing on it takes nothing until it is healed.
TEST_F(DropWordsTest, AThingLetGoOverDeadLandSaysWhyItSprangBack) {
    constexpr int GrassBlades = 1110301;
    Drive("lobby\nskip-lessons\nmission 7\nwait 5\nlook-at-cell 17 15 500\nwait 0.5\nput 18 16 1110301\nwait 1");
    CampCell* dead = CampEngine::GetCampCell(17, 15);
    ASSERT_TRUE(dead && dead->IsRequiredHeal() && dead->Campobject());
    struct Drop {
        const char* onto;
        const char* words;
    };
    for (const Drop drop :
         {Drop{"an unlike sleeper", "Not alike, so no merge, and a sleeper on dead land can't move aside."},
          Drop{"nothing", "Dead land takes nothing. Heal it first."}}) {
        SCOPED_TRACE(drop.onto);
        if (drop.onto == std::string_view("nothing")) dead->Campobject()->Despawn();
        Drive("wait 3\ndrag-cell 18 16 17 15 1\nwait 0.3");
        ASSERT_TRUE(dead->IsRequiredHeal());
        EXPECT_EQ(CampEngine::GetCampCell(18, 16)->Campobject()->ObjectID(), GrassBlades);
        Drive(fmt::format("expect-text screenToastMessage {}", drop.words));
    }
    Drive("expect errors == 0");
}
