// Gives the renderers on and under its object a place in the drawing order.
#pragma once

#include "engine/scene/SceneObject.h"
#include "shell/widgets/UiUtil.h"

namespace yard {

class RendeQueueUpdate : public Component {
public:
    void SetRendeQueue(int order, int queue, bool withDescendants) {
        UiUtil::SetRendeQueue(Object(), order, queue, withDescendants);
    }

    int orderLayer = 0;
    int renderQueue = 3100;
    bool recursive = true;

private:
    void OnFirstFrame() override { SetRendeQueue(orderLayer, renderQueue, recursive); }
};

}  // namespace yard
