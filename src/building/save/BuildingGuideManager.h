// Which steps of the building world's guide are finished, and which one is on screen.
#pragma once

#include "core/access/Singleton.h"

namespace yard {

enum class BuildingGuideDefine { none, screen_speedup, playerlvUp, worker_cnt_lvUp, play_start };

class BuildingGuideManager : public Singleton<BuildingGuideManager> {
public:
    bool HasGuideFinished(BuildingGuideDefine guide) const;
    /// Saves the record.
    void FinishGuide(BuildingGuideDefine guide);
    /// A truck brings the pile's slots divided by this: little at first, so that a new player soon sees work begin.
    int BrikeShareRatio() const;

    BuildingGuideDefine currentActiveGuide = BuildingGuideDefine::none;
};

}  // namespace yard
