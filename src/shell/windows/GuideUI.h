// The how-to-play overlay, which any press closes. The ball game and billiards share it, each with its own card.
#pragma once

#include "engine/input/Input.h"
#include "shell/windows/BaseWindow.h"

namespace yard {

class GuideUI : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    Wired<SceneObject> m_ballCard;
    Wired<SceneObject> m_billiardsCard;

private:
    void OnWake() override;
    void OnFrame() override {
        if (Input::WasPressed()) Close();
    }
};

}  // namespace yard
