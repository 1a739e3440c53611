/*
 * Builds the 37 cells of the board, keeps which piece stands on which cell, and derives from that
 * the lists of empty cells and of free neighbouring pairs that dealing depends on. Init lays out
 * the cells, resets the pair lists as for an empty board and then restores the saved pieces.
 * Adding or removing a piece changes the cell map at once but only queues the cell's id;
 * RefreshCombineDirInfo works the queue off and brings the lists up to date. Code that asks for
 * empty cells, free pairs or failure after a change must therefore call it first.
 */
#include "games/hex/board/ChessBoardMgr.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/helpers/Utility.h"
#include "core/io/CLog.h"
#include "core/io/StoredCheck.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Template.h"
#include "engine/system/Random.h"
#include "gamedata/SkinDataMgr.h"
#include "gamedata/tables/Configs.h"
#include "games/hex/ConstData.h"
#include "games/hex/HexGameDataMgr.h"
#include "games/hex/HexGameEventMgr.h"
#include "games/hex/HexTimer.h"
#include "games/hex/board/ChessSpawner.h"
#include "games/hex/board/CombineMgr.h"
#include "games/hex/effects/HexGfxMgr.h"
#include "games/hex/tools/PlaneCtr.h"

namespace yard {
namespace {

using Board = ChessBoardMgr;

constexpr int kRows = 7;
constexpr int kShortestRow = 4;
// Half a cell's width per unit of radius. With a radius of 1, row neighbours are 1.732 apart, and
// a cell in the next row is 0.866 sideways and 1.5 along, which is again 1.732, so all six
// neighbours are equally far.
constexpr float kHalfRootThree = 0.8660254f;
constexpr float kRowPitch = 1.5f;
constexpr int kMostLooseCellsToProtect = 3;
constexpr float kLongestReviveScatter = 0.5f;
constexpr float kReviveEffectSeconds = 3;
constexpr float kReviveSeconds = 1;

/// One of the three ways across the board.
struct Direction {
    std::string_view name;
    // The cell before has the smaller id and the cell after the larger one, so a pair is coded the
    // same way from whichever of its cells it is reached.
    int (*before)(int id);
    int (*after)(int id);
    /// The first cell of each line.
    std::array<int, kRows> starts;
};

// Must stay in the order of kLinkTypes: an index here is also the index into m_pairLists, and
// FreePairs finds its list by the type's number minus one.
constexpr std::array<Direction, kLinkTypes.size()> kDirections{{
    {"Row", Board::GetLeftId, Board::GetRightId, {11, 21, 31, 41, 51, 61, 71}},
    {"LeftOblique", Board::GetRightUpId, Board::GetLeftdownId, {11, 12, 13, 14, 25, 36, 47}},
    {"RightOblique", Board::GetLeftUpId, Board::GetRightdownId, {41, 31, 21, 11, 12, 13, 14}},
}};

// Cells 11 and 12 give 11012; dividing by the base returns 11 and the remainder is 12. This holds
// while ids stay below the base.
int PairCode(int first, int second) {
    return first * Board::kPairCodeBase + second;
}

// Adding a listed value or removing an absent one changes nothing, so the same cell can be
// refreshed repeatedly. New values go to the back, so a list is in order of arrival and not of id.
void SetListed(std::vector<int>& list, int value, bool isListed) {
    if (!isListed) {
        std::erase(list, value);
    } else if (std::ranges::find(list, value) == list.end()) {
        list.push_back(value);
    }
}

std::vector<Chess*> SortedByLevel(std::vector<Chess*> pieces) {
    Board::QuickSort(pieces, 0, static_cast<int>(pieces.size()) - 1);
    return pieces;
}

}  // namespace

// The leftmost piece is the pivot, and its slot is a hole that moves between the two scans until
// they meet. Equal pieces may change places: levels 2a, 1, 2b come out as 1, 2b, 2a. Only the left
// part recurses, while the loop goes on with the right part. An empty list arrives with right at
// -1 and is left alone.
void ChessBoardMgr::QuickSort(std::vector<Chess*>& list, int left, int right) {
    while (left < right) {
        Chess* pivot = list[left];
        int i = left;
        for (int j = right; i < j;) {
            while (i < j && list[j]->LvIndex > pivot->LvIndex) --j;
            list[i] = list[j];
            while (i < j && list[i]->LvIndex <= pivot->LvIndex) ++i;
            list[j] = list[i];
        }
        list[i] = pivot;
        QuickSort(list, left, i - 1);
        left = i + 1;
    }
}

void ChessBoardMgr::Init() {
    m_cellMaterial = m_templateCell->Get<MeshRenderer>()->OwnMaterial();
    SetContainerColor();
    _LayOutCells();
    for (const LayerHex& layout : mLayerHex) _CreateCell(layout);
    m_templateCell->SetActive(false);
    // This treats the whole board as empty, so it has to come before the saved pieces are placed;
    // their cells are then taken out of the lists.
    ResetCombineDirInfo();
    CreateChessFromRecord();
}

void ChessBoardMgr::_LayOutCells() {
    HexGameDataMgr& data = HexGameDataMgr::instance();
    data.HexColliderR = mHexColliderR = m_templateCell->Get<BoxCollider3D>()->BoundsSize().x / 2;
    data.HexColliderD = mHexColliderD = mHexColliderR * kHalfRootThree;
    const Vec3 first = m_templateCell->LocalPosition();
    mLayerHex.clear();
    for (int row = 0; row < kRows; ++row) {
        // Rows widen by one cell up to the middle and narrow again: 4, 5, 6, 7, 6, 5, 4.
        const int extraCells = std::min(row, kRows - 1 - row);
        for (int column = 0; column < kShortestRow + extraCells; ++column) {
            mLayerHex.push_back({11 + 10 * row + column,
                                 first.x + mHexColliderD * static_cast<float>(2 * column - extraCells),
                                 first.z + kRowPitch * mHexColliderR * static_cast<float>(row)});
        }
    }
}

void ChessBoardMgr::_CreateCell(const LayerHex& layout) {
    const int id = layout.id;
    SceneObject& cell = m_cellRecipe->Instantiate(m_templateCell->Parent());
    cell.SetName(std::to_string(id));
    cell.SetLocalPosition({layout.x, 0, layout.y});
    cell.SetLocalRotation(m_templateCell->LocalRotation());
    cell.Get<MeshRenderer>()->SetMaterial(m_cellMaterial);
    cell.Get<BoxCollider3D>()->SetEnabled(false);
    auto& container = cell.Add<ChessContainer>();
    container.Init();
    container.Id = id;
    // The map entry is created here; later changes go through at(), which throws for an id that
    // never became a cell.
    HexInfoDic[id].container = container;
    SingleList.push_back(id);
}

// A stored piece is skipped when its id is no cell, when the cell is already taken or when its
// level has no configuration; the others are still restored. The highest level reached is raised
// if a restored piece exceeds it, and never lowered.
void ChessBoardMgr::CreateChessFromRecord() {
    HexGameDataMgr& data = HexGameDataMgr::instance();
    int highest = data.CurrentMaxComLv();
    StoredCheck check = HexGameDataMgr::MakeBoardCheck();
    for (const auto [id, level] : data.Record().HexInfoRecords) {
        if (!_IsEmptyCell(id) || !HexballConfigManager::instance().GetConfig(level)) {
            check.Reject(fmt::format("skipped the stored piece of level {} on cell {}", level, id));
            continue;
        }
        Chess& chess = ChessSpawner::instance().GetChess(level);
        chess.SetChessContainer(GetChessContainer(id));
        chess.InitPlacedState(false, true);
        highest = std::max(highest, level);
    }
    data.setCurrentMaxComLv(highest);
    RefreshCombineDirInfo();
}

void ChessBoardMgr::SetContainerColor() {
    const SkinConfig& skin = SkinConfigManager::instance().Require(SkinDataMgr::instance().hex2048SkinId());
    m_cellMaterial->SetColor(ChessContainer::colorName, Utility::ParseHtmlColor(skin.extrasInfo));
}

void ChessBoardMgr::RefreshChessMaterias() {
    SetContainerColor();
    for (Chess* chess : AllChess()) chess->RefreshMateria();
}

// An occupied cell keeps its piece and the newcomer is only logged. The cell is queued in both
// cases.
void ChessBoardMgr::AddChessInfo(int id, Chess& chess) {
    if (GetChess(id)) {
        CLog::LogError("{}is not null:AddChessInfo", id);
    } else {
        HexInfoDic.at(id).chess = chess;
    }
    AddNeedCheckId(id);
}

// A full cell stays full, so the lists remain right and the id is not queued. The new piece is set
// even if the cell turns out to be empty, which is logged.
void ChessBoardMgr::RefreshChessInfo(int id, Chess& chess) {
    if (!GetChess(id)) CLog::LogError("{}is  null:RefreshChessInfo", id);
    HexInfoDic.at(id).chess = chess;
}

void ChessBoardMgr::RemoveChessInfo(int id) {
    PlaneCtr::instance().CheckPlaneState(id);
    // The cell is emptied before the piece is told to leave, and the local reference keeps hold of
    // the piece. IsReleaseReady marks it for ChessSpawner::RecallLeavingChess, should it still be
    // on show later.
    if (const Ref<Chess> chess = std::exchange(HexInfoDic.at(id).chess, nullptr)) {
        chess->IsReleaseReady = true;
        chess->EndStay();
    } else {
        CLog::LogError("{}is  null:RemoveChessInfo", id);
    }
    AddNeedCheckId(id);
}

void ChessBoardMgr::AddNeedCheckId(int id) {
    SetListed(NeedCheckId, id, true);
}

Chess* ChessBoardMgr::GetChess(int id) const {
    const auto found = HexInfoDic.find(id);
    return found == HexInfoDic.end() ? nullptr : found->second.chess.Get();
}

ChessContainer* ChessBoardMgr::GetChessContainer(int id) const {
    const auto found = HexInfoDic.find(id);
    return found == HexInfoDic.end() ? nullptr : found->second.container.Get();
}

// The neighbours come in the fixed order of the steps below. Ids beyond the edge and empty cells
// both give null and are left out, so the result may be empty.
std::vector<Chess*> ChessBoardMgr::GetNearChess(int id) const {
    std::vector<Chess*> near;
    for (const auto step : {GetLeftId, GetRightId, GetLeftUpId, GetLeftdownId, GetRightUpId, GetRightdownId}) {
        if (Chess* chess = GetChess(step(id))) near.push_back(chess);
    }
    return near;
}

// Spreads from the cell to neighbours of the same level. The set both counts the pieces and stops
// a cell from being visited twice: three level 2 pieces on 11, 12 and 13 give 3 from any of them.
int ChessBoardMgr::GroupSize(int id) const {
    const Chess* first = GetChess(id);
    if (!first) return 0;
    std::set<int> group{id};
    for (std::vector<int> toVisit{id}; !toVisit.empty();) {
        const int cell = toVisit.back();
        toVisit.pop_back();
        for (const Chess* near : GetNearChess(cell)) {
            if (near->LvIndex == first->LvIndex && group.insert(near->Id).second) toVisit.push_back(near->Id);
        }
    }
    return static_cast<int>(group.size());
}

std::vector<Chess*> ChessBoardMgr::AllChess() const {
    std::vector<Chess*> pieces;
    for (const auto& [id, info] : HexInfoDic) {
        if (info.chess) pieces.push_back(info.chess.Get());
    }
    return pieces;
}

std::array<Chess*, 2> ChessBoardMgr::GetMiniLvChess() const {
    std::vector<Chess*> pieces = SortedByLevel(AllChess());
    std::erase_if(pieces, [](const Chess* chess) { return !chess->IsStanding() || chess->isTargeted; });
    // Pads a short list with null, so that both reads below are valid even when no piece is left.
    pieces.resize(2);
    return {pieces[0], pieces[1]};
}

int ChessBoardMgr::CheckEnableSpawn() const {
    int total = 0;
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
        if (m_pairLists[i].empty()) CLog::Log("not enable{}", kDirections[i].name);
        total += static_cast<int>(m_pairLists[i].size());
    }
    return total;
}

