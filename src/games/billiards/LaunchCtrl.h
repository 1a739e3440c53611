// The launcher's aim line: from the launcher to whatever the shot would hit first, shown while a shot waits.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace yard {

class LineRenderer;

class LaunchCtrl : public Component {
public:
    Wired<LineRenderer> dirLine;

private:
    void OnPhysicsStep() override;
};

}  // namespace yard
