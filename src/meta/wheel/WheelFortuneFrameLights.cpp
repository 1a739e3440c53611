/*
 * Gathers the rim's lights at waking and swaps their looks each time the interval has passed.
 */
#include "meta/wheel/WheelFortuneFrameLights.h"

#include "core/helpers/Util.h"
#include "engine/system/Time.h"

namespace yard {

void WheelFortuneFrameLights::OnWake() {
    for (SceneObject* light : Object().Children()) {
        list_items.emplace_back(light);
        list_item_point_01.emplace_back(Util::Require(*light, "Point_01"));
        list_item_point_02.emplace_back(Util::Require(*light, "Point_02"));
    }
}

void WheelFortuneFrameLights::OnFrame() {
    time += Time::Delta();
    if (time <= intervalTime) return;
    time = 0;
    state = -state;
    for (std::size_t i = 0; i < list_items.size(); ++i) {
        // Neighbours show opposite looks. The state flips before use, so the first swap has -1:
        // light 0 shows `Point_02` and light 1 `Point_01`.
        const bool isLit = (i % 2 == 0) == (state > 0);
        list_item_point_01[i]->SetActive(isLit);
        list_item_point_02[i]->SetActive(!isLit);
    }
}

}  // namespace yard
