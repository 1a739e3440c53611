// A component that outlasts scenes, to host the routines of code that has no scene object.
#pragma once

#include "core/access/SingletonMono.h"

namespace yard {

class CoroutineAgent : public Component {
public:
    static CoroutineAgent& Instance() { return PersistentComponent<CoroutineAgent>("CoroutineAgent"); }

    static void Destroy() {
        if (const auto agent = InstanceGetter<CoroutineAgent>::instance()) agent->Object().Destroy();
        InstanceGetter<CoroutineAgent>::setInstance(nullptr);
    }
};

}  // namespace yard
