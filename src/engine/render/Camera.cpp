/*
 * Works out what a camera sees and converts points between world and screen. HalfView gives the
 * view's size and ViewCenter its shift off the axis, both at a distance ahead; the projection and
 * the screen conversions build on that pair, so a change there moves drawing and picking together.
 * Enabled cameras sit in one shared list, in the order they were enabled.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Bounds.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Screen.h"

namespace yard {
namespace {

/// Keeps a point in the camera's own plane from projecting to infinity.
constexpr float kSmallestView = 1e-6f;

struct RunningCameras {
    std::vector<Camera*> list;
};

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = Service<RunningCameras>().list;
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* camera) { return camera->isMain; });
    return found == cameras.rend() ? nullptr : *found;
}

std::vector<Camera*> Camera::All() {
    // A copy, since sorting the shared list would lose the enabling order that Main searches
    // backwards. False sorts before true, so cameras with a target texture come first.
    std::vector<Camera*> cameras = Service<RunningCameras>().list;
    std::ranges::stable_sort(cameras, {},
                             [](Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); });
    return cameras;
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Vec2 Camera::HalfView(float distance) const {
    const float aspect = Aspect();
    const float designed = _DesignedHalfHeight(distance);
    float height = designed;
    if (designAspect && aspect < *designAspect) {
        // Designed for an aspect of 0.6 and shown at 0.5 with a share of 0.9, the height grows by
        // 1.08, which makes the width 0.54 of the designed height: nine tenths of 0.6.
        height *= std::max(1.0f, *designAspect / aspect * narrowestShare);
    } else if (keepsTop && designAspect) {
        // Keeps the uncovered height as designed: when a cover of 0.1 becomes 0.2, the view grows
        // by 0.9 / 0.8 = 1.125, and 0.8 of that is 0.9 again.
        height *= (1 - topCover) / (1 - CoveredAtTop());
    }
    return {height * aspect, height};
}

Vec2 Camera::ViewCenter(float distance) const {
    if (!keepsTop || !designAspect) return Vec2(0);
    // The lower edge of what the interface covers stays at the lower edge of the interface.
    const float designed = _DesignedHalfHeight(distance), half = HalfView(distance).y;
    // For a designed half height of 5, a topCover of 0.1 and a cover of 0.2 here, half is 5.625
    // and top 6.25, so the lower edge stays at -5.
    const float top = designed - 2 * designed * topCover + 2 * half * CoveredAtTop();
    // How far a taller screen's view reaches below the design's lower edge.
    const float added = Aspect() < *designAspect ? std::max(0.0f, 2 * half - top - designed) : 0;
    return {0, top - half + addedAboveShare * added};
}

float Camera::_DesignedHalfHeight(float distance) const {
    return isOrthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2) * distance;
}

float Camera::CoveredAtTop() const {
    constexpr float kMost = 0.9f;
    if (!designAspect) return 0;
    const float widening = Aspect() / *designAspect;
    // The cap keeps HalfView's divisor, 1 - CoveredAtTop(), from falling below 0.1.
    return std::min(topCover * (interfaceKeepsColumn ? std::min(widening, 1.0f) : widening), kMost);
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(nearPlane);
    // In perspective, center and half both grow in proportion to distance, so their ratio at the
    // near plane holds at every depth.
    const Vec2 center = ViewCenter(nearPlane);
    if (isOrthographic) {
        const Vec2 low = center - half, high = center + half;
        return glm::orthoLH_NO(low.x, high.x, low.y, high.y, nearPlane, farPlane);
    }
    Mat4 projection = glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    // Built here, since the library's left-handed frustum moves a view that is off the axis the wrong way.
    projection[2][0] = -center.x / half.x;
    projection[2][1] = -center.y / half.y;
    return projection;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // A point behind the camera keeps its negative distance, which mirrors it in perspective; the
    // sign of the returned z tells callers so.
    const float distance = std::abs(seen.z) < kSmallestView ? kSmallestView : seen.z;
    return {((Vec2(seen) - ViewCenter(distance)) / HalfView(distance) + 1.0f) * 0.5f * PixelSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 across = (Vec2(point) / PixelSize() * 2.0f - 1.0f) * HalfView(point.z) + ViewCenter(point.z);
    return Object().Position() + Object().Rotation() * Vec3(across, point.z);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearPlane});
    return {origin, Normalized(ScreenToWorld({point, farPlane}) - origin)};
}

Rect Camera::ScreenRectOf(const Bounds& box) const {
    const Vec2 first(WorldToScreen(box.min));
    Rect rect{first, first};
    for (int corner = 1; corner < 8; ++corner) {
        // The bits of corner choose max or min per axis: 5 is max x, min y, max z.
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec2 seen(WorldToScreen(point));
        rect = {glm::min(rect.min, seen), glm::max(rect.max, seen)};
    }
    return rect;
}

void Camera::OnEnable() {
    Service<RunningCameras>().list.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<RunningCameras>().list, this);
}

}  // namespace yard