// Offers a level only when the free pairs lie close together. A cell found in exactly one free
// pair counts as loose: row pairs 11-12 and 12-13 make 11 and 13 loose, which is 2 and allowed,
// while two separate pairs make 4 and are refused. The last direction that has a free pair is
// used, with the pair that has been listed there longest.
std::optional<ChessBoardMgr::ProtectChess> ChessBoardMgr::GetProtectChess() const {
    std::optional<LinkType> lastDirection;
    std::map<int, int> pairsOfCell;
    for (const LinkType type : kLinkTypes) {
        for (const int code : FreePairs(type)) {
            ++pairsOfCell[code / kPairCodeBase];
            ++pairsOfCell[code % kPairCodeBase];
            lastDirection = type;
        }
    }
    const auto looseCells = std::ranges::count_if(pairsOfCell, [](const auto& cell) { return cell.second == 1; });
    if (!lastDirection || looseCells > kMostLooseCellsToProtect) return std::nullopt;

    const int code = FreePairs(*lastDirection).front();
    CLog::Log("trigger protect");
    CLog::Log("{}__{}", code / kPairCodeBase, code % kPairCodeBase);
    const std::vector<Chess*> nearFirst = SortedByLevel(GetNearChess(code / kPairCodeBase));
    const std::vector<Chess*> nearSecond = SortedByLevel(GetNearChess(code % kPairCodeBase));
    if (nearFirst.empty() && nearSecond.empty()) return std::nullopt;
    // The lower of the two lowest neighbours wins, and a tie goes to the first cell. A side
    // without neighbours loses to the other, so the chosen list is never empty here.
    const bool isFirst = nearSecond.empty() || (!nearFirst.empty() && nearFirst[0]->LvIndex <= nearSecond[0]->LvIndex);
    return ProtectChess{(isFirst ? nearFirst : nearSecond)[0]->LvIndex, *lastDirection, isFirst};
}

