/*
 * Draws the building by the painter's method, in parallel projection. FacesTowardsViewer turns the
 * bricks into the viewer's axes, where z grows away from the viewer, then shades the faces that
 * point at the viewer and sorts them by depth. IconOf measures their extent, fits it to the
 * picture and writes one path per face in that order, so that nearer faces cover farther ones.
 */
#include "BuildingIcon.h"

#include <algorithm>

#include "View.h"
#include "content/building/world/Lot.h"
#include "engine/render/Bounds.h"

namespace yard {
namespace {

constexpr float kSide = 200;
// Leaves room for the outline, whose blur spreads past the faces.
constexpr float kMargin = 7;
constexpr float kPitch = 18;
constexpr Vec3 kToLight{-0.5f, 0.62f, -0.6f};
constexpr float kAmbient = 0.7f;
constexpr float kSunlight = 0.38f;
/// Each face is also stroked this wide, or the background would show in the seams.
constexpr float kSeam = 0.3f;

// The outline is the picture's shape, blurred and then cut sharp again.
constexpr std::string_view kFrame =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" data-scale="2">
<filter id="outline" filterUnits="userSpaceOnUse" x="0" y="0" width="{0}" height="{0}">
<feGaussianBlur in="SourceAlpha" stdDeviation="2.2"/>
<feColorMatrix values="0 0 0 0 0.069  0 0 0 0 0.023  0 0 0 0 0.033  0 0 0 16 -0.7"/>
<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>
<g filter="url(#outline)" stroke-width="{1}" stroke-linejoin="round">
{2}</g></svg>
)svg";

/// In the viewer's axes.
struct SeenFace {
    BrickFace corners;
    Color color;
    float depth;
};

/// Farthest first.
std::vector<SeenFace> FacesTowardsViewer(const Shell& shell) {
    const Quat toViewer = glm::inverse(ViewRotation(kPitch, Lot::kViewYaw));
    std::vector<SeenFace> seen;
    for (const LaidBrick& laid : shell.bricks) {
        const Vec3 middle = toViewer * laid.position;
        const Quat turn = toViewer * ViewRotation(0, laid.yaw);
        for (BrickFace& face : BrickFaces(laid.brick.shape)) {
            for (Vec3& corner : face) corner = middle + turn * corner * (shell.cellSize / 2);
            const Vec3 normal = FaceNormal(face);
            const float light = kAmbient + kSunlight * std::max(glm::dot(normal, kToLight), 0.0f);
            // Full sunlight gives about 0.7 + 0.38 = 1.08, hence the cap: a channel above 255
            // would spill into its neighbour when IconOf packs the colour.
            if (normal.z < 0) seen.push_back({face, glm::min(laid.brick.Tint() * light, 1.0f), middle.z});
        }
    }
    // Depth is that of the brick's middle, so the faces of one brick tie and keep their order.
    std::ranges::stable_sort(seen, std::greater(), &SeenFace::depth);
    return seen;
}

}  // namespace

std::string IconOf(const Shell& shell) {
    const std::vector<SeenFace> faces = FacesTowardsViewer(shell);
    Bounds bounds;
    for (const SeenFace& face : faces) {
        for (const Vec3 corner : face.corners) bounds.Include(corner);
    }
    const float scale = (kSide - 2 * kMargin) / std::max(bounds.Size().x, bounds.Size().y);
    std::string paths;
    for (const SeenFace& face : faces) {
        const glm::ivec3 rgb(face.color * 255.0f);
        paths += fmt::format(R"(<path fill="#{0:06x}" stroke="#{0:06x}" d="M)", rgb.r << 16 | rgb.g << 8 | rgb.b);
        for (const Vec3 corner : face.corners) {
            // SVG's y grows downwards, so height is subtracted: the lowest corner lands at 200 - 7
            // = 193.
            paths += fmt::format(" {:.1f} {:.1f}", kSide / 2 + (corner.x - bounds.Center().x) * scale,
                                 kSide - kMargin - (corner.y - bounds.min.y) * scale);
        }
        paths += "Z\"/>\n";
    }
    return fmt::format(kFrame, kSide, kSeam, paths);
}

}  // namespace yard
