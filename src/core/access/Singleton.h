// Base of the managers that exist once for the whole run.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/system/Service.h"

namespace yard {

/// `T` derives from this and has a public parameterless constructor. Being `Tracked`, it can own handlers.
template <class T>
class Singleton : public Tracked {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// Made on first use, torn down with the application.
    static T& instance() { return Service<T>(); }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace yard
