// Loose bricks in the slots of the pile layout, the last one on top: what the pile and a truck's load share.
#pragma once

#include <vector>

#include "building/entity/C3DBrike.h"
#include "building/site/IBrikeRecver.h"

namespace yard {

class BrikeStack {
public:
    int brikeLeft() const { return static_cast<int>(m_brikeList.size()); }
    /// Takes the top brick off; null when there is none.
    C3DBrike* GetOneBrike();
    void DeleteOneBrike();
    /// For a brick that was taken off earlier.
    static void RecycleBrike(C3DBrike& brike);
    void OnGoldBrike(bool golden);
    void Release();

    /// The pile layout; set before anything else.
    const BuildingData* m_bd = nullptr;

protected:
    ~BrikeStack() = default;

    void _MakeRoot();
    void _FillSlots(int count);
    void _Put(C3DBrike& brike, const BuildingElem& slot);

    Ref<SceneObject> m_root;

private:
    std::vector<C3DBrike*> m_brikeList;
};

}  // namespace yard
