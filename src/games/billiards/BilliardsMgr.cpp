/*
 * Runs the billiards game as a state machine that takes one _Step per physics step and then writes
 * the save if it is due. Shots cycle through InitLaunch, WaitShoot, Shoot and WaitLaunch, while
 * merges arrive as events from the balls and are handled by CombNewBilliardsBall. A merge that
 * makes the target number leaves the cycle for the stage-clear show, from Up to TargetDown, which
 * balls and routines push forward by setting billiardsState. The caster holds the numbers and the
 * file; m_isRecordDue remembers that the file lags behind the table.
 */
#include "games/billiards/BilliardsMgr.h"

#include <fmt/format.h>

#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/Saturate.h"
#include "core/io/CLog.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics3D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Routine.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"
#include "gamedata/GameDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "games/billiards/BilliardConfig.h"
#include "games/billiards/BilliardsBall.h"
#include "games/billiards/BilliardsCaster.h"
#include "games/billiards/BilliardsUtils.h"
#include "meta/results/GameClearUI.h"
#include "platform/BISDKMgr.h"
#include "platform/IronSourceSDKMgr.h"
#include "platform/device/VirbrateHandler.h"
#include "shell/AudioMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

using enum BilliardsState;

constexpr float kStillBounciness = 0.1f;
constexpr float kJumpBounciness = 1;
// Replaces the game's own gravity during the stage-clear jump, until StateChange puts that back.
constexpr Vec3 kJumpGravity{0, -50, 0};
constexpr float kTargetScale = 1.5f;
constexpr float kHudSeconds = 1;
constexpr float kJumpDelay = 1;
constexpr float kPlaneSeconds = 3;
constexpr int kMaxCombo = 3;
constexpr int kMergeEffects = 4;
/// A ball slower than this is taken to lie still.
constexpr float kRestSpeed = 0.05f;

// Leaves only turning about the upright axis free, so the waiting ball can be aimed but not pushed
// away.
constexpr Freeze kLauncherFreeze = Freeze::Position | Freeze::RotationX | Freeze::RotationZ;
// The bomb may travel but not roll, so it stays upright as it slides.
constexpr Freeze kBombFlightFreeze = Freeze::RotationX | Freeze::RotationZ;

void HideScreen(bool isHidden) {
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_HideBilliardsUI, isHidden);
}

void Trace(BIEventType event) {
    BISDKMgr::instance().TraceEvent(event);
}

}  // namespace

BilliardsMgr* BilliardsMgr::Running() {
    const Ref<BilliardsMgr> running = InstanceGetter<BilliardsMgr>::instance();
    // Null outside play, even while the object still exists, so balls that call in after
    // ExitBilliards find no game to change.
    return running && running->m_isPlaying ? running.Get() : nullptr;
}

BilliardsCaster& BilliardsMgr::_Caster() const {
    return BilliardsCaster::Prepare();
}

void BilliardsMgr::OnWake() {
    InstanceGetter<BilliardsMgr>::setInstance(*this);
    BilliardsCaster::Prepare();
}

void BilliardsMgr::OnFirstFrame() {
    GlobalEventDispatcher::instance().addEventListener(GlobalEvents::e_CombNewBilliardsBall,
                                                       {this, &BilliardsMgr::CombNewBilliardsBall});
    m_isPlaying = true;
    shootForceValue = BilliardConfig::shootForceValue;
    gravityMultiple = BilliardConfig::gravityMultiple;
    moveHigh = BilliardConfig::moveHigh;
    // Gravity belongs to the whole physics world. The plain value is kept before it is multiplied,
    // as ExitBilliards restores it and StateChange multiplies it again; -9.81 becomes -98.1 at a
    // multiple of 10.
    curGravity = Physics3D::Gravity();
    Physics3D::SetGravity(curGravity * gravityMultiple);
    billiardsState = Init;
    WindowMgr::instance().OpenUI(WindowAssetName::BilliardsBallUI);
}

void BilliardsMgr::ExitBilliards() {
    // Lowering the flag first makes a second call do nothing, and stops the steps, saves and
    // merges that test it.
    if (!std::exchange(m_isPlaying, false)) return;
    GlobalEventDispatcher::instance().removeEventListener(GlobalEvents::e_CombNewBilliardsBall,
                                                          {this, &BilliardsMgr::CombNewBilliardsBall});
    Physics3D::SetGravity(curGravity);
    ballMatDic.clear();
    StopRoutines();
    WindowMgr::instance().CloseAllNamed(WindowAssetName::BilliardsBallUI);
}

