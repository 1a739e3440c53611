// The three badges that praise a chain of two, three, and four or more merges.
#pragma once

#include "core/events/Args.h"
#include "engine/scene/Component.h"

namespace yard {

class HexComboShowUI : public Component {
public:
    Wired<SceneObject> Combo1;
    Wired<SceneObject> Combo2;
    Wired<SceneObject> Combo3;

private:
    void OnFirstFrame() override;
    void _Show(const Args& param);
    void _HideAll();

    /// Owns the delay that hides the badge on show.
    Owner m_showing;
};

}  // namespace yard
