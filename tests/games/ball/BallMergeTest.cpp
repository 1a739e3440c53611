// Where two equal balls meet: the chain decides before the height does.
#include <gmock/gmock.h>

#include "core/events/GameEventMgr.h"
#include "engine/system/Time.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/data/BallGamDataMgr.h"
#include "support/BallGame.h"

namespace yard {
namespace {

/// Balls placed this much closer than touching, so that they touch in the first step.
constexpr float kPress = 0.02f;

struct Merged {
    int id = 0;
    Vec3 place{0};
    int combo = 0;
};

/// The first ball of `id` that is not one of `before`, where it was made.
Merged WaitForNew(BallGame& game, int id, const std::vector<Ball*>& before) {
    Merged made;
    game.WaitUntil(
        [&] {
            for (const Ball* ball : BoardBalls()) {
                if (ball->id() == id && std::ranges::find(before, ball) == before.end()) {
                    made = {ball->id(), ball->Object().LocalPosition(), ball->m_combo};
                    return true;
                }
            }
            return false;
        },
        2);
    return made;
}

TEST(BallMerge, ThePairMeetsAtTheLowerBall) {
    const float r = Ball::RadiusOfModel(3);
    BallGame game({.board = {{3, {1, r}}, {3, {1, 3 * r - kPress}}}});
    const Merged four = WaitForNew(game, 4, {});
    ASSERT_EQ(four.id, 4);
    EXPECT_NEAR(four.place.x, 1, 0.05f);
    EXPECT_LT(four.place.y, 2 * r);
    EXPECT_EQ(four.combo, 1);
    EXPECT_EQ(game.Errors(), "");
}

TEST(BallMerge, ThePairMeetsWhereTheChainCanGoOnThoughItIsHigher) {
    const float r3 = Ball::RadiusOfModel(3);
    const float r4 = Ball::RadiusOfModel(4);
    const float upper = 3 * r3 - kPress;
    // The upper 3 touches a 4 beside it; the lower one touches nothing but the upper.
    BallGame game({.board = {{3, {1, r3}}, {3, {1, upper}}, {4, {1 - (r3 + r4 - kPress), upper}}}});
    const std::vector<Ball*> before = BoardBalls();
    const Merged four = WaitForNew(game, 4, before);
    ASSERT_EQ(four.id, 4);
    EXPECT_GT(four.place.y, 2 * r3);
    // The new 4 goes on into a 5 with the one beside it, as the next link of the chain.
    EXPECT_EQ(WaitForNew(game, 5, before).combo, 2);
    EXPECT_EQ(game.Errors(), "");
}

struct ComboCase {
    int stayedCombo;
    float age;
    int combo;
};

TEST(BallMerge, AChainGoesOnOnlyWithinHalfASecondOfItsLastLink) {
    const float r = Ball::RadiusOfModel(6);
    for (const ComboCase test : {ComboCase{2, 0.4f, 3}, ComboCase{2, 0.6f, 1}, ComboCase{0, 0.1f, 1}}) {
        SCOPED_TRACE(fmt::format("combo {} made {} s ago", test.stayedCombo, test.age));
        BallGame game({.board = {{6, {0, r}}}});
        Ball& stayed = *BoardBalls().at(0);
        stayed.m_combo = test.stayedCombo;
        stayed.m_comboTime = Time::Now() - test.age;
        const int scoreBefore = BallSave().score();
        GameEventMgr::instance().FireEvent(GameEventType::MergerBall, {Ref<Ball>(&stayed)});
        const Merged seven = WaitForNew(game, 7, {&stayed});
        EXPECT_EQ(seven.combo, test.combo);
        EXPECT_EQ(BallSave().score() - scoreBefore, test.combo * 6);
        EXPECT_EQ(game.Errors(), "");
    }
}

}  // namespace
}  // namespace yard