void BilliardsMgr::OnAppFocus(bool hasFocus) {
    if (!hasFocus) SaveBallsPos();
}

void BilliardsMgr::OnAppPause(bool isPaused) {
    if (isPaused) SaveBallsPos();
}

void BilliardsMgr::SaveBallsPos() {
    if (!m_isPlaying) return;
    BilliardsCaster& caster = _Caster();
    caster.ballPosDatas.m_listBalls.clear();
    for (const BilliardsBall* ball : TableBalls()) {
        // The winning ball has already been turned into score and a new stage, so it must not come
        // back as a ball on the table.
        if (ball == m_flyingBall.Get()) continue;
        // Local to ballsTrans, the same frame in which InitOtherBall checks and places the saved
        // balls.
        const Vec3 at = ball->Object().LocalPosition();
        caster.ballPosDatas.m_listBalls.emplace_back(ball->ballId, at.x, at.y, at.z);
    }
    // Balls that still roll are written again where they stop; a refused record, once it may be written.
    m_isRecordDue = !caster.SaveData(_WaitingBallId()) || !_IsTableStill();
}

// A ball on the launcher during the stage-clear show is taken back, and the next stage draws its own.
int BilliardsMgr::_WaitingBallId() const {
    return curBall && _IsBetweenShots() ? curBall->ballId : 0;
}

bool BilliardsMgr::_IsBetweenShots() const {
    return billiardsState == InitLaunch || billiardsState == WaitShoot || billiardsState == Shoot ||
           billiardsState == WaitLaunch;
}

void BilliardsMgr::OnPhysicsStep() {
    if (!m_isPlaying) return;
    // The step goes first, so that the record holds the state and launcher ball that this step
    // leaves behind.
    _Step();
    _RecordAtRest();
}

// Between shots only: the stage-clear show writes at the winning merge and is due again once the next stage begins.
// After a last shot that makes nothing the caster keeps the record from before it until a revive gives shots back.
void BilliardsMgr::_RecordAtRest() {
    if (m_isRecordDue && _IsBetweenShots() && _Caster().MayWrite() && _IsTableStill()) SaveBallsPos();
}

bool BilliardsMgr::_IsTableStill() const {
    // An empty table counts as still.
    return std::ranges::all_of(
        TableBalls(), [](const BilliardsBall* ball) { return glm::length(ball->rd->Velocity()) < kRestSpeed; });
}

void BilliardsMgr::_Step() {
    BilliardsCaster& caster = _Caster();
    switch (billiardsState) {
        case Init:
            // Comes before any ball is made, because TemplateOf answers 0 while the map is empty.
            InitLaunchMap();
            // After a lost run its balls still lie here. The balls to restore come from the
            // caster's list, so clearing the table loses none of them.
            ClearOtherBall();
            InitOtherBall();
            InitTargetBall(false);
            GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_UpdateBilliardsBallUI);
            Trace(BIEventType::PoolStart);
            billiardsState = InitLaunch;
            break;
        case InitTarget:
            InitLaunchMap();
            // TargetUp has no case below: the game waits there until the StateChange routine,
            // started by the next call, sets TargetDown.
            billiardsState = TargetUp;
            InitTargetBall(true);
            caster.curBarrierShootedCount = 0;
            Trace(BIEventType::PoolSuccess);
            break;
        case TargetDown:
            GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_UpdateBilliardsBallUI);
            billiardsState = InitLaunch;
            m_isRecordDue = true;
            break;
        case InitLaunch:
            billiardsState = WaitShoot;
            // The exchange uses the file's ball once; later launches pass 0 and draw a new one.
            InitLaunchBall(std::exchange(caster.launchBallId, 0));
            break;
        case Shoot:
            if (caster.isFirstShoot != 1) {
                Trace(BIEventType::PoolFirst);
                caster.isFirstShoot = 1;
            }
            billiardsState = WaitLaunch;
            ShootBall();
            break;
        case WaitLaunch: CheckGameOver(); break;
        case Over:
            _ResetRun();
            billiardsState = Init;
            break;
        case Up:
            if (curBall) curBall->Store();
            curBall = nullptr;
            break;
        case BallsUp:
            // It has gone back to the pool, which may hand it out again as a ball on the table.
            m_flyingBall = nullptr;
            // The state must leave BallsUp in this same step, or the next one would start the show
            // a second time. PlaneStart below follows the same rule.
            billiardsState = TargetPar;
            StartRoutine(PlayBallAni());
            break;
        case PlaneStart:
            billiardsState = WaitPlane;
            StartRoutine(PlayPlaneAni());
            break;
        case PlaneOver: billiardsState = InitTarget; break;
        // The other states wait for an outside change: TargetUp and WaitPlane for a routine, Up
        // for the flying ball, Clear for the answer to the revive offer.
        default: break;
    }
}

