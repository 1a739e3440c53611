// Base of a single instance that exists only between an explicit Init and Release.
#pragma once

#include <memory>

#include "engine/system/Service.h"

namespace yard {

template <class T>
class ManualSingleton {
public:
    /// False, and nothing changes, when there is an instance already.
    static bool Init() {
        if (instance()) return false;
        Service<Slot>().owned = std::make_unique<T>();
        return true;
    }

    static T* instance() { return Service<Slot>().owned.get(); }

    static bool Release() {
        Service<Slot>().owned.reset();
        return true;
    }

protected:
    ManualSingleton() = default;

private:
    struct Slot {
        std::unique_ptr<T> owned;
    };
};

}  // namespace yard
