// Flies bricks in straight lines to their receivers.
#pragma once

#include <vector>

#include "building/site/IBrikeRecver.h"

namespace yard {

class BrikeSender {
public:
    /// Sends a new object, for the receiver to keep for good.
    void DoSend(std::string_view prefabPath, Vec3 src, Vec3 dest, int idx, IBrikeRecver* recver);
    /// Without a receiver, the object goes to the pool when it arrives.
    void DoSend(SceneObject& go, Vec3 src, Vec3 dest, int idx, IBrikeRecver* recver);
    /// True when nothing is in flight any more.
    bool OnUpdate(float dt);
    bool isWorking() const { return !m_movingBrike.empty(); }
    /// Ends every flight, and hands the objects to the pool.
    void Reset();

private:
    struct BrikeMoveInfo {
        Ref<SceneObject> go;
        Vec3 dest;
        Vec3 dir;
        int recvIdx;
        IBrikeRecver* recver;
    };

    static void _Land(const BrikeMoveInfo& flight);

    std::vector<BrikeMoveInfo> m_movingBrike;
};

}  // namespace yard
