// The pile beside the building, which trucks fill and workers empty.
#pragma once

#include "building/site/BrikeStack.h"

namespace yard {

class BrikePile final : public BrikeStack, public IBrikeRecver {
public:
    void Create(Vec3 pos, float dirY);
    /// Fills all slots but the share that a truck brings at this ratio.
    void Fill(int partRaito);
    /// Moves up to `count` bricks into `l`; false when the pile is empty.
    bool GetBrikes(int count, std::vector<C3DBrike*>& l);

    void Recv(SceneObject& go, int idx) override;
    Vec3 TransformPoint(Vec3 pt) const override { return m_root ? m_root->LocalToWorld(pt) : pt; }
};

}  // namespace yard
