/*
 * Polls the player's coin and diamond totals every frame and rewrites a counter's text only when
 * its number has changed.
 */
#include "meta/shop/EconomicUI.h"

#include "core/helpers/Util.h"
#include "engine/ui/Text.h"
#include "gamedata/GameDataMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {
namespace {

// `shown` starts at -1, so a total of 0 is still written on the first frame.
void Follow(Text& label, int& shown, int amount) {
    if (std::exchange(shown, amount) != amount) label.SetText(Util::ConverteInt2LargeNumString(amount));
}

}  // namespace

void EconomicUI::OnFrame() {
    const GlobalGameData& data = GameDataMgr::instance().gameData();
    Follow(*textGold, lastGold, data.coin());
    Follow(*textDiamond, lastDiamond, data.diamond());
}

void EconomicUI::OnClickDiamondBtn() {
    WindowMgr::instance().OpenUI(WindowAssetName::ShopUI);
}

}  // namespace yard
