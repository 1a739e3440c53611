/*
 * Takes a pooled hexagon piece through its life: dragged, placed on a cell, searched for merges,
 * thrown or flown off, and pooled again. A merge search goes down through CheckCombine and reports
 * back up through ChildCheckEnd; then a successful root calls LvUp, while the others call
 * MoveChess and fly to the merge point. OnFrame drives the flight and the tumble by _currentState,
 * and m_motion owns the delays of a motion. Halt ends these and resets the state, so a new motion
 * is set up after it, not before.
 */
#include "games/hex/board/Chess.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/helpers/Utils.h"
#include "core/io/CLog.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Random.h"
#include "engine/system/Time.h"
#include "gamedata/GameDataMgr.h"
#include "games/hex/ConstData.h"
#include "games/hex/HexGameDataMgr.h"
#include "games/hex/HexTimer.h"
#include "games/hex/board/ChessBoardMgr.h"
#include "games/hex/board/ChessPool.h"
#include "games/hex/board/ChessSpawner.h"
#include "games/hex/board/CombineMgr.h"
#include "games/hex/effects/HexGfxMgr.h"
#include "platform/device/VirbrateHandler.h"
#include "shell/AudioMgr.h"

namespace yard {
namespace {

constexpr Vec3 kRestOffset{0, 0, -0.1f};
constexpr Vec3 kRestEuler{90, 0, 0};
constexpr float kFadeSeconds = 0.2f;

constexpr float kLevelUpDelay = 1;
constexpr float kLongestAimDelay = 0.3f;
constexpr float kAimSeconds = 0.4f;
constexpr float kAimEffectSeconds = 0.8f;
// A flight covers its whole distance at this rate, so near and far pieces alike land after a third
// of a second: 6 units give a speed of 18.
constexpr float kFlightsPerSecond = 3;
constexpr float kFlightHeight = 10;
constexpr float kFlightSpinGain = 10;
constexpr float kShrinkPerFrame = 0.005f;

constexpr Vec3 kTumbleTowards{0, 9, 0};
constexpr float kTumbleSpinGain = 30;
constexpr float kFastestTumble = 30;
constexpr float kThudDelay = 0.9f;
constexpr int kThudOneIn = 5;
constexpr float kSettleStepSeconds = 1;
constexpr float kSettleDrag = 20;

// Finds an axis in the XY plane at right angles to the direction. The slope divides by x, so a
// direction without x returns early. For (3, 4, 0) the axis is first (-0.8, 0.6, 0), then flipped
// to (0.8, -0.6, 0) to keep x from being negative.
Vec3 GetVerticalDir(Vec3 direction) {
    if (direction.x == 0) return -kRight;
    const Vec3 axis = Normalized(Vec3(-direction.y / direction.x, 1, 0));
    return axis.x < 0 ? -axis : axis;
}

std::string_view ComboEffectPath(int combo) {
    if (combo == 1) return ConstData::ChessComboEftOne;
    return combo == 2 ? ConstData::ChessComboEftTwo : ConstData::ChessComboEftThree;
}

void Buzz() {
    if (GameDataMgr::instance().CanVirbrate()) VirbrateHandler::ShortVirbrate();
}

void Thud(Vec3 position) {
    HexGfxMgr::instance().PlayEffect(ConstData::ChessDropEft, position);
    Buzz();
}

ChessContainer* ContainerOf(const Collider3D& collider, const SceneObject& piece) {
    const SceneObject& object = collider.Object();
    if (!object.Parent()) {
        CLog::LogError("{}___{}", object.Name(), piece.Name());
        return nullptr;
    }
    auto* container = object.Parent()->Get<ChessContainer>();
    if (!container) CLog::Log("{}__{}", object.Parent()->Name(), object.Name());
    return container;
}

}  // namespace

void Chess::Init() {
    _rigidbody = Object().Get<Body3D>();
    _boxCollider = Object().Get<BoxCollider3D>();
    _sphereCollider = Object().Get<SphereCollider3D>();
    _ani = Object().GetInChildren<Animator>();
    _meshRender = Object().GetInChildren<MeshRenderer>();
    Render = Object().FindDescendant("Render");
    // Halt needs the body and RefreshMateria the renderer, so both follow the lookups. LvIndex
    // must already be set, as it picks the material.
    Halt();
    _rigidbody->drag = Random::Float(0.1f, 0.3f);
    _boxCollider->isTrigger = false;
    RefreshMateria();
}

void Chess::RefreshMateria() {
    _meshRender->SetMaterial(ChessSpawner::instance().GetMateria(LvIndex));
}

void Chess::UseGravity(bool val) {
    _rigidbody->usesGravity = val;
    _rigidbody->isKinematic = !val;
    if (!val) _rigidbody->SetVelocity(Vec3(0));
}

void Chess::PlayAni(std::string_view str) {
    _ani->CrossFade(str, kFadeSeconds);
}

void Chess::Halt() {
    m_motion.EndAll();
    Tweens::KillAll(Object());
    UseGravity(false);
    _currentState = ChessState::None;
}

void Chess::InitUnPlacedState() {
    Halt();
    _chessContainer = nullptr;
    Object().SetLayerInChildren(ConstData::UnPlacedChess);
    _boxCollider->SetEnabled(false);
    SetSphereColliderEnable(true);
    _currentState = ChessState::UnPlaced;
    _TurnNumberUpright();
}

// The carrier holds a piece half a turn round from how the board does.
void Chess::_TurnNumberUpright() {
    _ani->Object().SetRotation(kNoRotation);
}

// Asked of the physics directly: its contacts come only once a step, too late for a quick drop.
void Chess::ProbeCell() {
    Ref<ChessContainer> touched;
    if (_sphereCollider->IsEnabled()) {
        const auto colliders =
            Physics3D::OverlapSphere(Object().Position(), _sphereCollider->radius, Layer::Mask(ConstData::ChessBoard));
        if (!colliders.empty()) touched = ContainerOf(*colliders.front(), Object());
    }
    if (touched == _chessContainer) return;
    // This still means the old cell, whose light must go out before the reference changes.
    // Lighting the new one is left to the caller.
    LightCell(false);
    _chessContainer = touched;
}

void Chess::LightCell(bool show) {
    if (_chessContainer) _chessContainer->ShowLight(show);
}

void Chess::SuitSucceed() {
    SetSphereColliderEnable(false);
    LightCell(false);
    _chessContainer->CloseContainer();
}

void Chess::SetSphereColliderEnable(bool val) {
    _sphereCollider->SetEnabled(val);
}

void Chess::InitPlacedState(bool isLvUpChess, bool isRecord) {
    if (!_chessContainer) return CLog::LogError("_chessContainer is null");
    Halt();
    if (!isLvUpChess && !isRecord) HexGameDataMgr::instance().CountPlacedChess();
    _chessContainer->CloseContainer();
    Id = _chessContainer->Id;
    IsReleaseReady = isTargeted = isHammered = false;
    m_isStanding = true;
    _isLvUpChess = isLvUpChess;
    SetSphereColliderEnable(false);
    _boxCollider->SetEnabled(true);
    _currentState = ChessState::Placed;
    CurrentCombineInfo.Release();

    Object().SetLayerInChildren(ConstData::Chess);
    Object().SetParent(nullptr);
    Object().SetName(fmt::format("{}_{}", LvIndex, _chessContainer->Object().Name()));
    _PutOnCell();
    _TurnNumberUpright();

    if (isLvUpChess) {
        if (!isRecord) _CelebrateMerge();
        PlayAni(ConstData::ChessComboAppear);
        // LvUp leaves the root's board entry in place, so a merge result refreshes that entry
        // where other pieces add one. Id must be set by now.
        ChessBoardMgr::instance().RefreshChessInfo(Id, *this);
    } else {
        if (!isRecord) Thud(Object().Position());
        _currentComboLv = 1;
        ChessBoardMgr::instance().AddChessInfo(Id, *this);
    }
}

void Chess::_PutOnCell() {
    Object().SetPosition(_chessContainer->Object().Position() + kRestOffset);
    Object().SetEuler(kRestEuler);
}

void Chess::_CelebrateMerge() {
    HexGfxMgr::instance().PlayTinted(ComboEffectPath(_currentComboLv), Object().Position(), LvIndex);
    AudioMgr::instance().PlayComboSound(_currentComboLv);
    Buzz();
}

void Chess::EndStay() {
    m_isStanding = isTargeted = isHammered = false;
    // From here, every StandingChess taken during this stay tests false.
    m_stay.EndAll();
}

void Chess::CheckCombine() {
    CheckEndChildCount = 0;
    std::vector<Ref<Chess>> children;
    for (Chess* near : ChessBoardMgr::instance().GetNearChess(Id)) {
        if (near->LvIndex == LvIndex && !near->CurrentCombineInfo.IsChecked) children.push_back(near);
    }
    CurrentCombineInfo.NextChess = children;
    NextChessCount = static_cast<int>(children.size());
    _DecideCanCombine();
    if (children.empty()) return ChildCheckEnd();

    // All children are claimed before any of them searches, so a child cannot take a neighbouring
    // sibling as its own child.
    for (const Ref<Chess>& child : children) {
        child->CurrentCombineInfo.IsChecked = true;
        child->CurrentCombineInfo.LastChess = this;
        child->CurrentCombineInfo.TargetCombinePos = CurrentCombineInfo.TargetCombinePos;
    }
    // The local list is needed: when the last child reports back, ChildCheckEnd may release this
    // record and empty NextChess while the loop still runs.
    for (const Ref<Chess>& child : children) child->CheckCombine();
}

// Three pieces merge; two are enough when the root is itself the result of a merge.
void Chess::_DecideCanCombine() {
    // A hand-placed root with two children qualifies at once. With one child it does not yet, but
    // if that child finds a child of its own, it marks itself and the root, and the third piece
    // then takes the mark from its parent. A merge result needs one child and raises its combo
    // level.
    ChessCombineInfo& info = CurrentCombineInfo;
    if (!info.LastChess) {
        info.CanCombine = NextChessCount >= (_isLvUpChess ? 1 : 2);
        if (info.CanCombine && _isLvUpChess) ++_currentComboLv;
    } else if (ChessCombineInfo& parent = info.LastChess->CurrentCombineInfo; parent.CanCombine || NextChessCount > 0) {
        info.CanCombine = parent.CanCombine = true;
    }
}

void Chess::ChildCheckEnd() {
    // A leaf calls this itself with NextChessCount 0, so 1 < 0 fails and it goes on. A piece with
    // two children returns at 1 and goes on at 2, after both subtrees are finished.
    if (++CheckEndChildCount < NextChessCount) return;
    _isLvUpChess = false;
    ChessCombineInfo& info = CurrentCombineInfo;
    if (info.LastChess) {
        info.LastChess->ChildCheckEnd();
        if (info.CanCombine) MoveChess(info.TargetCombinePos);
    } else if (info.CanCombine) {
        LvUp();
    } else {
        CombineMgr::instance().AddRecheckChess(*this);
        CombineMgr::instance().CheckCombine();
    }
    // Without a merge the record is cleared, so a later search can claim the piece again; a
    // merging piece keeps it until ReleaseChess.
    if (!info.CanCombine) info.Release();
}

void Chess::MoveChess(Vec3 targetPos) {
    CLog::Log("move chess:{}", Object().Name());
    ChessBoardMgr::instance().RemoveChessInfo(Id);
    Halt();
    PlayAni(ConstData::ChessComboRise);

    // A random wait of up to 0.3 s, then 0.4 s while the streak travels; only then does _Fly start
    // using the values set below. Both timers hang on m_motion, so Halt stops the chain at either
    // stage.
    HexTimer::New(m_motion, Random::Float(0, kLongestAimDelay), [this, targetPos] {
        if (SceneObject* streak = HexGfxMgr::instance().PlayTinted(ConstData::ComboRenderEft, Object().Position(),
                                                                   LvIndex, kAimEffectSeconds)) {
            Tweens::Move(*streak, targetPos, kAimSeconds);
        }
        HexTimer::New(m_motion, kAimSeconds, [this] { _currentState = ChessState::ComboRotate; });
    });

    const Vec3 position = Object().Position();
    dirMove = Normalized(targetPos - position);
    dirRotate = GetVerticalDir(dirMove);
    dis = glm::distance(targetPos, position);
    speed = kFlightsPerSecond * dis;
    m_initY = position.z;
    xMove = 0;
    m_rotateSpeed = static_cast<float>(Random::Int(15, 25));
}

void Chess::LvUp() {
    if (!_chessContainer) CLog::LogError("when lvup._chessContainer is null！！！！！！！！！！！！！！！！！！！");
    EndStay();
    // Tied to the piece and not to m_motion, so a Halt during the wait does not cancel it.
    HexTimer::New(*this, kLevelUpDelay, [this] {
        if (!_chessContainer) {
            CLog::LogError("_chessContainer is null__{}__ID:{}", Object().Name(), Id);
            _chessContainer = ChessBoardMgr::instance().GetChessContainer(Id);
        }
        // The cell is handed on before ReleaseChess forgets it. Unlike Clean, this path does not
        // open it, as the new piece takes it over.
        ChessSpawner::instance().SpawnNewChess(LvIndex + 1, *_chessContainer, _currentComboLv);
        ReleaseChess();
    });
}

void Chess::OnFrame() {
    if (_currentState == ChessState::ComboRotate) _Fly(Time::Delta());
    if (_currentState == ChessState::WinDrop) _Tumble(Time::Delta());
}

void Chess::_Fly(float seconds) {
    m_rotateSpeed += kFlightSpinGain * seconds;
    xMove += speed * seconds;
    _Spin();
    const float height = Utils::GetParabolaY(dis, kFlightHeight, xMove);
    // A height below zero means that the piece has passed the end of its arc; Clean then opens its
    // old cell and pools it.
    if (height < 0) return Clean();
    Object().SetPosition({Vec2(Object().Position() + dirMove * speed * seconds), m_initY - height});
    Object().SetLocalScale(Object().LocalScale() - kShrinkPerFrame);
}

void Chess::_Tumble(float seconds) {
    if (_touchFloor) {
        Object().SetEuler(kRestEuler);
        _currentState = ChessState::None;
    } else {
        // The spin gains 30 a second up to a cap of 30, so from a start of 0 it takes one second
        // to reach it.
        m_rotateSpeed = std::min(m_rotateSpeed + kTumbleSpinGain * seconds, kFastestTumble);
        _Spin();
    }
}

void Chess::_Spin() {
    Object().SetRotation(glm::normalize(AngleAxis(m_rotateSpeed, dirRotate) * Object().Rotation()));
}

void Chess::SpringChess() {
    if (_currentState == ChessState::WinDrop) return;
    const float drag = Random::Float(0.1f, 0.3f);
    _Throw(ChessState::Spring, drag, Random::Int(-1500, -1000));
}

void Chess::WinDropChess() {
    const float drag = Random::Float(0.1f, 0.7f);
    _Throw(ChessState::WinDrop, drag, Random::Int(1000, 5000));
    m_rotateSpeed = static_cast<float>(Random::Int(0, 5));
    dirMove = Normalized(kTumbleTowards - Object().Position());
    dirRotate = GetVerticalDir(dirMove);
}

// Halt comes first because it resets the state and makes the body kinematic. Gravity is switched
// on before the push, since forces do not move a kinematic body.
void Chess::_Throw(ChessState state, float drag, int force) {
    Halt();
    UseGravity(true);
    _rigidbody->drag = drag;
    _rigidbody->AddForce(kForward * static_cast<float>(force));
    _touchFloor = false;
    _currentState = state;
}

void Chess::OnContactBegin(Collider3D& other) {
    const bool hasDropped = _currentState == ChessState::WinDrop && other.Object().GetLayer() == ConstData::ChessFloor;
    // A drop counts only the floor, a spring any contact. The exchange runs just for contacts that
    // count and lets the first one through, so the settling timers start once per throw.
    if (!(hasDropped || _currentState == ChessState::Spring) || std::exchange(_touchFloor, true)) return;
    _Settle();
    if (!hasDropped) return;
    HexTimer::New(m_motion, kThudDelay, [this] {
        if (Random::Int(0, kThudOneIn) != 0) return;
        Thud(Object().Position());
        PlayAni(ConstData::ChessFallAni);
    });
}

// After 1 s strong drag slows the body; after 2 s physics ends and the piece snaps to its cell.
// That step uses _chessContainer, which must still be set.
void Chess::_Settle() {
    HexTimer::New(m_motion, kSettleStepSeconds, [this] { _rigidbody->drag = kSettleDrag; });
    HexTimer::New(m_motion, 2 * kSettleStepSeconds, [this] {
        UseGravity(false);
        _PutOnCell();
    });
}

void Chess::Clean() {
    if (!_chessContainer) _chessContainer = ChessBoardMgr::instance().GetChessContainer(Id);
    if (_chessContainer) _chessContainer->OpenContainer();
    ReleaseChess();
}

void Chess::ReleaseChess() {
    // This must precede clearing the container, or a pending _Settle timer would reach for a null
    // cell.
    Halt();
    EndStay();
    CurrentCombineInfo.Release();
    _chessContainer = nullptr;
    ChessPool::instance().AddToPool(*this);
    Object().SetLocalScale(1);
}

}  // namespace yard
