// Base of the interface's components: it brings a rectangle to its object.
#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UIRect.h"

namespace yard {

/// What an interface object inherits from those above it.
struct UIState {
    Color tint{kWhite};
    /// In screen points.
    std::optional<Rect> clip;
    bool takesHits = true;
};

class Widget : public Component {
public:
    Widget() : m_rect(Object().GetOrAdd<UIRect>()) {}

    UIRect& GetRect() const { return *m_rect; }

    /// While running, changes the state of this object and of everything under it.
    virtual void Influence(UIState& /*state*/) const {}
    /// The size or the pivot changed. Also heard before waking, as is the one below.
    virtual void OnResized() {}
    virtual void OnChildResized() {}

private:
    Ref<UIRect> m_rect;
};

}  // namespace yard
