// The billiards scene's manager: the game's steps, one each physics step, from aiming to the stage-clear show.
#pragma once

#include <map>
#include <string>

#include "core/access/SingletonMono.h"
#include "core/helpers/OrderedMap.h"
#include "engine/animation/Curve.h"
#include "engine/render/Material.h"
#include "games/billiards/BilliardsState.h"

namespace yard {

class Animator;
class BilliardsBall;
class BilliardsCaster;
class Collider3D;
class ComplexParamBase;
class ObjectCache;

class BilliardsMgr : public SingletonMono<BilliardsMgr> {
public:
    /// Null while the billiards scene is not loaded.
    static BilliardsMgr* Running();

    void InitLaunchMap();
    void ClearOtherBall();
    void InitOtherBall();
    void InitTargetBall(bool isPlayAni);
    /// 0: a random ball of the stage.
    void InitLaunchBall(int ballId);
    void ShootBall();
    void CheckGameOver();
    /// The answer of the revive window.
    void GameOver(bool result);
    /// Writes the record with the balls now on the table.
    void SaveBallsPos();
    /// Gives back the gravity that the scene found. Every way out of the game comes through here.
    void ExitBilliards();

    /// The handler of the merge event.
    void CombNewBilliardsBall(const ComplexParamBase* param);
    /// `parType` is "Target", "Bomb", or anything else for a merge.
    void InitMergePartical(SceneObject& parent, std::string_view parType);
    /// An effect's time is up.
    void StoreMergePar(const Ref<ObjectCache>& effect);
    void MoveToTargetPos(BilliardsBall& bb);
    const MaterialPtr& GetBallMat(const std::string& ballMatName);

    /// The stage's template number of `ballId`; an id above the target takes the largest.
    int TemplateOf(int ballId) const;
    /// The balls now on the table.
    std::vector<BilliardsBall*> TableBalls() const;
    /// Whether a point of the ball root's space lies on the table.
    bool IsOnTable(Vec3 localPos) const;
    /// The game-over window has closed; with `isBackHome` the player then leaves.
    void EndRun(bool isBackHome);

    BilliardsState billiardsState = BilliardsState::Init;
    Wired<SceneObject> launchTrans;
    Wired<SceneObject> targetTrans;
    Wired<SceneObject> ballsTrans;
    Wired<Collider3D> groundColider;
    Wired<Animator> animatorPlane;
    Wired<SceneObject> arrowObj;
    Curve aniCurve;
    /// Half the inner width and length of the table, about the ball root.
    Vec2 tableHalfSize{5, 8};

    float shootForceValue = 0;
    float gravityMultiple = 0;
    float moveHigh = 0;
    OrderedMap<int, int> launchMap;
    std::map<std::string, MaterialPtr, std::less<>> ballMatDic;
    int targetBallId = 0;
    Ref<BilliardsBall> curBall;
    Vec3 curGravity{0};
    float lastShootTime = 0;
    float intervalCount = 0;
    float shootIntervalTime = 0;
    float lastCombTime = -1000;
    int combCount = 0;
    float waitTime = 0.01f;
    float playTime = 1;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override { ExitBilliards(); }
    void OnAppFocus(bool hasFocus) override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override { SaveBallsPos(); }

    void _Step();
    /// Writes the record once the table has come to rest after a change.
    void _RecordAtRest();
    bool _IsTableStill() const;
    /// What the record holds on the launcher.
    int _WaitingBallId() const;
    bool _IsBetweenShots() const;
    void _ResetRun();
    BilliardsCaster& _Caster() const;
    Routine StateChange();
    Routine PlayBallAni();
    Routine PlayPlaneAni();
    Routine BallMoveTo(Ref<BilliardsBall> bb, Vec3 dir);

    /// From the scene's start until the player leaves.
    bool m_isPlaying = false;
    /// The table has changed since the record was last written.
    bool m_isRecordDue = false;
    /// Off the table, on its way into the target.
    Ref<BilliardsBall> m_flyingBall;
};

}  // namespace yard