bool ChessBoardMgr::IsAwaitingStrike() const {
    return SingleList.empty() && std::ranges::any_of(AllChess(), &Chess::isTargeted);
}

// Every call on a full board raises the event again, so this is more than a query. The spawner
// asks IsAwaitingStrike first, because a full board is not lost while a strike is pending.
bool ChessBoardMgr::IsFailed() const {
    if (!SingleList.empty()) return false;
    CLog::Log("Failed");
    HexGameEventMgr::instance().FireEvent(HexGameEventType::HexClear);
    return true;
}

void ChessBoardMgr::RefreshCombineDirInfo() {
    // The queue is emptied before the walk. The order of its ids does not matter, since each step
    // reads the cell map and not the lists.
    for (const int id : std::exchange(NeedCheckId, {})) RefreshCombineDirInfo(id);
}

// Only pairs that contain this cell can have changed, at most two in each direction. For 12 in its
// row these are 11012 and 12013. A pair reaching over the edge is never listed, because an id that
// is no cell does not count as empty.
void ChessBoardMgr::RefreshCombineDirInfo(int id) {
    const bool isEmpty = _IsEmptyCell(id);
    SetListed(SingleList, id, isEmpty);
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
        const int before = kDirections[i].before(id);
        const int after = kDirections[i].after(id);
        SetListed(m_pairLists[i], PairCode(before, id), isEmpty && _IsEmptyCell(before));
        SetListed(m_pairLists[i], PairCode(id, after), isEmpty && _IsEmptyCell(after));
    }
}

