// The merge games' view of the building world: the current building filled to its progress, and a mark when an
// upgrade is affordable.
#pragma once

#include "engine/scene/Component.h"

namespace yard {

class Animator;
class Image;
class Text;

class BuildingState : public Component {
public:
    void Refresh();

    Wired<Image> m_imgIcon;
    Wired<Text> m_txtProgress;
    Wired<Image> m_imgBg;
    Wired<SceneObject> m_upgradeTip;
    Wired<Animator> m_animator;

private:
    void OnFirstFrame() override;
};

}  // namespace yard
