/*
 * Writes the values that GlideTweenOf produces onto the object's components. Each call looks its
 * component up afresh and does nothing when it is missing.
 */
#include "shell/tweens/GlideTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace yard {
namespace {

using Edge = GlideTweenSize::Edge;

void HangFromEdge(UIRect& rect, Edge edge, float inset, float size) {
    // The edge alone picks the axis: 1 for Top and Bottom, 0 for Left and Right. The other axis
    // keeps its anchors and offsets.
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool isFarEdge = edge == Edge::Top || edge == Edge::Right;
    Vec2 anchorMin = rect.AnchorMin();
    Vec2 anchorMax = rect.AnchorMax();
    Vec2 offsetMin = rect.OffsetMin();
    Vec2 offsetMax = rect.OffsetMax();
    // With both anchors on one edge, the distance between the offsets is the size itself, whatever
    // the parent measures.
    anchorMin[axis] = anchorMax[axis] = isFarEdge ? 1 : 0;
    // For inset 10 and size 100, Left gives offsets 10 and 110, Right gives -110 and -10.
    offsetMin[axis] = isFarEdge ? -inset - size : inset;
    offsetMax[axis] = offsetMin[axis] + size;
    rect.SetAnchors(anchorMin, anchorMax).SetOffsets(offsetMin, offsetMax);
}

}  // namespace

void GlideTweenAlpha::_Apply(float alpha) {
    if (auto* group = Object().Get<CanvasGroup>()) group->alpha = alpha;
}

void GlideTweenColor::_Apply(Color color) {
    if (auto* graphic = Object().Get<Graphic>()) graphic->SetColor(color);
}

void GlideTweenPosition::_Apply(Vec2 position) {
    if (auto* rect = Object().Get<UIRect>()) rect->SetAnchoredPosition(position);
}

void GlideTweenSize::_Apply(Vec2 size) {
    auto* rect = Object().Get<UIRect>();
    if (!rect) return;
    switch (m_setType) {
        case SetType::Default: rect->SetSizeDelta(size); break;
        case SetType::SizeAnchor: rect->SetSize(size); break;
        case SetType::InsetAndSizeEdge:
            // One call for each part of the size; each edge decides which axis its part goes to.
            HangFromEdge(*rect, edge_width, inset.x, size.x);
            HangFromEdge(*rect, edge_height, inset.y, size.y);
    }
}

}  // namespace yard