// Lists every neighbouring pair as free without looking at the pieces. A line of n cells gives n -
// 1 pairs, so 37 cells in 7 lines give 30 for each direction and 90 in all.
void ChessBoardMgr::ResetCombineDirInfo() {
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
        const auto after = kDirections[i].after;
        m_pairLists[i].clear();
        for (int id : kDirections[i].starts) {
            for (; HexInfoDic.contains(after(id)); id = after(id)) m_pairLists[i].push_back(PairCode(id, after(id)));
        }
    }
}

void ChessBoardMgr::CleanAllChess() {
    for (Chess* chess : AllChess()) {
        RemoveChessInfo(chess->Id);
        chess->Clean();
    }
    SingleList.clear();
    for (const auto& [id, info] : HexInfoDic) SingleList.push_back(id);
    // The removals above queued their cells, but the lists are rebuilt whole here, so the queue
    // has nothing left to tell.
    NeedCheckId.clear();
    ResetCombineDirInfo();
    SaveHexData();
}

void ChessBoardMgr::CleanSomeChess() {
    std::vector<Chess*> pieces = SortedByLevel(AllChess());
    if (pieces.empty()) return;
    // The clamp matters: growing the list would add null pieces, which the loop below
    // dereferences.
    pieces.resize(std::clamp(HexGameDataMgr::instance().CleanChessNum, 0, static_cast<int>(pieces.size())));
    for (const Ref<Chess> chess : pieces) {
        // The cells are vacated at once, while the pieces stay visible until their own delayed
        // effect has played. The last of them may be cleaned up to half a second after the new
        // move is dealt.
        RemoveChessInfo(chess->Id);
        HexTimer::New(Random::Float(0, kLongestReviveScatter), [chess] {
            HexGfxMgr::instance().PlayTinted(ConstData::ReviveEft, chess->Object().Position(), chess->LvIndex,
                                             kReviveEffectSeconds);
            HexTimer::New(kReviveSeconds, [chess] { chess->Clean(); });
        });
    }
    HexTimer::New(*this, kReviveSeconds, [this] {
        SaveHexData();
        // Has to run before the deal: with the old lists the board would still look full, and the
        // deal would end in IsFailed.
        RefreshCombineDirInfo();
        ChessSpawner::instance().SpawnNewUnplacedChessList(false);
    });
}

void ChessBoardMgr::SaveHexData() const {
    HexGameDataMgr::instance().RefreshHexRecord(HexInfoDic, CombineMgr::instance().StoredRound());
}

void ChessBoardMgr::RemoveStruckChess(const Chess& chess) {
    RemoveChessInfo(chess.Id);
    RefreshCombineDirInfo();
    SaveHexData();
}

void ChessBoardMgr::SpringChess() const {
    for (Chess* chess : AllChess()) chess->SpringChess();
}

void ChessBoardMgr::DropChess() const {
    for (Chess* chess : AllChess()) chess->WinDropChess();
}

void ChessBoardMgr::ShowContainersRender(bool show) const {
    for (const auto& [id, info] : HexInfoDic) info.container->ShowContainerRender(show);
}

}  // namespace yard
