// The way into the novice gift, with its countdown; it shows only while the offer runs.
#pragma once

#include "engine/scene/SceneObject.h"
#include "meta/SecondTicker.h"

namespace yard {

class Text;

class NoviceGiftBtnUI : public Component {
public:
    void UpdateBuyTime();
    void OnClickBtn();

    Wired<SceneObject> rootObj;
    Wired<Text> countDownTx;

private:
    void OnFrame() override;

    SecondTicker m_ticker;
};

}  // namespace yard
