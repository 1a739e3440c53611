/*
 * Switches the bricks to gold for a limited time: the start raises a global flag and announces it
 * by event, and the end takes both back.
 */
#include "building/buffs/GoldBrikeBuff.h"

#include "building/economy/GlobalOperater.h"
#include "core/events/GlobalEventDispatcher.h"
#include "gamedata/tables/GameValueGetter.h"

namespace yard {
namespace {

void SwitchBricks(bool isGolden) {
    // Set before the event, so that a listener who reads the flag finds the new value.
    GlobalOperater::goldBrikeFlag() = isGolden;
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_GoldBrike, isGolden);
}

}  // namespace

void GoldBrikeBuff::StartBuff(std::int64_t) {
    // Overwrites the time left: a further stack restarts the clock and does not add to it.
    m_surive = GameValueGetter::GetValue(ValueId::kGoldenBrickSeconds);
    SwitchBricks(true);
}

void GoldBrikeBuff::EndBuff() {
    SwitchBricks(false);
}

void GoldBrikeBuff::OnLeaveBuildingGame() {
    // Only the flag is lowered on leaving; no event goes out, unlike in `EndBuff`.
    GlobalOperater::goldBrikeFlag() = false;
}

float GoldBrikeBuff::GetGoldMultiple() const {
    return GameValueGetter::GetValue(ValueId::kGoldenBrickFactor);
}

}  // namespace yard
