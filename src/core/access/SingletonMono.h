// Base of the components that exist once: found in the scene, or made on first use and kept across scenes.
#pragma once

#include <string>
#include <string_view>

#include "core/access/InstanceGetter.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Error.h"

namespace yard {

/// The published `T`, made first if there is none, on a new object that scene loads leave alone.
template <class T>
T& PersistentComponent(std::string_view objectName) {
    if (!InstanceGetter<T>::instance()) {
        SceneObject::Assemble(std::string(objectName), nullptr, [](SceneObject& host) {
            host.KeepAcrossScenes();
            InstanceGetter<T>::setInstance(host.Add<T>());
        });
    }
    return *InstanceGetter<T>::instance();
}

template <class T>
class SingletonMono : public Component {
public:
    /// Main thread only, like the scene it searches.
    static T& instance() {
        if (const Ref<T> known = InstanceGetter<T>::instance()) return *known;
        T* placed = FindComponent<T>();
        if (!placed) return PersistentComponent<T>(TypeName(typeid(T)) + " (Singleton)");
        InstanceGetter<T>::setInstance(placed);
        return *placed;
    }
};

}  // namespace yard
