/*
 * Gives access to the coin balance, which lives in the game data, and to two buff settings held in
 * a shared service. Coin changes made here go through setCoin, which announces them; the buff
 * settings are handed out as references and change silently.
 */
#include "building/economy/GlobalOperater.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/Saturate.h"
#include "gamedata/GameDataMgr.h"

namespace yard::GlobalOperater {
namespace {

struct BuffState {
    bool goldBrikeFlag = false;
    BuildingShortBuffType curShortBuffType = BuildingShortBuffType::superman;
};

}  // namespace

int coin() {
    return GameDataMgr::instance().gameData().coin();
}

void setCoin(int value) {
    GameDataMgr::instance().gameData().setCoin(value);
    // Sent after the value is stored, so a listener that asks for coin() gets the new balance. It
    // is sent for a lower or equal value too.
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_GoldIncrease);
}

void AddCoin(int amount) {
    setCoin(Saturate::Add(coin(), amount));
}

bool& goldBrikeFlag() {
    return Service<BuffState>().goldBrikeFlag;
}

BuildingShortBuffType& curShortBuffType() {
    return Service<BuffState>().curShortBuffType;
}

}  // namespace yard::GlobalOperater
