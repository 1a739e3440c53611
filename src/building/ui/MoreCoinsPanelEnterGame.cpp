#include "building/ui/MoreCoinsPanelEnterGame.h"

#include "building/ui/BuildingWayBack.h"
#include "engine/ui/controls/Button.h"

namespace yard {

void MoreCoinsPanelEnterGame::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    btnClaim->onClick.Connect(*this, &MoreCoinsPanelEnterGame::OnBtnClaim);
    btnNoThanks->onClick.Connect(*this, &MoreCoinsPanelEnterGame::OnBtnNoThanks);
}

void MoreCoinsPanelEnterGame::OnBtnClaim() {
    // Closed first, so that leaving the building world closes the main window under it.
    Close();
    BuildingWayBack::ToGame();
}

}  // namespace yard
