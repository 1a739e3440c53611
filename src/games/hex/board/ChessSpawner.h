// Deals the next move, a single piece or a pair, and lets the player swap it, drag it and drop it on the board.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/access/SingletonMono.h"
#include "games/hex/ITouch.h"
#include "games/hex/board/ChessBoardMgr.h"

namespace yard {

class Material;
class Template;

class ChessSpawner : public SingletonMono<ChessSpawner>, public ITouch {
public:
    using LinkType = yard::LinkType;

    static constexpr char MateriaPath[] = "2048Hex/Chesses/Materia/Skin_0/";
    static constexpr char kChessPath[] = "2048Hex/Chesses/Prefab/ChessPrefab";
    /// A dragged move hangs this far from the pointer, where a finger does not hide it.
    static constexpr Vec3 kCarryOffset{0, 2, 0};

    void Init();
    void Destory();
    /// Works out the range of the levels that are dealt.
    void RefreshDifficult();
    /// Deals, or with `isRecord` brings back the stored move. A full board gets no move.
    void SpawnNewUnplacedChessList(bool isRecord);
    /// The refresh tool.
    void RefreshUnplacedChess();
    /// Makes the piece that a merge produces.
    void SpawnNewChess(int lvIndex, ChessContainer& chessContainer, int comboLv);
    /// Pools the pieces that have left the board but are still on show.
    void RecallLeavingChess();

    /// None, one or two.
    const std::vector<Ref<Chess>>& WaitingChess() const { return m_waiting; }
    bool CanUseProp() const { return !m_waiting.empty() && !IsMovingChess; }
    bool IsSwapping() const { return isRotate; }
    /// Whether every waiting piece is over an open cell.
    bool IsAllSuit() const;
    /// Null for a level that has none.
    std::shared_ptr<Material> GetMateria(int lvId);
    /// A piece of level `id`, pooled or new, with its `Init` done.
    Chess& GetChess(int id);

    void TouchBegin(Vec2 pos, SceneObject& touchObj) override;
    void Touching(Vec2 pos) override;
    void TouchEnd(Vec2 pos) override;
    /// Puts the move back, and swaps it if it is a pair.
    void Tap();

private:
    void OnFrame() override;

    bool CreateProtectChess();
    bool _RestoreChess();
    void CreateRandomChess();
    void CreateRecordChess(int one, int two, LinkType dir, std::optional<bool> side = std::nullopt);
    void SpawnNewUnplacedChess(int level);
    void InitDir(LinkType type);
    void _ShowPairGuide();
    void _ShowOutline(Chess& chess);
    void _ForgetMove();
    void _ReturnCarrier();

    Vec3 _PointerInWorld(Vec2 pos) const;
    void _Tilt(float sideways);
    void _RefreshCells();
    void _Place();
    void _FinishSwap();

    std::map<int, std::shared_ptr<Material>> m_dicChessPrefab;
    std::shared_ptr<Template> _chessRes;
    std::vector<Ref<Chess>> m_madeChess;
    Ref<SceneObject> ChessNode;
    Ref<SceneObject> OutLineChess;

    int chessOneMini = 1;
    int chessTwoMini = 1;
    /// One more than the highest level dealt.
    int chessMax = 2;
    bool canCreateDouble = false;

    std::vector<Ref<Chess>> m_waiting;
    /// Where the two pieces of a pair rest in the carrier, as x and z.
    std::array<Vec2, 2> m_homes{};
    /// Only for a protection pair.
    std::optional<bool> isProtectSelectOne;
    bool isRotate = false;
    float RotateTime = 0;

    bool IsMovingChess = false;
    bool IsEnableTap = false;
    float TapTime = 0;
    Vec3 startPos{0};
    Vec3 currentEuler{0};
};

}  // namespace yard
