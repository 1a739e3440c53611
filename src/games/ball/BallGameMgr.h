// The ball scene's game loop: the waiting ball, the drop, merges, the stage's end and the run's end.
#pragma once

#include <vector>

#include "core/access/InstanceGetter.h"
#include "core/events/Args.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class Ball;
class Ball2048LineCheck;
class PlaneCtr2048;
class UIRect;
struct BallGameRecordData;
struct BallRecord;

class BallGameMgr : public Component {
public:
    /// Throws an `Error` unless the ball scene is loaded.
    static BallGameMgr& instance() { return *InstanceGetter<BallGameMgr>::instance(); }

    /// The waiting ball, if there is one.
    Ball* currentBall() const { return m_curBall.Get(); }
    /// From the merge that makes the stage's target until the next stage begins.
    bool isGamePause() const { return m_isGamePause; }
    bool isGameOver() const { return m_isGameOver; }
    bool isWarning() const { return m_isWarning; }
    /// False while play is held up, or another special ball is at the drop point.
    bool CanTakeSpecialBall() const;

    /// Does nothing while a ball waits or play is held up.
    void SpawnNewBall();
    /// Replaces the waiting ball.
    void SpawnNewBall(int ballId);
    void OnSpawnWarningPlane(Ball& ball);
    void ResumeGame();
    void ReplayGame(bool isBackHome);
    void UseAutoMerge();
    /// Where the wild ball's button is in the world.
    Vec3 GetLeftGameItemPos() const;
    /// Writes where the balls are now, unless the board is being rebuilt or is falling between the tubes; answers
    /// whether it did.
    bool SaveRestingBoard() const;
    /// Closes the game's screen; the caller then opens another scene.
    void Exit();

    Wired<Ball2048LineCheck> m_lineCheck;
    Wired<PlaneCtr2048> m_planeCtr;
    /// Set by the heads-up display.
    Ref<UIRect> m_leftGameItemPos;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppFocus(bool) override { SaveRestingBoard(); }
    void OnAppQuit() override { SaveRestingBoard(); }

    void InitGame();
    void InitGameBalls();
    Routine _InitGameBalls(BallRecord record);
    Ball* _RestoreBall(const BallGameRecordData& entry) const;
    void _SpawnStoredWaitingBall();
    void UseNewSkin() { StartRoutine(_UseNewSkin()); }
    Routine _UseNewSkin();

    void _SetWaitingBall(Ball* ball);
    void _RemoveWaitingBall();
    void _EmptyTube();
    void _CheckContinue();
    void OnDragUpBall();
    void _RefuseDrop();
    /// No window covers the game's own screen and a run is under way.
    bool _IsInFront() const;
    void _SaveBoardOnceStill();
    void OnMergerBall(const Args& param);
    void _ReachTarget(Ball& ball);
    void OnBallGameLevelUp();

    void OnBallGameFailed();
    void ClearBallCallback(bool isAccepted);
    void ClearAllBalls() { m_revive = StartRoutine(_ClearAllBalls()); }
    Routine _ClearAllBalls();

    Ref<Ball> m_curBall;
    bool m_isGamePause = false;
    bool m_isGameOver = true;
    bool m_isWarning = false;
    float m_lastRefusalTip = -1000;
    /// The tip about room may still be on the screen.
    bool m_mayShowRoomTip = false;
    /// Where the balls were when the board was last written at rest.
    std::vector<Vec2> m_writtenPlaces;
    TaskHandle m_spawnCall;
    TaskHandle m_restore;
    TaskHandle m_revive;
};

}  // namespace yard
