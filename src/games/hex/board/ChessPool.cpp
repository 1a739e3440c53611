#include "games/hex/board/ChessPool.h"

#include <algorithm>

#include "core/io/CLog.h"
#include "games/hex/board/Chess.h"

namespace yard {

Chess* ChessPool::GetChessFromPool(int ChessId) {
    auto& idle = m_dicChessPool[ChessId];
    if (idle.empty()) return nullptr;
    Chess* oldest = idle.front().Get();
    idle.pop_front();
    return oldest;
}

void ChessPool::AddToPool(Chess& chess) {
    auto& idle = m_dicChessPool[chess.LvIndex];
    // Twice in the queue, it would be dealt twice and stand in two places at once.
    if (std::ranges::find(idle, Ref<Chess>(chess)) != idle.end()) {
        return CLog::LogError("{} is pooled already", chess.Object().Name());
    }
    SceneObject& object = chess.Object();
    object.SetActive(false);
    object.SetParent(&Object());
    object.SetLocalPosition(Vec3(0));
    idle.push_back(chess);
}

}  // namespace yard
