// Base of every component that cameras draw.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace yard {

class Camera;
class Painter;

/// A camera draws the opaque queues first, nearest first; then the rest by sorting order, queue and farthest first.
/// A class that overrides `OnEnable` or `OnDisable` calls these too.
class Drawable : public Component {
public:
    /// Paints every running drawable that `painter`'s camera sees, in order.
    static void PaintAll(Painter& painter);

    virtual void Draw(Painter& painter) = 0;
    virtual int RenderQueue() const { return Material::kTransparentQueue; }
    /// Absent: always drawn. Empty: nothing to draw.
    virtual std::optional<Bounds> WorldBounds() const { return std::nullopt; }
    /// True for a canvas: cameras pass over the drawables below its object, and it calls their `Draw` in their place.
    /// Its painter starts as an overlay.
    virtual bool DrawsChildren() const { return false; }

    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t m_listIndex = 0;
    /// Breaks ties, so that the order never depends on what else came and went.
    std::uint64_t m_serial = 0;
};

}  // namespace yard
