/*
 * Registers the ball game's scene and four window templates by name, each as a builder function
 * and not as a built object, and calls the skins' and special balls' own registration.
 */
#include "content/ball/BallContent.h"

#include "engine/resources/Template.h"
#include "engine/scene/Scenes.h"

namespace yard {

void RegisterBallContent() {
    Scenes::Register("2048Ball", BuildBallScene);
    RegisterBallSkins();
    RegisterSpecialBalls();
    RegisterTemplate("2048Ball/UI/Prefab/BallUI", BuildBallHud);
    RegisterTemplate("2048Ball/UI/Prefab/Ball2048PlaneGuideUI", BuildPlaneOffer);
    RegisterTemplate("2048Ball/UI/Prefab/GuideUI", BuildGuide);
    RegisterTemplate("2048Ball/UI/Prefab/MessageBoxUI", BuildMessageBox);
}

}  // namespace yard
