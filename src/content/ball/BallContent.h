// The ball game's scene, skins, balls, effects and windows.
#pragma once

#include "content/kit/Nodes.h"

namespace yard {

class Ball2048Item;
class BallEffectMgr;
class PlaneCtr2048;

void RegisterBallContent();

/// The game's card for the home window, 640 by 250.
Ball2048Item& BallHomeCard(SceneObject& parent, kit::Place place);

// One for each file of this folder.
void RegisterBallSkins();
void RegisterSpecialBalls();
void BuildBallScene(SceneObject& root);
BallEffectMgr& AddBallEffects(SceneObject& scene);
PlaneCtr2048& AddPlanes(SceneObject& scene);
void BuildBallHud(SceneObject& root);
void BuildPlaneOffer(SceneObject& root);
void BuildGuide(SceneObject& root);
void BuildMessageBox(SceneObject& root);

}  // namespace yard
