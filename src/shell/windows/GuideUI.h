// The how-to-play overlay, which any press closes while nothing stands over it. The ball game and billiards share it,
// each with its own card.
#pragma once

#include "engine/input/Input.h"
#include "shell/windows/BaseWindow.h"

namespace yard {

class GuideUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    Wired<SceneObject> m_ballCard;
    Wired<SceneObject> m_billiardsCard;

    /// A press on a window opened over the guide, such as a warning, is that window's.
    void OnPause() override { m_isCovered = true; }
    void OnResume() override { m_isCovered = false; }

private:
    void OnWake() override;
    void OnFrame() override {
        if (!m_isCovered && Input::WasPressed()) Close();
    }

    bool m_isCovered = false;
};

}  // namespace yard
