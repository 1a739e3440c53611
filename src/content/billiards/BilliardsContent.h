// The billiards game's scene, balls, effects and screen.
#pragma once

#include "engine/render/Mesh.h"

namespace yard {

class SceneObject;

void RegisterBilliardsContent();

namespace billiards {

// The table, in world units, about the ball root on its surface.
inline constexpr float kHalfWidth = 5;
inline constexpr float kHalfLength = 7;
inline constexpr float kLauncherZ = -5.4f;
inline constexpr float kTargetZ = 7.9f;
inline constexpr float kTargetHeight = 1.3f;
/// The numbered templates; a stage spans fewer.
inline constexpr int kTemplates = 12;

// One for each file of this folder.
void BuildScene(SceneObject& root);
void RegisterBalls();
void RegisterEffects();
void BuildHud(SceneObject& root);

/// Faces -z; its normals point outward along it, as the ball shader wants.
MeshPtr BallDisc();
/// How much bigger than the stage's smallest a ball of that template is.
float ScaleOf(int templateNumber);

}  // namespace billiards
}  // namespace yard
