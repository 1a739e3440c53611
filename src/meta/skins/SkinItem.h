// One skin in the skin shop: in use, owned or for sale.
#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

class Image;
class Text;
struct SkinConfig;

enum class SkinItemState { Used = 0, Owned = 1, ToBuy = 2 };

/// Its object is also a button.
class SkinItem : public Component {
public:
    void InitUI(const SkinConfig& skinCfg);
    void UpdateUI();
    void OnClickItem();

    Wired<Image> m_imgIcon;
    Wired<Text> m_txtPrice;
    Wired<SceneObject> m_used;
    Wired<SceneObject> m_owned;
    Wired<SceneObject> m_btnBuy;
    Wired<SceneObject> m_selFrame;

private:
    void OnFirstFrame() override;

    const SkinConfig* m_skinCfgData = nullptr;
    SkinItemState m_itemState = SkinItemState::Used;
};

}  // namespace yard
