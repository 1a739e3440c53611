// The 37 cells of the hexagon board: which piece stands where, and where a single or a pair still fits.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/access/SingletonMono.h"
#include "games/hex/board/Chess.h"
#include "games/hex/board/ChessContainer.h"

namespace yard {

class Material;
class Template;

/// The orientation of a pair. The numbers are stored in the save.
enum class LinkType { Row = 1, LeftOblique = 2, RightOblique = 3 };
inline constexpr std::array kLinkTypes{LinkType::Row, LinkType::LeftOblique, LinkType::RightOblique};

struct HexInfo {
    Ref<Chess> chess;
    Ref<ChessContainer> container;
};

/// A cell's id is 11 + 10 x row + column, from the top left; ascending ids are the board's cell order.
class ChessBoardMgr : public SingletonMono<ChessBoardMgr> {
public:
    static constexpr int kCellCount = 37;
    /// The pair of cells a < b has the code a x `kPairCodeBase` + b.
    static constexpr int kPairCodeBase = 1000;

    /// Where a cell stands on the board's plane.
    struct LayerHex {
        int id;
        float x;
        float y;
    };

    /// The pair that lets a novice out of a tight spot.
    struct ProtectChess {
        int LvId;
        LinkType dir;
        /// Whether the level is that of a piece next to the pair's first cell.
        bool isSelcetChessOne;
    };

    // At the board's edge these answer an id that is no cell.
    static int GetLeftId(int id) { return id - 1; }
    static int GetRightId(int id) { return id + 1; }
    static int GetLeftUpId(int id) { return id < 50 ? id - 11 : id - 10; }
    static int GetLeftdownId(int id) { return id < 40 ? id + 10 : id + 9; }
    static int GetRightUpId(int id) { return id < 50 ? id - 10 : id - 9; }
    static int GetRightdownId(int id) { return id < 40 ? id + 11 : id + 10; }

    /// By level, ascending; which of two equal pieces comes first follows from its partition.
    static void QuickSort(std::vector<Chess*>& list, int left, int right);

    /// Lays out the cells and restores the saved board.
    void Init();
    void SetContainerColor();
    void RefreshChessMaterias();

    void AddChessInfo(int id, Chess& chess);
    /// Replaces the cell's piece by a merge's result.
    void RefreshChessInfo(int id, Chess& chess);
    /// The cell stays closed to dragged pieces until its piece is cleaned.
    void RemoveChessInfo(int id);
    void AddNeedCheckId(int id);

    const std::map<int, HexInfo>& Cells() const { return HexInfoDic; }
    // Null also for an id that is no cell.
    Chess* GetChess(int id) const;
    ChessContainer* GetChessContainer(int id) const;
    std::vector<Chess*> GetNearChess(int id) const;
    /// The pieces of its level joined to the piece on `id`, that one included; 0 on an empty cell.
    int GroupSize(int id) const;
    /// In cell order.
    std::vector<Chess*> AllChess() const;
    /// The two lowest pieces that a plane can still take; null where there are fewer.
    std::array<Chess*, 2> GetMiniLvChess() const;

    // These follow the board only as far as the last `RefreshCombineDirInfo`.
    const std::vector<int>& EmptyCells() const { return SingleList; }
    int EmptyCellCount() const { return static_cast<int>(SingleList.size()); }
    const std::vector<int>& FreePairs(LinkType type) const { return m_pairLists[static_cast<int>(type) - 1]; }
    /// The number of free pairs in all three directions.
    int CheckEnableSpawn() const;
    std::optional<ProtectChess> GetProtectChess() const;
    /// Full, but a hammer or a plane is about to make room.
    bool IsAwaitingStrike() const;
    /// Raises `HexClear` when no cell is empty.
    bool IsFailed() const;

    void RefreshCombineDirInfo();
    void ResetCombineDirInfo();
    void CleanAllChess();
    /// The revive: removes the lowest pieces and deals again.
    void CleanSomeChess();
    void SaveHexData() const;
    /// Takes a struck piece off the board, and brings the lists and the save up to date.
    void RemoveStruckChess(const Chess& chess);
    void SpringChess() const;
    void DropChess() const;
    void ShowContainersRender(bool show) const;

    /// Stands where the first cell goes, and gives the cells their size and their material.
    Wired<SceneObject> m_templateCell;
    /// Builds one more like it.
    std::shared_ptr<Template> m_cellRecipe;

private:
    void _LayOutCells();
    void _CreateCell(const LayerHex& layout);
    void CreateChessFromRecord();
    void RefreshCombineDirInfo(int id);
    bool _IsEmptyCell(int id) const { return HexInfoDic.contains(id) && !GetChess(id); }

    std::map<int, HexInfo> HexInfoDic;
    std::vector<int> SingleList;
    /// The codes of the free pairs, in the order of `kLinkTypes`.
    std::array<std::vector<int>, kLinkTypes.size()> m_pairLists;
    std::vector<int> NeedCheckId;
    /// In cell order.
    std::vector<LayerHex> mLayerHex;
    /// The cell's radius, and how far each row stands sideways from the next; neighbours in a row are 2 D apart.
    float mHexColliderR = 0;
    float mHexColliderD = 0;
    std::shared_ptr<Material> m_cellMaterial;
};

}  // namespace yard