// The game-over window has reckoned its coins by the levels won since the last run: recording the level now, with the
// new run, keeps a kill after the payment from paying those levels again.
void BilliardsMgr::_ResetRun() {
    Trace(BIEventType::PoolFail);
    BilliardsCaster& caster = _Caster();
    caster.ResetData();
    caster.lastPlayerlv = caster.curLv;
    // ResetData has just given the new run its 20 shots, so MayWrite lets this record through.
    caster.SaveData();
    m_isRecordDue = false;
}

// The run was reset, and reported as failed, in the step after the game-over window opened: doing it again
// would report a second failure of an empty run.
void BilliardsMgr::EndRun(bool isBackHome) {
    BilliardsCaster& caster = _Caster();
    caster.lastPlayerlv = caster.curLv;
    // When play goes on, the Over state resets the run in the next step, so nothing more is needed
    // here.
    if (!isBackHome) return;
    // Going home may come before the step that handles Over; without this the lost run would not
    // be reset.
    if (billiardsState == Over) _ResetRun();
    // The order matters: clearing first keeps the old run's balls out of the record, and the save
    // must precede ExitBilliards, after which SaveBallsPos returns at once.
    ClearOtherBall();
    SaveBallsPos();
    ExitBilliards();
}

void BilliardsMgr::InitLaunchMap() {
    launchMap.clear();
    if (const BilliardsConfig* row = _Caster().CurStageRow()) {
        // Numbers the stage's balls from 1 up to and including the target. With ball_min 3 and
        // unlock_ball_id 7, ball 3 gets template 1 and ball 7 gets template 5.
        for (int k = 1; row->ball_min + k - 1 <= row->unlock_ball_id; ++k) launchMap[row->ball_min + k - 1] = k;
    }
    launchMap[BilliardConfig::wildBallId] = BilliardConfig::wildBallId;
    launchMap[BilliardConfig::bombBallId] = BilliardConfig::bombBallId;
}

int BilliardsMgr::TemplateOf(int ballId) const {
    if (launchMap.empty()) return 0;
    // An id below the stage's first ball uses the first template. With balls 3 to 7 mapped to 1 to
    // 5, id 2 gives 1 and id 5 gives 3; id 9 is not found and falls through to 5.
    if (const int* number = launchMap.Find(std::max(ballId, launchMap.begin()->first))) return *number;
    // Above the target: the largest numbered template.
    int largest = 0;
    for (const auto& [id, number] : launchMap) {
        if (!BilliardConfig::IsSpecialBall(id) && ballId > id) largest = std::max(largest, number);
    }
    return largest;
}

std::vector<BilliardsBall*> BilliardsMgr::TableBalls() const {
    // A separate list, so callers can store balls while walking it without disturbing the walk
    // over the children.
    std::vector<BilliardsBall*> balls;
    for (SceneObject* child : ballsTrans->Children()) {
        auto* ball = child->Get<BilliardsBall>();
        if (ball && ball->isUsing) balls.push_back(ball);
    }
    return balls;
}

bool BilliardsMgr::IsOnTable(Vec3 localPos) const {
    // The table lies flat, so the y of tableHalfSize bounds z. The edges themselves count as on
    // the table, but heights of -1 and 30 do not.
    return std::abs(localPos.x) <= tableHalfSize.x && std::abs(localPos.z) <= tableHalfSize.y && localPos.y > -1 &&
           localPos.y < 30;
}

void BilliardsMgr::ClearOtherBall() {
    for (BilliardsBall* ball : TableBalls()) ball->Store();
}

void BilliardsMgr::InitOtherBall() {
    for (const BallPosData& saved : _Caster().ballPosDatas.m_listBalls) {
        const Vec3 at{saved.x, saved.y, saved.z};
        if (!IsOnTable(at)) {
            CLog::LogWarning(fmt::format("skipped a saved billiards ball off the table: id {}", saved.id));
            continue;
        }
        if (BilliardsBall* ball = BilliardsUtils::GetBilliardsBall(saved.id, *ballsTrans, at)) {
            ball->Init(saved.id, true, Freeze::None);
        }
    }
}

