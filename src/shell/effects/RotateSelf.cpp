/*
 * Turns the object about the axis that SetDirection picks, either by a small rotation each frame
 * or by walking a table of ready angles. The table is built from the axis, so after a change of
 * direction or intervalAngle it must be built again.
 */
#include "shell/effects/RotateSelf.h"

#include "engine/system/Time.h"

namespace yard {

void RotateSelf::OnFirstFrame() {
    SetDirection(rotateDirection);
    if (rotateMode == RotateMode::IntervalAngle) SetIntervalAngleVector3();
}

void RotateSelf::SetDirection(RotateDirection direction) {
    static constexpr Vec3 kAxes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0},  {0, -1, 0},  {0, 0, -1},
                                     {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {-1, -1, 0}, {-1, 0, -1}, {0, -1, -1}};
    // The directions count from 1. A value of 0 wraps to a huge index, fails the check below and
    // leaves the axis unchanged.
    const auto index = static_cast<std::size_t>(direction) - 1;
    if (index < std::size(kAxes)) directionVector3 = kAxes[index];
}

void RotateSelf::SetIntervalAngleVector3() {
    intervalAngleVector3.clear();
    // An interval of 10 gives 36 entries, 0 to 350 degrees. The test for a positive interval comes
    // first and guards the division.
    for (int i = 0; intervalAngle > 0 && i < 360 / intervalAngle; ++i) {
        intervalAngleVector3.push_back(directionVector3 * static_cast<float>(intervalAngle * i));
    }
}

void RotateSelf::OnFrame() {
    const float advance = rotateSpeed * Time::Delta();
    if (rotateMode == RotateMode::NoIntervalAngle) {
        // Multiplying on the right turns about the object's own axis; normalizing stops rounding
        // errors from piling up.
        Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * AngleAxis(advance, directionVector3)));
    } else if (const std::size_t steps = intervalAngleVector3.size()) {
        // Here `time` counts steps: at 60 a second, 36 entries go round in 0.6 seconds.
        time = glm::mod(time + advance, static_cast<float>(steps));
        Object().SetLocalEuler(intervalAngleVector3[static_cast<std::size_t>(time) % steps]);
    }
}

}  // namespace yard
