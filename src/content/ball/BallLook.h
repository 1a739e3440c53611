// How a ball is drawn: a flat disc that its shader rounds, with a rolling pattern and an upright number.
#pragma once

#include "content/kit/Nodes.h"
#include "engine/render/MeshRenderer.h"

namespace yard {

/// `pattern` names a picture of assets/art/2048Ball/Art. Ball 0 has no number.
MaterialPtr BallMaterial(std::string_view pattern, Color hue, int ballId);
/// The colour of a ball's row in the ball table.
Color BallHue(int ballId);

MeshRenderer& AddBallDisc(SceneObject& parent, std::string_view pattern, float radius, MaterialPtr material);
/// Makes `root` a ball of the game, without its `Ball` component; answers the object that is animated.
SceneObject& BuildBallBody(SceneObject& root, std::string_view pattern, float radius, MaterialPtr material);
/// A ball of the first skin, for a window.
SceneObject& BallPicture(SceneObject& parent, int ballId, kit::Place place, float diameter);

}  // namespace yard