void BilliardsMgr::InitTargetBall(bool isPlayAni) {
    if (targetTrans->ChildCount() > 0) {
        SceneObject& old = targetTrans->Child(0);
        auto* ball = old.Get<BilliardsBall>();
        // A child that is not a ball cannot go to the pool as one, so it is destroyed.
        ball ? ball->Store() : old.Destroy();
    }
    const BilliardsConfig* row = _Caster().CurStageRow();
    targetBallId = row ? row->unlock_ball_id : 0;
    if (BilliardsBall* target = BilliardsUtils::GetBilliardsBall(targetBallId, *targetTrans, Vec3(0))) {
        // Set before Init, which passes the ball's scale on to its number. ObjEnable undoes it
        // when the ball is next handed out.
        target->Object().SetLocalScale(kTargetScale);
        // Being out of play is how TriggerTargetBall tells the target from balls on the table; it
        // also keeps the target from merging.
        target->Init(targetBallId, false, Freeze::All);
    }
    if (isPlayAni) StartRoutine(StateChange());
}

void BilliardsMgr::InitLaunchBall(int ballId) {
    BilliardsCaster& caster = _Caster();
    if (curBall) {
        // A special ball has already been taken off its count, so it stays until it is shot. An
        // ordinary ball gives way to the new one.
        if (BilliardConfig::IsSpecialBall(curBall->ballId)) return;
        curBall->Store();
        curBall = nullptr;
    }
    if (ballId == 0) {
        const BilliardsConfig* row = caster.CurStageRow();
        ballId = row ? Random::Int(row->ball_min, row->ball_max + 1) : 1;
    } else if (ballId == BilliardConfig::bombBallId) {
        // Counted off when it reaches the launcher; SaveData adds it back to the file for as long
        // as it waits.
        caster.SetBombCount(caster.BombCount() - 1);
    } else if (ballId == BilliardConfig::wildBallId) {
        caster.SetAllRoundCount(caster.AllRoundCount() - 1);
    }
    BilliardsBall* ball = BilliardsUtils::GetBilliardsBall(ballId, *launchTrans, Vec3(0));
    if (!ball) return;
    ball->Object().SetLocalRotation(Quat(1, 0, 0, 0));
    ball->Object().SetLocalPosition({0, BilliardsUtils::CalBallPosYByScale(ball->Object()), 0});
    // Out of play, so a ball rolling against the launcher cannot merge with the waiting one.
    ball->Init(ballId, false, kLauncherFreeze);
    curBall = ball;
    m_isRecordDue = true;
}

void BilliardsMgr::ShootBall() {
    if (!curBall) return;
    // The table as this shot finds it, when it has not come to rest since the last one: a kill loses this shot alone.
    if (m_isRecordDue) SaveBallsPos();
    BilliardsCaster& caster = _Caster();
    lastShootTime = Time::PhysicsNow();
    // CheckGameOver raises both values after a last shot, so each new shot starts them afresh.
    intervalCount = 1;
    shootIntervalTime = BilliardConfig::shootIntervalTime;
    caster.curBarrierShootedCount = Saturate::Add(caster.curBarrierShootedCount, 1);
    caster.totalShootedCount = Saturate::Add(caster.totalShootedCount, 1);
    caster.SetShootCount(caster.ShootCount() - 1);

    const Vec3 force = -launchTrans->Right() * shootForceValue;
    BilliardsBall& ball = *curBall;
    // Keeps the ball where it is while changing its parent; from here on TableBalls finds it and
    // the record includes it.
    ball.Object().SetParent(ballsTrans.Get(), Keep::World);
    ball.isInTriggerArea = true;
    // The launcher's freeze is lifted before the impulse, since a body frozen in place would not
    // move.
    ball.rd->frozen = ball.ballId == BilliardConfig::bombBallId ? kBombFlightFreeze : Freeze::None;
    ball.rd->AddImpulse(force);
    VirbrateHandler::ShortVirbrate();
    curBall = nullptr;
    m_isRecordDue = true;
}

