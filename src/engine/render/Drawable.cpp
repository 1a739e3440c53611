/*
 * Keeps the list of enabled drawables and paints them for one camera. PaintAll first finds the
 * drawables that draw their own children, then drops what the camera's layers, its view or such a
 * parent rule out, and draws the rest sorted by key.
 */
#include "engine/render/Drawable.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Error.h"
#include "engine/system/Service.h"

namespace yard {
namespace {

constexpr int kLastOpaqueQueue = 2500;

struct RunningDrawables {
    std::vector<Drawable*> list;
    std::uint64_t nextSerial = 0;
};

struct Sorted {
    std::tuple<bool, int, int, float, std::uint64_t> key;
    Drawable* drawable;
};

bool HasHost(const Drawable& drawable, const std::vector<const SceneObject*>& hosts) {
    // Starts at the parent, so a host does not count as its own; one nested below another host is
    // left to the outer one.
    for (const SceneObject* above = drawable.Object().Parent(); above; above = above->Parent()) {
        if (std::ranges::find(hosts, above) != hosts.end()) return true;
    }
    return false;
}

}  // namespace

void Drawable::PaintAll(Painter& painter) {
    const Camera& camera = painter.GetCamera();
    const Mat4 view = camera.ViewMatrix();
    const Mat4 viewProjection = camera.ProjectionMatrix() * view;
    const auto& running = Service<RunningDrawables>().list;

    std::vector<const SceneObject*> hosts;
    for (const Drawable* drawable : running) {
        // Gathered before any culling, so the children of a host that this camera skips are
        // skipped too.
        if (drawable->DrawsChildren()) hosts.push_back(&drawable->Object());
    }

    std::vector<Sorted> seen;
    for (Drawable* drawable : running) {
        if (!(camera.cullingMask & Layer::Mask(drawable->Object().GetLayer()))) continue;
        const std::optional<Bounds> bounds = drawable->WorldBounds();
        if ((bounds && !bounds->IsInView(viewProjection)) || HasHost(*drawable, hosts)) continue;
        const float distance = (view * Vec4(bounds ? bounds->Center() : drawable->Object().Position(), 1)).z;
        const int queue = drawable->RenderQueue();
        const bool isBlended = queue > kLastOpaqueQueue;
        // Distance changes sign for blended drawables: at 5 and 20 ahead, opaque keys 5 and 20 put
        // the near one first, blended keys -20 and -5 the far one.
        seen.push_back(
            {{isBlended, drawable->sortingOrder, queue, isBlended ? -distance : distance, drawable->m_serial},
             drawable});
    }

    std::ranges::sort(seen, {}, &Sorted::key);
    for (const Sorted& entry : seen) {
        painter.state = {.isOverlay = entry.drawable->DrawsChildren()};
        Guarded([&] { entry.drawable->Draw(painter); });
    }
}

void Drawable::OnEnable() {
    RunningDrawables& running = Service<RunningDrawables>();
    m_listIndex = running.list.size();
    // Removal reorders the list, so ties need this number; enabling again takes a new one.
    m_serial = running.nextSerial++;
    running.list.push_back(this);
}

void Drawable::OnDisable() {
    auto& list = Service<RunningDrawables>().list;
    // Fills the gap with the last entry, without shifting the others: removing A from A, B, C
    // leaves C, B. The moved entry must learn its new index, or its own removal would hit the
    // wrong slot.
    list.back()->m_listIndex = m_listIndex;
    list[m_listIndex] = list.back();
    list.pop_back();
}

}  // namespace yard
