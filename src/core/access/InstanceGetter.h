// A slot for a service that exists only for a while; its owner fills and clears it.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/system/Service.h"

namespace yard {

/// `T` is `Tracked`, so a service that went without clearing its slot reads as absent.
template <class T>
class InstanceGetter {
public:
    static Ref<T> instance() { return Service<Slot>().target; }
    static void setInstance(Ref<T> service) { Service<Slot>().target = service; }

private:
    struct Slot {
        Ref<T> target;
    };
};

}  // namespace yard
