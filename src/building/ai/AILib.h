// Hands out behaviours by the keys of the npc table, and keeps used ones.
#pragma once

#include "building/ai/AIMode.h"
#include "core/pools/DicObjPool.h"

namespace yard {

class AILib : public Singleton<AILib> {
public:
    /// Null for an unknown key.
    std::unique_ptr<AIMode> GetAI(const std::string& name);
    void Recycle(std::unique_ptr<AIMode> controller) { m_aiModePool.recycle(std::move(controller)); }

private:
    static constexpr std::size_t kMaxPooled = 20;

    DicObjPool<std::string, AIMode> m_aiModePool{kMaxPooled};
};

}  // namespace yard
