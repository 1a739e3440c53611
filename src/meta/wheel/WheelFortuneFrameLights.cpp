#include "meta/wheel/WheelFortuneFrameLights.h"

#include "core/helpers/Util.h"
#include "engine/system/Time.h"

namespace yard {

void WheelFortuneFrameLights::OnFrame() {
    time += Time::Delta();
    if (time <= intervalTime) return;
    time = 0;
    state = -state;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const bool isLit = (i % 2 == 0) == (state > 0);
        Util::Require(Object().Child(i), "Point_01").SetActive(isLit);
        Util::Require(Object().Child(i), "Point_02").SetActive(!isLit);
    }
}

}  // namespace yard
