// Lists the skins of both merge games. The game's time stands still while it is open.
#pragma once

#include "engine/resources/Template.h"
#include "gamedata/SkinDataMgr.h"
#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;

class SkinShopUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    // Adds items without clearing the lists, so it is meant to run once; a second call would
    // double them.
    void InitUI();
    // Handles `UpdateSkinShop`, and refreshes only items already in the lists.
    void UpdateUI();
    void UpdateBallSkinList() { _UpdateList(*m_root2048Ball); }
    void UpdateHexSkinList() { _UpdateList(*m_root2048Hex); }
    void OnBtnSet();
    void OnBtnClose() { Close(); }

    Wired<SceneObject> m_root2048Ball;
    Wired<SceneObject> m_root2048Hex;
    // Each copy must carry a `SkinItem`, since its `InitUI` is called straight away.
    TemplatePtr m_skimItem;
    Wired<Button> m_btnSet;
    Wired<Button> m_btnClose;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void _FillList(SceneObject& list, const SkinDataMgr::Skins& skins) const;
    static void _UpdateList(const SceneObject& list);

    // The skins in use at waking, kept for the comparison in `OnDestroy`.
    int m_usedBallSkin = 0;
    int m_usedHexSkin = 0;
};

}  // namespace yard