void BilliardsMgr::CheckGameOver() {
    // With shots left the next ball comes after 1 second. After the last shot that wait is
    // stretched to 2 seconds, both counted from the shot, and a merge in that time gives a shot
    // back and keeps the run alive.
    if (Time::PhysicsNow() - lastShootTime <= shootIntervalTime) return;
    if (_Caster().ShootCount() > 0) {
        billiardsState = InitLaunch;
    } else if (intervalCount < BilliardConfig::intervalCount) {
        intervalCount = BilliardConfig::intervalCount;
        shootIntervalTime *= BilliardConfig::intervalCount;
    } else {
        // Clear has no case in _Step, so the offer is made once.
        billiardsState = Clear;
        if (auto* offer = WindowMgr::instance().OpenUI<GameClearUI>(WindowAssetName::BilliardsClearUI)) {
            offer->SetCallback([self = Ref<BilliardsMgr>(this)](bool result) {
                // The window may answer after the game object is gone, so the callback holds a Ref
                // and tests it.
                if (self) self->GameOver(result);
            });
        } else {
            // Without a window nobody could answer, and the game would stay in Clear.
            GameOver(false);
        }
    }
}

// The run ends in a later frame than the game-over window stores its promise of coins: a kill between the two
// brings back the run before its last shot, to which no promise is owed.
void BilliardsMgr::GameOver(bool result) {
    const auto lose = [this] {
        WindowMgr::instance().OpenUI(WindowAssetName::BilliardsGameOverUI);
        CallAfter(*this, NextFrame(), [this] { billiardsState = Over; });
    };
    if (!result) return lose();
    IronSourceSDKMgr::instance().ShowRewardVideo(
        IronSourceSDKMgr::RewardVideo_clearall, *this, [this, lose](bool isEarned) {
            // A video that earns nothing ends the run just like a refused offer.
            if (!isEarned) return lose();
            BilliardsCaster& caster = _Caster();
            // Adds 5 shots, which also opens MayWrite again for the save below.
            caster.SetShootCount(Saturate::Add(caster.ShootCount(), BilliardConfig::clearCount));
            billiardsState = InitLaunch;
            // At once: the shots that the video paid for outlive a kill.
            SaveBallsPos();
        });
}

void BilliardsMgr::CombNewBilliardsBall(const ComplexParamBase* param) {
    if (!param || !m_isPlaying) return;
    const auto& merge = param->As<int, Vec3, Vec3>();
    const int mergedId = merge.p1;
    const Vec3 velocity = merge.p2;
    const Vec3 place = merge.p3;
    const int id = mergedId + 1;
    if (BilliardsBall* ball = BilliardsUtils::GetBilliardsBall(id, *ballsTrans, place)) {
        ball->Object().SetLocalRotation(Quat(1, 0, 0, 0));
        ball->Object().SetLocalPosition({place.x, BilliardsUtils::CalBallPosYByScale(ball->Object()), place.z});
        ball->Init(id, true, Freeze::None);
        // The new ball carries on with the faster ball's speed, without its vertical part, so that
        // it rolls on instead of hopping.
        ball->rd->SetVelocity({velocity.x, 0, velocity.z});

        const float now = Time::PhysicsNow();
        // Merges at 0, 0.4, 0.8 and 1.2 seconds count 1, 2, 3 and 3; one that comes 0.6 seconds
        // later starts again at 1.
        combCount = now - lastCombTime > BilliardConfig::combTime ? 1 : std::min(combCount + 1, kMaxCombo);
        lastCombTime = now;
        InitMergePartical(ball->Object(), "Merge");
        AudioMgr::instance().PlayComboSound(combCount);
        VirbrateHandler::ShortVirbrate();
        // While one winning ball is flying, a second ball of the target number wins nothing and
        // stays on the table as an ordinary ball.
        const bool winsStage = id == targetBallId && billiardsState != Up;
        BilliardsCaster& caster = _Caster();
        // Read before UpdateData, which may raise it; the comparison below then tells whether this
        // merge brought a level-up.
        const int level = caster.curLv;
        caster.UpdateData(mergedId, combCount, winsStage);
        m_isRecordDue = true;
        if (winsStage) {
            // Set before the ball takes off, because TriggerTargetBall acts only in Up.
            billiardsState = Up;
            HideScreen(true);
            m_flyingBall = ball;
            MoveToTargetPos(*ball);
        }
        // The winning merge and a level-up are written in the next frame: once the level-up window's promise of coins
        // is stored, and long before it can pay them. A kill before this write brings back the run before the merge,
        // to which no promise is owed.
        if (winsStage || caster.curLv != level) CallAfter(*this, NextFrame(), [this] { SaveBallsPos(); });
    }
}

