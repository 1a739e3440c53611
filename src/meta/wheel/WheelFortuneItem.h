// One sector of the wheel. Its object has the children "Icon", "Num" and "Select".
#pragma once

#include <cstdint>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace yard {

class Image;
class Text;
struct WheelfortuneConfig;

/// Shows a sprite of the wheel's atlas at its own size, and gives it back to the atlas when done.
class PrizeIcon {
public:
    void Show(Image& image, const std::string& spriteName);
    void Recycle();

private:
    SpritePtr spriteItemIcon;
};

class WheelFortuneItem : public Component {
public:
    void SetInfo(const WheelfortuneConfig* cfg);
    void SetSelectState(bool isSelected);
    void Recycle() { m_icon.Recycle(); }
    /// The unit of the coin prizes.
    static std::int64_t GetLvGoldNum();

    int placeId = 1;

private:
    void OnWake() override;
    void OnDestroy() override { Recycle(); }

    Ref<Image> imageItemIcon;
    Ref<Text> textItemNum;
    /// The mark of the won sector.
    Ref<SceneObject> gSelect;

    PrizeIcon m_icon;
};

}  // namespace yard
