// One hexagon piece: its states and motions, and its share of the merge search.
#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "engine/system/Math.h"

namespace yard {

class Animator;
class Body3D;
class BoxCollider3D;
class Chess;
class ChessContainer;
class MeshRenderer;
class SphereCollider3D;

enum class ChessState { UnPlaced = 0, Placed = 1, ComboRotate = 2, WinDrop = 3, Spring = 4, None = 5 };

/// A piece's place in the tree of one merge search.
struct ChessCombineInfo {
    /// The merge point stays.
    void Release() { *this = {.TargetCombinePos = TargetCombinePos}; }

    /// Null for the root.
    Ref<Chess> LastChess;
    bool IsChecked = false;
    std::vector<Ref<Chess>> NextChess;
    Vec3 TargetCombinePos{0};
    bool CanCombine = false;
};

/// A piece for as long as it stands where it was placed. Pieces are pooled, so whatever comes back to one later holds
/// this instead of a `Ref`: it tests false once the piece has left, even if the same object is on the board again.
class StandingChess {
public:
    StandingChess() = default;
    StandingChess(Chess* chess);

    explicit operator bool() const { return m_stay.IsAlive(); }
    Chess* operator->() const { return &*m_chess; }
    Chess& operator*() const { return *m_chess; }

private:
    Ref<Chess> m_chess;
    Lifetime m_stay;
};

class Chess : public Component, public ContactListener3D {
public:
    void Init();
    void RefreshMateria();
    void UseGravity(bool val);
    void PlayAni(std::string_view str);

    // While it waits or is dragged.
    void InitUnPlacedState();
    /// Takes the open cell that its probe touches now, or none.
    void ProbeCell();
    void LightCell(bool show);
    bool IsSuitEnable() const { return static_cast<bool>(_chessContainer); }
    void SuitSucceed();
    void SetSphereColliderEnable(bool val);
    void SetChessContainer(Ref<ChessContainer> container) { _chessContainer = container; }
    void UpComboLv(int comboLv) { _currentComboLv = comboLv; }
    int ComboLv() const { return _currentComboLv; }

    /// Puts it on its cell: as a merge's result, from the saved board, or with neither flag by the player's hand.
    void InitPlacedState(bool isLvUpChess, bool isRecord);
    /// False once it has left its cell or is bound to: no strike and no search reaches it then.
    bool IsStanding() const { return m_isStanding; }
    void EndStay();

    // The merge search. The merge driver sets the root's record first.
    void CheckCombine();
    void ChildCheckEnd();
    void LvUp();
    void MoveChess(Vec3 targetPos);
    bool IsLvUpChess() const { return _isLvUpChess; }
    void setIsLvUpChess(bool isLvUp) { _isLvUpChess = isLvUp; }

    void SpringChess();
    void WinDropChess();
    /// Ends its motion and its physics where it is.
    void Halt();
    /// Opens its cell and goes back to the pool.
    void Clean();

    void OnContactBegin(Collider3D& other) override;

    int LvIndex = 1;
    /// Its cell, while placed.
    int Id = 0;
    /// Between the two pieces of a pair, the lower is searched first.
    int ViceId = 0;
    /// It has left the board, or a plane is about to take it; it does not start a search.
    bool IsReleaseReady = false;
    /// A hammer or a plane is on its way.
    bool isTargeted = false;
    /// The hammer on its way is paid for, so the save holds the piece as gone already.
    bool isHammered = false;
    ChessCombineInfo CurrentCombineInfo;
    /// The child that the animator moves.
    Ref<SceneObject> Render;

private:
    friend class StandingChess;

    void OnFrame() override;
    void _TurnNumberUpright();
    void _PutOnCell();
    void _CelebrateMerge();
    void _DecideCanCombine();
    void _Fly(float seconds);
    void _Tumble(float seconds);
    void _Spin();
    void _Throw(ChessState state, float drag, int force);
    void _Settle();
    void ReleaseChess();

    ChessState _currentState = ChessState::None;
    int _currentComboLv = 1;
    bool _isLvUpChess = false;
    Ref<ChessContainer> _chessContainer;
    int NextChessCount = 0;
    int CheckEndChildCount = 0;

    Vec3 dirMove{0};
    Vec3 dirRotate{0};
    float speed = 0;
    float xMove = 0;
    float dis = 0;
    float m_initY = 0;
    /// Degrees a frame.
    float m_rotateSpeed = 0;
    bool _touchFloor = false;

    bool m_isStanding = false;
    Owner m_stay;
    /// Owns the delays and tweens of the current motion.
    Owner m_motion;

    Ref<Body3D> _rigidbody;
    Ref<BoxCollider3D> _boxCollider;
    Ref<SphereCollider3D> _sphereCollider;
    Ref<Animator> _ani;
    Ref<MeshRenderer> _meshRender;
};

inline StandingChess::StandingChess(Chess* chess)
    : m_chess(chess), m_stay(chess && chess->IsStanding() ? chess->m_stay.Life() : Lifetime()) {}

}  // namespace yard
