// Drives the merge round that follows every move, and the show when a stage is won. Its object is the table: all that
// the player sees but the placed pieces.
#pragma once

#include <optional>
#include <vector>

#include "core/access/SingletonMono.h"
#include "games/hex/board/Chess.h"

namespace yard {

class Animator;
class MeshRenderer;
struct HexRoundChessRecord;
struct HexRoundRecord;

class CombineMgr : public SingletonMono<CombineMgr> {
public:
    void Init();
    /// Shows the board model of the skin in use.
    void CreateChessBoard();
    void RefreshAimLv();

    /// Enters a placed piece, or a merge's result, in this round.
    void AddChess(Chess& chess, bool isLvUp);
    /// A root whose search failed gets one more try if a later merge changes its neighbours.
    void AddRecheckChess(Chess& chess);
    /// Before a move is placed: complains of pieces that the last round left unchecked.
    void Clear() const;
    /// One step of the round.
    void CheckCombine();
    /// Carries on the round that the game was left in, if the restored board has one under way.
    bool ResumeRound();
    /// From a move's placement to the next deal.
    bool IsRoundUnderWay() const { return m_isRoundUnderWay; }
    /// What the save keeps of the round under way; none at rest.
    std::optional<HexRoundRecord> StoredRound() const;
    /// Gives up the round, and puts back what a stage win has moved or hidden.
    void Stop();

private:
    /// What lasts from a move's placement to the next deal.
    struct Round {
        std::vector<StandingChess> _placeChessList;
        StandingChess _needRecheckChess;
        /// The piece that has reached the target, until its show starts.
        Ref<Chess> winChess;
        /// Where a plane may appear.
        StandingChess planeChess;
        /// The last merge's result.
        StandingChess miniPlaneChess;
        /// The number of merges.
        int currentMaxComboLv = 0;
    };

    void _Enter(Chess& chess);
    Chess* _TakeCandidate();
    void _EndRound();
    void _RestoreRound(const HexRoundRecord& stored);
    bool _ResumeStageWin();
    bool _ResumeUnstoredRound();

    void _LeadIntoWin(Chess& winner);
    void GamWin(Chess& winner);
    void _BreakTarget(Chess& winner);
    void _DropPieces();
    void _MoveTable();
    void _ShowNextTarget();
    void _EndWin();

    int _currentAimLv = 3;
    Round m_round;
    bool m_isRoundUnderWay = false;
    bool m_isShowingWin = false;
    Ref<MeshRenderer> AimChessRender;
    Ref<Animator> _aimAni;
    Ref<Animator> _ani;
    Ref<SceneObject> ChessPlane;
    Ref<SceneObject> _boardContainer;
    Ref<SceneObject> _board;
};

}  // namespace yard
