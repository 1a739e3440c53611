/*
 * Entry point that registers the billiards scene and screen here and leaves balls and effects to
 * their own functions.
 */
#include "content/billiards/BilliardsContent.h"

#include "engine/resources/Template.h"
#include "engine/scene/Scenes.h"

namespace yard {

void RegisterBilliardsContent() {
    Scenes::Register("Billiards", billiards::BuildScene);
    RegisterTemplate("Billiards/UI/BilliardsBallUI", billiards::BuildHud);
    billiards::RegisterBalls();
    billiards::RegisterEffects();
}

}  // namespace yard
