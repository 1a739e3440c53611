// The strip of coin and diamond counters that other windows carry.
#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

class Image;
class Text;

class EconomicUI : public Component {
public:
    void OnClickDiamondBtn();

    Wired<Image> goldIcon;
    Wired<Text> textGold;
    Wired<Text> textDiamond;

private:
    void OnFirstFrame() override { OnFrame(); }
    void OnFrame() override;

    int lastGold = -1;
    int lastDiamond = -1;
};

}  // namespace yard
