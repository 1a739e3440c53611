// Spins its object, smoothly or in steps.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace yard {

class RotateSelf : public Component {
public:
    enum class RotateMode { NoIntervalAngle = 1, IntervalAngle = 2 };
    enum class RotateDirection { X_P = 1, Y_P, Z_P, X_N, Y_N, Z_N, XY_P, XZ_P, YZ_P, XY_N, XZ_N, YZ_N };

    void SetDirection(RotateDirection direction);
    void SetIntervalAngleVector3();

    RotateMode rotateMode = RotateMode::NoIntervalAngle;
    RotateDirection rotateDirection = RotateDirection::Y_P;
    /// Degrees a second, or steps a second.
    float rotateSpeed = 60;
    int intervalAngle = 10;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Vec3 directionVector3{0};
    std::vector<Vec3> intervalAngleVector3;
    float time = 0;
};

}  // namespace yard
