// A view of the scene from its object, looking along z, and the conversions between that view and the screen.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace yard {

struct Bounds;
class Painter;

/// What a camera draws on.
enum class Backdrop {
    /// `backgroundColor`.
    Solid,
    /// A gradient from `skyColor` at the top to `backgroundColor` at the bottom.
    Sky,
    /// The picture of the cameras before it.
    Keep,
};

struct Lighting {
    /// Towards the light as the camera sees it (x right, y up, z ahead), so it stays upper left when the view turns.
    Vec3 direction{-0.5f, 0.62f, -0.6f};
    Color light = Rgb(0x605238);
    /// The ambient light on faces that look up, and on those that look down.
    Color sky = Rgb(0xbcc4d8);
    Color ground = Rgb(0xb49ca4);
    /// The alpha is the strength that the fog reaches at `fogEnd`; zero for none.
    Color fog{0};
    float fogStart = 50;
    float fogEnd = 200;
};

class Camera : public Component {
public:
    /// The running camera with `isMain` that was enabled last; null when there is none.
    static Camera* Main();
    /// The running cameras in drawing order: those with a target texture first, then by `depth`.
    static std::vector<Camera*> All();

    /// The target texture's size, or else the screen's.
    Vec2 PixelSize() const;
    float Aspect() const;
    /// Half the visible width and height at that distance ahead.
    Vec2 HalfView(float distance = 1) const;
    /// Where the middle of the view lies off the camera's axis, at that distance.
    Vec2 ViewCenter(float distance = 1) const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Screen points from the bottom left; z is the distance ahead of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    /// The upright rectangle on the screen around the box's corners.
    Rect ScreenRectOf(const Bounds& box) const;
    /// With `topCover`, the share of this screen's height that the interface covers at the top.
    float CoveredAtTop() const;

    bool isMain = false;
    bool isOrthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the visible height.
    float orthographicSize = 5;
    /// The width over height that the two sizes above were chosen for. When set, a taller screen sees more height
    /// instead of less width.
    std::optional<float> designAspect;
    /// With `designAspect`, the least share of the designed width that a taller screen shows: the picture grows into
    /// the added height until only this share of its width is left, and only then is more height seen.
    float narrowestShare = 1;
    /// With `designAspect`, a taller screen sees its added height all below what the sizes were chosen for, so that
    /// the top of the picture stays where it was designed to be.
    bool keepsTop = false;
    /// With `keepsTop`, the share of the designed height that the interface covers at the top. A wider screen, where
    /// the interface covers more of the height, shows the rest of the design below it, smaller.
    float topCover = 0;
    /// With `topCover`: on a wider screen the interface keeps to a column of the designed shape, shown smaller as the
    /// view is, so that it covers the designed share of the height and the view is as designed.
    bool interfaceKeepsColumn = false;
    /// With `keepsTop`, the share of the height that a taller screen adds which it sees above the design, beneath the
    /// interface; the rest it sees below.
    float addedAboveShare = 0;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    /// Cameras with a greater depth draw later.
    float depth = 0;
    LayerMask cullingMask = Layer::kAll & ~Layer::Mask(Layer::kUI);
    Backdrop backdrop = Backdrop::Solid;
    Color backgroundColor = Rgb(0xe8f7fa);
    Color skyColor = Rgb(0x6ec6f5);
    Lighting lighting;
    /// Multisamples the edges of meshes. It is costly, and not done for a camera whose backdrop is `Keep`.
    bool smoothsEdges = true;
    std::shared_ptr<RenderTexture> targetTexture;
    /// When set, the camera draws into `image`, and what this paints is shown instead. The painter's space runs from
    /// (0, 0) to (1, 1); `Painter::FullQuad` covers it.
    std::function<void(const TexturePtr& image, Painter& painter)> imageEffect;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _DesignedHalfHeight(float distance) const;
};

}  // namespace yard
