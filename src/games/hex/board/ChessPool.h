// Idle hexagon pieces by level, first in, first out.
#pragma once

#include <deque>
#include <map>

#include "core/access/SingletonMono.h"

namespace yard {

class Chess;

class ChessPool : public SingletonMono<ChessPool> {
public:
    /// Still inactive; null when that level has none.
    Chess* GetChessFromPool(int ChessId);
    void AddToPool(Chess& chess);

private:
    std::map<int, std::deque<Ref<Chess>>> m_dicChessPool;
};

}  // namespace yard
