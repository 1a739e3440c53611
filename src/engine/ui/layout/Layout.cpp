/*
 * Queues changed layouts and arranges them in passes. A layout that resizes another's object or
 * child marks that one dirty, and it waits for the next pass.
 */
#include "engine/ui/layout/Layout.h"

#include <utility>

#include "engine/system/Application.h"
#include "engine/system/Service.h"

namespace yard {
namespace {

/// A layout that resizes its object wakes the one around it; this ends two that never agree.
constexpr int kMostPasses = 8;

struct LayoutQueue {
    LayoutQueue() { Application::Current().AddToFrame(FramePhase::Layout, &Layout::ArrangeAll); }

    std::vector<Ref<Layout>> waiting;
};

}  // namespace

void Layout::MarkDirty() {
    if (IsRunning() && !std::exchange(m_isDirty, true)) Service<LayoutQueue>().waiting.push_back(this);
}

void Layout::ArrangeAll() {
    auto& waiting = Service<LayoutQueue>().waiting;
    for (int pass = 0; pass < kMostPasses && !waiting.empty(); ++pass) {
        // The list is taken out first, so that layouts marked during the loop join a new one.
        for (const Ref<Layout>& layout : std::exchange(waiting, {})) {
            if (layout) layout->_Run();
        }
    }
}

void Layout::_Run() {
    std::vector<UIRect*> children;
    for (const SceneObject* child : Object().Children()) {
        UIRect* rect = child->Get<UIRect>();
        if (rect && child->IsActive() && !child->Get<IgnoreLayout>()) children.push_back(rect);
    }
    if (IsRunning()) _Arrange(children);
    // Cleared after _Arrange, so a layout's own resizing does not queue it again, and also when
    // not running, or MarkDirty would ignore it later.
    m_isDirty = false;
}

Rect Layout::_MakeRoom(Vec2 contentSize) {
    const Vec2 fitted = contentSize + padding.min + padding.max;
    const Vec2 size = GetRect().Size();
    if (fitsWidth || fitsHeight) GetRect().SetSize({fitsWidth ? fitted.x : size.x, fitsHeight ? fitted.y : size.y});
    const Rect inner = padding.Shrink(GetRect().LocalRect());
    // With 200 inside, content of 100 and alignment 0.5, 50 is left on either side.
    const Vec2 corner = inner.min + (inner.Size() - contentSize) * alignment;
    return {corner, corner + contentSize};
}

void Layout::_Place(UIRect& child, Vec2 lowerLeft) {
    // Subtracting the rectangle's minimum turns a corner into a pivot position.
    child.Object().SetLocalPosition({lowerLeft - child.LocalRect().min, child.Object().LocalPosition().z});
}

}  // namespace yard
