/*
 * Derives a rectangle from a cached copy of the parent's rectangle, the anchors, the pivot and the
 * size delta. After construction, a change to one of these goes through _Reshape, which holds the
 * anchored position, hands the new rectangle down to the children and then tells the widgets here
 * and on the parent. Only the object's local position is stored; the anchored position is worked
 * out from it.
 */
#include "engine/ui/UIRect.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace yard {
namespace {

void TellWidgets(const SceneObject& object, void (Widget::*callback)()) {
    // The size is read again each round and no iterator is held, because a callback may add
    // components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (auto* widget = dynamic_cast<Widget*>(object.Components()[i].get())) (widget->*callback)();
    }
}

const Camera* CameraOf(const SceneObject& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    return canvas ? canvas->GetCamera() : nullptr;
}

}  // namespace

// m_parentRect is initialised before the anchors and the pivot, so _ReadParentRect must not use
// this object's own rectangle.
UIRect::UIRect() : m_parentRect(_ReadParentRect()) {
    _CarryChildren();
}

template <class Change>
UIRect& UIRect::_Reshape(Change change) {
    // Read before the change, because it is derived from the anchor point. If the anchor point
    // moves from 0 to 100 while the object is at 10, the object goes to 110 and its anchored
    // position stays 10.
    const Vec2 position = AnchoredPosition();
    const Vec2 anchorPoint = _AnchorPoint();
    const Rect before = LocalRect();
    change();
    if (_AnchorPoint() != anchorPoint) SetAnchoredPosition(position);
    // Children depend on this rectangle alone, so an unchanged one ends the descent; a mere move
    // tells no widget.
    if (LocalRect() == before) return *this;
    _CarryChildren();
    TellWidgets(Object(), &Widget::OnResized);
    if (Object().Parent()) TellWidgets(*Object().Parent(), &Widget::OnChildResized);
    return *this;
}

void UIRect::_CarryChildren() {
    for (const SceneObject* child : Object().Children()) {
        if (UIRect* rect = child->Get<UIRect>()) rect->_Reshape([&] { rect->m_parentRect = LocalRect(); });
    }
}

UIRect& UIRect::SetAnchors(Vec2 min, Vec2 max) {
    return _Reshape([&] {
        m_anchorMin = min;
        m_anchorMax = max;
    });
}

UIRect& UIRect::SetPivot(Vec2 pivot) {
    return _Reshape([&] { m_pivot = pivot; });
}

UIRect& UIRect::SetSizeDelta(Vec2 delta) {
    return _Reshape([&] { m_sizeDelta = delta; });
}

Vec2 UIRect::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) - _AnchorPoint();
}

UIRect& UIRect::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition({_AnchorPoint() + position, Object().LocalPosition().z});
    return *this;
}

UIRect& UIRect::SetOffsets(Vec2 min, Vec2 max) {
    return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * m_pivot);
}

UIRect& UIRect::Stretch(Insets insets) {
    return SetAnchors(Anchor::kBottomLeft, Anchor::kTopRight).SetOffsets(insets.min, -insets.max);
}

Vec2 UIRect::ScreenToLocal(Vec2 screenPoint) const {
    const Camera* camera = CameraOf(Object());
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}};
    const Vec3 normal = Object().Forward();
    const float facing = glm::dot(ray.direction, normal);
    // A ray along the plane never meets it; distance 0 then avoids the division and takes the
    // ray's origin.
    const float distance = facing == 0 ? 0 : glm::dot(Object().Position() - ray.origin, normal) / facing;
    return Object().WorldToLocal(ray.At(distance));
}

Vec2 UIRect::LocalToScreen(Vec2 localPoint) const {
    const Camera* camera = CameraOf(Object());
    const Vec3 world = Object().LocalToWorld({localPoint, 0});
    return camera ? camera->WorldToScreen(world) : world;
}

Rect UIRect::ScreenBounds() const {
    const auto [min, max] = LocalRect();
    // All four corners count, since under rotation any of them may be the outermost.
    Rect bounds{LocalToScreen(min), LocalToScreen(min)};
    for (const Vec2 corner : {max, Vec2(min.x, max.y), Vec2(max.x, min.y)}) {
        const Vec2 point = LocalToScreen(corner);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

void UIRect::OnParentChanged(Keep keep) {
    const Vec3 position = Object().LocalPosition();
    _Reshape([this] { m_parentRect = _ReadParentRect(); });
    // _Reshape may have moved the object to hold its anchored position; here the local position
    // wins instead.
    if (keep == Keep::World) Object().SetLocalPosition(position);
}

Rect UIRect::_AnchorRect() const {
    // A parent from -100 to 100 with anchors 0.25 and 0.75 gives -50 to 50.
    return {m_parentRect.min + m_parentRect.Size() * m_anchorMin, m_parentRect.min + m_parentRect.Size() * m_anchorMax};
}

Vec2 UIRect::_AnchorPoint() const {
    const Rect anchors = _AnchorRect();
    return anchors.min + anchors.Size() * m_pivot;
}

Rect UIRect::_ReadParentRect() const {
    const UIRect* parent = Object().Parent() ? Object().Parent()->Get<UIRect>() : nullptr;
    return parent ? parent->LocalRect() : Rect{};
}

}  // namespace yard