void BilliardsMgr::InitMergePartical(SceneObject& parent, std::string_view parType) {
    std::string path;
    if (parType == "Target") {
        path = BilliardConfig::targetParResPath;
    } else if (parType == "Bomb") {
        path = BilliardConfig::bombParResPath;
    } else {
        // Any type other than Target and Bomb gets the merge effect of the current combo.
        path = fmt::format(fmt::runtime(BilliardConfig::mergeParResPath), std::min(combCount, kMergeEffects));
    }
    auto* effect = ObjectCachePool::instance().OcpNew<ObjectCache>(path, parent, Vec3(0));
    if (!effect) return;
    // Created at the ball but moved to the table at once, so the effect stays behind when the ball
    // is stored. TableBalls skips it, as it is no BilliardsBall.
    effect->Object().SetParent(ballsTrans.Get(), Keep::World);
    // Drops the turn and scale taken over from a rolling or enlarged parent.
    effect->Object().SetRotation(Quat(1, 0, 0, 0));
    effect->Object().SetLocalScale(1);
    Delay(BilliardConfig::parTime, [this, effect = Ref<ObjectCache>(effect)] { StoreMergePar(effect); });
}

void BilliardsMgr::StoreMergePar(const Ref<ObjectCache>& effect) {
    // The effect may be gone by the time the delay ends.
    if (effect) ObjectCachePool::instance().OcpStore(effect);
}

const MaterialPtr& BilliardsMgr::GetBallMat(const std::string& ballMatName) {
    if (const auto known = ballMatDic.find(ballMatName); known != ballMatDic.end()) return known->second;
    const std::string path = fmt::format("{}/{}", BilliardConfig::ballMatResPath, ballMatName);
    MaterialPtr material = Resources::Load<Material>(path);
    if (!material) CLog::LogError(fmt::format("no billiards ball material at {}", path));
    // A failed load is kept as well, so a missing material is logged once per name until
    // ExitBilliards empties the map.
    return ballMatDic.emplace(ballMatName, std::move(material)).first->second;
}

void BilliardsMgr::MoveToTargetPos(BilliardsBall& bb) {
    // Physics must not move the ball while the routine sets its position, and as a trigger it
    // passes through the others to the target.
    bb.rd->frozen = Freeze::All;
    bb.rd->usesGravity = false;
    bb.collider->isTrigger = true;
    // The way is measured once, from the starting place, so the routine can cover it in equal
    // shares.
    StartRoutine(BallMoveTo(Ref<BilliardsBall>(&bb), targetTrans->Position() - bb.Object().Position()));
}

Routine BilliardsMgr::BallMoveTo(Ref<BilliardsBall> bb, Vec3 dir) {
    // There is no end by time: the flight lasts until the ball is stored, which TriggerTargetBall
    // does at the target.
    for (float t = 0; bb && bb->isUsing;) {
        co_yield Seconds(waitTime);
        // The ball may have been stored or destroyed during the wait, so it is tested again before
        // it is touched.
        if (!bb || !bb->isUsing) co_return;
        t += waitTime;
        const Vec3 at = bb->Object().Position();
        // With a waitTime of 0.01 and a playTime of 0.5, each wake covers a fiftieth of the way in
        // x and z, while the height follows the curve above the target's own.
        const float share = waitTime / playTime;
        bb->Object().SetPosition(
            {at.x + share * dir.x, aniCurve.Evaluate(t) * moveHigh + targetTrans->Position().y, at.z + share * dir.z});
    }
}

Routine BilliardsMgr::StateChange() {
    HideScreen(false);
    co_yield Seconds(kHudSeconds);
    // Ends the jump's gravity and, below, its full bounce, so the next stage plays like the first.
    Physics3D::SetGravity(curGravity * gravityMultiple);
    BilliardsUtils::FreezeAllBallsPos(false);
    billiardsState = TargetDown;
    groundColider->bounciness = kStillBounciness;
}

Routine BilliardsMgr::PlayBallAni() {
    billiardsState = TargetPar;
    co_yield Seconds(kJumpDelay);
    // MoveToPos turns gravity off for each ball, so this pull acts on the balls only once their
    // curve has ended and they fall.
    Physics3D::SetGravity(kJumpGravity);
    groundColider->bounciness = kJumpBounciness;
    for (BilliardsBall* ball : TableBalls()) ball->MoveToPos();
    // Set while the balls are still in the air; the next step starts the plane's animation
    // alongside the jump.
    billiardsState = PlaneStart;
}

Routine BilliardsMgr::PlayPlaneAni() {
    billiardsState = WaitPlane;
    animatorPlane->SetTrigger("play");
    co_yield Seconds(kPlaneSeconds);
    // Replaces whatever the balls set on landing and sends the next step on to the new target.
    billiardsState = PlaneOver;
}

}  // namespace yard
