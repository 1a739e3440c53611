// Decorative movement. It starts over whenever its object is shown, and runs on real time, also in a paused game.
#pragma once

namespace yard {
class SceneObject;
}

namespace yard::kit {

/// Springs up to its size.
SceneObject& PopIn(SceneObject& object);
SceneObject& FadeIn(SceneObject& object);
/// Clockwise.
SceneObject& Spin(SceneObject& object, float degreesPerSecond = 20);
/// Swells and shrinks by that share of its size. Give it a button's `FaceOf`, since a press scales the button.
SceneObject& Pulse(SceneObject& object, float amount = 0.05f, float period = 1.2f);
/// Floats up and down by that many units.
SceneObject& Bob(SceneObject& object, float height = 8, float period = 2);

}  // namespace yard::kit
