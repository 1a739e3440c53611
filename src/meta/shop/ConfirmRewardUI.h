// Lists what the player has just received. Its parameter is an `OrderedMap<int, int>` of item id to count.
#pragma once

#include "shell/windows/BaseWindow.h"

namespace yard {

class ItemPanel;

class ConfirmRewardUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    void Init(WindowAssetName name, const Args& param) override;
    void CloseBtn() { Close(); }

    Wired<ItemPanel> itemItp;
};

}  // namespace yard
