#include <cmath>

#include <gmock/gmock.h>

#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/skills/CampSkillFX.h"
#include "board/extras/skills/CampSkillThrows.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "save/player/MPUserBehaviour.h"
#include "save/player/SUserData.h"
#include "support/NewPlayerTest.h"

namespace {

using testing::ElementsAre;

/// Writes down what the manager does to it, and does on cue what a real skill may do.
class ScriptedSkill : public CampSkillBase {
public:
    ScriptedSkill(std::string name, std::vector<std::string>& log, bool doneAtIgnite)
        : doneAtIgnite(doneAtIgnite), _name(std::move(name)), _log(log) {}

    void Ignite() override {
        _log.push_back(_name + " ignite");
        if (doneAtIgnite) Finish();
    }
    void UpdateMe(float) override {
        _log.push_back(_name + " update");
        if (onUpdate) std::exchange(onUpdate, {})();
        if (--updatesLeft <= 0) Finish();
    }
    void Kill() override {
        _log.push_back(_name + " kill");
        if (onKill) std::exchange(onKill, {})();
    }
    void Destroy() override { _log.push_back(_name + " destroy"); }

    bool doneAtIgnite;
    int updatesLeft = 1000;
    std::function<void()> onUpdate;
    std::function<void()> onKill;

private:
    std::string _name;
    std::vector<std::string>& _log;
};

class SkillManagerTest : public NewPlayerTest {
protected:
    SkillManagerTest() { CampEngine::Instance().Construct(); }

    static ModuleSkillManager& Skills() { return CampEngine::Mod_SkillMgr(); }
    ScriptedSkill& Start(const std::string& name, bool doneAtIgnite = false) {
        return Skills().Add<ScriptedSkill>(name, log, doneAtIgnite);
    }

    std::vector<std::string> log;
};

TEST_F(SkillManagerTest, APassUpdatesOnlyTheSkillsThatWereThereAndDisposesTheDoneInOrder) {
    Start("a", true);
    ScriptedSkill& second = Start("b");
    second.updatesLeft = 1;
    second.onUpdate = [this] { Start("c"); };
    EXPECT_FALSE(Skills().IsStable());

    Skills().OnModuleUpdate(0.1f);
    EXPECT_THAT(log, ElementsAre("a ignite", "b ignite", "a update", "b update", "c ignite", "a destroy", "b destroy"));
    log.clear();
    Skills().OnModuleUpdate(0.1f);
    EXPECT_THAT(log, ElementsAre("c update"));
}

TEST_F(SkillManagerTest, ASkillStartedByAKillAtReleaseSendsEveryoneRoundOnceMore) {
    Start("a");
    Start("b").onKill = [this] { Start("new"); };
    Start("c");
    log.clear();

    Skills().PrepareRelease();
    EXPECT_THAT(log, ElementsAre("a kill", "a destroy", "b kill", "new ignite", "b destroy",  //
                                 "a kill", "a destroy", "b kill", "b destroy", "c kill", "c destroy", "new kill",
                                 "new destroy"));
    EXPECT_TRUE(Skills().IsStable());
}

TEST_F(SkillManagerTest, ASkillThatFailsIsDroppedAndTheOthersGoOn) {
    Start("a").onUpdate = [] { throw std::runtime_error("broken"); };
    Start("b");
    Skills().OnModuleUpdate(0.1f);
    EXPECT_EQ(CountedErrors::Take(), 1);
    EXPECT_THAT(log, ElementsAre("a ignite", "b ignite", "a update", "b update", "a destroy"));
}

/// The stone's mana reaches the saved chest exactly once, however its flight ends.
TEST_F(SkillManagerTest, ManaIsCreditedOnceWithOrWithoutTheIslandAndWhenTheCampIsReleased) {
    CampCell stone;
    const int before = Data().UserBehaviourData()->chestIsland->earnedMana;

    // No island to fly to: credited at the first step, and the skill ends.
    Skills().AddCampManaSkill(stone, 7, nullptr);
    Play(0.5);
    EXPECT_TRUE(Skills().IsStable());
    EXPECT_EQ(Data().UserBehaviourData()->chestIsland->earnedMana, before + 7);

    // Released before it started.
    Skills().AddCampManaSkill(stone, 5, nullptr);
    Skills().PrepareRelease();
    Play(0.5);
    EXPECT_EQ(Data().UserBehaviourData()->chestIsland->earnedMana, before + 12);

    // Released in flight: the main camp puts the island up, and the stone is on its way to it.
    SceneObject::Create("Camera").AddComponent<Camera>();
    CampEngine::Instance().Init(eCampType::MAIN);
    Vec3 island;
    ASSERT_TRUE(ChestIslandManager::Instance().GetPivotChest(island));
    Skills().AddCampManaSkill(stone, 3, nullptr);
    Play(0.5);
    ASSERT_FALSE(Skills().IsStable());
    EXPECT_EQ(Data().UserBehaviourData()->chestIsland->earnedMana, before + 12);
    Skills().PrepareRelease();
    Play(1.5);
    EXPECT_EQ(Data().UserBehaviourData()->chestIsland->earnedMana, before + 15);
}

}  // namespace

// The star that marks a merge's bonus thing stays up as long as the merge keeps its effect, and is going, shrinking,
// only in its last moment, so that a player sees it before it is gone. It goes into the thing it marks, down over its
// cell: rising away over the land behind, it read as a reward of its own that flew off to no counter.
TEST_F(SkillManagerTest, TheBonusStarShowsForAsLongAsItsEffectIsKeptAndEndsOnTheThingItMarks) {
    constexpr float KeptSeconds = 2.5f;
    const Handle<CampSkillFX> effect = Skills().AddCampFX("EffBonusObject", KeptSeconds, Vec3(0));
    ASSERT_TRUE(effect && effect->GetAnimator());
    const auto pictures = effect->GetAnimator()->Object().GetComponentsInChildren<SpriteRenderer>();
    const auto star = std::ranges::find_if(pictures, [](const auto& each) { return each->Object().Name() == "star"; });
    ASSERT_NE(star, pictures.end());
    const auto starSize = [&] { return (*star)->Object().LocalScale().x; };
    const auto starHeight = [&] { return (*star)->Object().LocalPosition().y; };
    const float hangsAt = starHeight();
    Play(1.5);
    EXPECT_GT(starSize(), 1);
    EXPECT_LT(std::abs(starHeight() - hangsAt), 40) << "it hangs just over its thing";
    Play(0.6);
    EXPECT_GT(starSize(), 0.5f) << "the star must still show in the last half second";
    Play(0.25);
    EXPECT_LT(starHeight(), hangsAt - 40) << "it drops into its thing as it goes";
    Play(0.5);
    EXPECT_FALSE(effect) << "the effect is done and given back";
}
