/*
 * Keeps a generation number for each slot, and a `Lifetime` is a slot with the generation it was
 * given. Ending a life raises the slot's number, so that old handles stop matching, and frees the
 * slot for another object.
 */
#include "engine/scene/Ref.h"

#include <fmt/format.h>

#include <vector>

#include "engine/system/Error.h"

namespace yard {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

// Never destroyed, because handles in other statics may be tested at exit.
union SlotTable {
    Slots slots;
    constexpr SlotTable() : slots() {}
    ~SlotTable() {}
};
constinit SlotTable s_table;

}  // namespace

bool Lifetime::IsAlive() const {
    // Generation 0 means no life and is tested first, because the table may still be empty.
    return m_generation != 0 && s_table.slots.generations[m_slot] == m_generation;
}

Tracked::Tracked() {
    _RenewLife();
}

void Tracked::_EndLife() {
    if (!m_life.IsAlive()) return;
    std::uint32_t& generation = s_table.slots.generations[m_life.m_slot];
    // A slot that has run through every generation is retired.
    if (++generation != 0) s_table.slots.free.push_back(m_life.m_slot);
}

void Tracked::_RenewLife() {
    // Does nothing for a new object, whose default life is not alive.
    _EndLife();
    Slots& slots = s_table.slots;
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    // The first object gets slot 0 with generation 1; if it dies, the next gets slot 0 with
    // generation 2.
    m_life = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

void detail::ThrowDeadRef(bool wasEverSet, const std::type_info& pointerType) {
    throw Error(fmt::format("use of {} {}", wasEverSet ? "a destroyed" : "an empty", TypeName(pointerType)));
}

}  // namespace yard
