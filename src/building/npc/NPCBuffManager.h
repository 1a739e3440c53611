// The buffs on one character: each changes attributes per stack, and may bring an effect and a material.
#pragma once

#include <vector>

namespace yard {

class NPC;
struct NpcbuffConfig;

class NPCBuffManager {
public:
    explicit NPCBuffManager(NPC& owner) : m_owner(owner) {}

    /// A negative `duration` is the row's; one of 0 or less lasts until it is removed. A running buff gains a stack,
    /// up to the row's limit, and keeps the longer time. False without such a row.
    bool AddBuff(int buffID, float duration);
    void RemoveBuff(int buffID);
    void RemoveAllBuff();
    bool HasBuff(int buffID) const;
    /// The seconds left, or 0.
    float GetBuffDuration(int buffID) const;
    void OnUpdate(float dt);

private:
    struct Buff {
        int id() const;

        const NpcbuffConfig* bci;
        bool isTimed;
        float totalTime;
        int gfxID = 0;
        int stacks = 0;
    };

    void _SetStacks(Buff& buff, int stacks);

    NPC& m_owner;
    std::vector<Buff> buffList;
};

}  // namespace yard
