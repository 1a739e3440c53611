// Base of the components that place their object's active children, late in any frame in which those changed.
#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace yard {

/// Set the fields before the object wakes, or call `MarkDirty` afterwards.
class Layout : public Widget {
public:
    void MarkDirty();
    /// Arranges every waiting layout now, for code that needs the result before the frame ends.
    static void ArrangeAll();

    void OnResized() override { MarkDirty(); }
    void OnChildResized() override { MarkDirty(); }

    Insets padding;
    /// Where the children gather in the room left over.
    Vec2 alignment{Anchor::kCenter};
    /// Whether the object's width and height follow the content.
    bool fitsWidth = false;
    bool fitsHeight = false;

protected:
    void OnEnable() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }

    virtual void _Arrange(const std::vector<UIRect*>& children) = 0;
    /// Fits the object to content of that size, where asked for, and answers the place of the content.
    Rect _MakeRoom(Vec2 contentSize);
    static void _Place(UIRect& child, Vec2 lowerLeft);

private:
    void _Run();

    bool m_isDirty = false;
};

/// On a child: layouts leave it where it is.
class IgnoreLayout final : public Component {};

}  // namespace yard
