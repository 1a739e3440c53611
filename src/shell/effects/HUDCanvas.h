// Floats the coin gains of a building scene above the places where they were earned.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace yard {

class HUDItem;

class HUDCanvas : public Component {
public:
    /// The one that woke last; empty outside the building world.
    static Ref<HUDCanvas> instance();

    /// `from` and `to` are points of the scene.
    void AddHUDItem(std::string_view templatePath, std::string_view text, Vec3 from, Vec3 to);
    void Release();

private:
    void OnWake() override;
    void OnFrame() override;

    std::vector<Ref<HUDItem>> m_hudList;
};

}  // namespace yard
