/*
 * Rests a moment at the drop point, then merges pairs of balls on the board. UseAutoMerge hands
 * over to the game manager; SetTargetBalls takes the pairs and starts _AutoMerge, which draws
 * lines, marks the balls, merges pair by pair and makes way for the next ball. The list keeps its
 * length and order throughout, as partners are found by position alone.
 */
#include "games/ball/balls/AutoMergeBall.h"

#include "engine/animation/Tween.h"
#include "engine/render/effects/TrailRenderer.h"
#include "games/ball/BallGameMgr.h"
#include "games/ball/data/BallGlobalConfigMgr.h"

namespace yard {
namespace {

constexpr float kRestSeconds = 0.5f;
/// A single pair is marked so quickly that its lines would still be on their way.
constexpr float kSinglePairSeconds = 1;

}  // namespace

void AutoMergeBall::FlyAnimFinish() {
    ItemBall::FlyAnimFinish();
    Delay(kRestSeconds, [this] { UseAutoMerge(); });
}

void AutoMergeBall::UseAutoMerge() {
    // The waiting ball may have changed during the rest; then nothing is merged.
    if (BallGameMgr::instance().currentBall() == this) BallGameMgr::instance().UseAutoMerge();
}

void AutoMergeBall::SetTargetBalls(const BallGamDataMgr::Pairs& dicBalls) {
    if (const SceneObject* lineRoot = Object().Find("lineRoot")) {
        m_lines = lineRoot->GetAllInChildren<TrailRenderer>(Inactive::Include);
    }
    std::vector<ChosenBall> balls;
    for (const auto& pair : dicBalls) balls.insert(balls.end(), pair.begin(), pair.end());
    StartRoutine(_AutoMerge(std::move(balls)));
}

Routine AutoMergeBall::_AutoMerge(std::vector<ChosenBall> balls) {
    const float step = BallGlobalConfigMgr::instance().MergeLineStepTime;
    std::size_t totalCnt = 0;
    for (const ChosenBall& chosen : balls) {
        // Balls beyond the number of lines get no line but are still marked and merged.
        if (totalCnt == m_lines.size() || !chosen.Get()) continue;
        _DrawLine(*m_lines[totalCnt++], *chosen.Get());
        co_yield Seconds(step);
    }
    for (const ChosenBall& chosen : balls) {
        if (Ball* ball = chosen.Get()) ball->SetAutoMergeEffect();
        co_yield Seconds(step);
    }
    // With a step of 0.1, one pair takes 0.2 for lines and 0.2 for marks, so its merge starts
    // after 1.4 seconds.
    if (totalCnt == 2) co_yield Seconds(kSinglePairSeconds);
    for (std::size_t i = 0; i < balls.size(); i += 2) {
        if (_Merge(balls[i], balls[i + 1])) co_yield Seconds(step);
    }
    co_yield Seconds(kRestSeconds);
    // SpawnNewBall does nothing while a ball waits, so this one goes first.
    Object().Destroy();
    BallGameMgr::instance().SpawnNewBall();
}

bool AutoMergeBall::_Merge(const ChosenBall& first, const ChosenBall& second) {
    if (first.Get() && second.Get()) {
        // Bypasses the checks in OnCollisionEnterBall, so the pairs must already be equal and have
        // a next ball.
        first.Get()->MergeInto(*second.Get());
        return true;
    }
    // A ball whose partner is gone stays on the board and gives its mark back.
    for (Ball* leftOver : {first.Get(), second.Get()}) {
        if (leftOver) leftOver->DropAutoMergeEffect();
    }
    return false;
}

void AutoMergeBall::_DrawLine(TrailRenderer& line, const Ball& to) {
    line.Object().SetActive(true);
    line.colorAlong = {to.EffectColor()};
    Tweens::Move(line.Object(), to.Object().Position(), BallGlobalConfigMgr::instance().MergeLineMoveTime);
}

}  // namespace yard
