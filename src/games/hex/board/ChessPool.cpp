#include "games/hex/board/ChessPool.h"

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
    SceneObject& object = chess.Object();
    object.SetActive(false);
    object.SetParent(&Object());
    object.SetLocalPosition(Vec3(0));
    m_dicChessPool[chess.LvIndex].push_back(chess);
}

}  // namespace yard
