/*
 * Puts a question before a reward video when ads are off for this player. `AskUnlessAdsAreOn`
 * hands the dialog a callback that plays the video only on a yes, and both buttons end in
 * `_Answer`, which closes the dialog and passes the choice on.
 */
#include "meta/offers/AdTipUI.h"

#include <utility>

#include "core/ui/BallAtlasMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "gamedata/GameDataMgr.h"
#include "shell/windows/WindowMgr.h"

namespace yard {

void AdTipUI::AskUnlessAdsAreOn(std::string_view icon, std::function<void()> playVideo) {
    if (GameDataMgr::instance().CanPlayAd()) return playVideo();
    // If the dialog does not open, `playVideo` is dropped without a call, just as when the player
    // declines.
    if (auto* prompt = WindowMgr::instance().OpenUI<AdTipUI>(WindowAssetName::AdTipUI)) {
        prompt->SetIcon(icon, [playVideo = std::move(playVideo)](bool isConfirmed) {
            if (isConfirmed) playVideo();
        });
    }
}

void AdTipUI::SetIcon(std::string_view icon, std::function<void(bool)> callback) {
    m_imgIcon->SetSprite(BallAtlasMgr::instance().GetSprite(icon, BallAtlasMgr::WheelAtlas)).SetNativeSize();
    m_callback = std::move(callback);
}

void AdTipUI::OnFirstFrame() {
    m_btnConfirm->onClick.Connect(*this, &AdTipUI::OnBtnConfirm);
    m_btnCancel->onClick.Connect(*this, &AdTipUI::OnBtnCancel);
}

void AdTipUI::_Answer(bool isConfirmed) {
    Close();
    if (m_callback) m_callback(isConfirmed);
}

}  // namespace yard
