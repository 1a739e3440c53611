/*
 * Records finished guide steps in the building record and derives the truck's share from one of
 * them.
 */
#include "building/save/BuildingGuideManager.h"

#include "building/save/BuildingSaveDataGetter.h"

namespace yard {
namespace {

constexpr int kBeginnerShareRatio = 3;

}  // namespace

bool BuildingGuideManager::HasGuideFinished(BuildingGuideDefine guide) const {
    return BuildingRecord().finishedGuide.Contains(static_cast<int>(guide));
}

void BuildingGuideManager::FinishGuide(BuildingGuideDefine guide) {
    // A repeated call stops here and so writes no save.
    if (HasGuideFinished(guide)) return;
    BuildingRecord().finishedGuide.Add(static_cast<int>(guide));
    BuildingSaveDataGetter::instance().Save();
}

int BuildingGuideManager::BrikeShareRatio() const {
    // For 90 slots a truck brings 30 until that step is finished, and all 90 afterwards.
    return HasGuideFinished(BuildingGuideDefine::screen_speedup) ? 1 : kBeginnerShareRatio;
}

}  // namespace yard
