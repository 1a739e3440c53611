// Tells the player, in a window, that the save is not being written. The engine only reports the trouble.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace yard {

class SaveNoticeUI;

/// Once while the game tries again, and once more should it give up for the rest of the run, since what the first
/// notice promised no longer holds.
class SaveNotice : public Component {
private:
    enum class Told { Nothing, WhileTrying, GivingUp };

    void OnFrame() override;

    Ref<SaveNoticeUI> m_window;
    Told m_told = Told::Nothing;
};

}  // namespace yard
