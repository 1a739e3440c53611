#include "building/camera/InputScroll.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"

namespace yard {
namespace {

struct LastReading {
    int input_frame_count = -1;
};

}  // namespace

void InputScrollGesture::Update() {
    const int frame = Time::FrameCount();
    if (!isActive || std::exchange(Service<LastReading>().input_frame_count, frame) == frame) return;
    // Also without a finger: a release that came while the game was paused was never seen here.
    m_delta = Vec3(0);
    const auto touch = Input::CurrentTouch();
    if (!touch) return;
    if (touch->phase == TouchPhase::Moved) m_delta = Vec3((touch->position - lastTouchPos) / Vec2(Screen::Size()), 0);
    lastTouchPos = touch->position;
}

}  // namespace yard
