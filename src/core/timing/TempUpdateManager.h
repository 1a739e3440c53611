// A list of per-frame handlers that refuses duplicates.
#pragma once

#include "core/events/HandlerList.h"

namespace yard {

class TempUpdateManager {
public:
    using CommonEvent = Handler<float>;

    void Add(const CommonEvent& evt) {
        if (evt && !m_updateHandler.Contains(evt)) m_updateHandler.Add(evt);
    }

    void Remove(const CommonEvent& evt) { m_updateHandler.RemoveLast(evt); }
    void OnUpdate(float deltaTime) const { m_updateHandler(deltaTime); }

private:
    HandlerList<float> m_updateHandler;
};

}  // namespace yard
