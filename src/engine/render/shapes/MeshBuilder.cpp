/*
 * Builds each shape as a local Geometry first and then passes it through Add, which places and
 * tints it at the end of one growing mesh. Prisms go from an outline to Columns, then to a wall
 * and two flat ends; round solids go from a list of rings to rows of vertices turned about the y
 * axis. JoinRows stitches the walls and the round solids alike, so the order of columns and rows
 * decides which way their triangles face. Sides and NextPart affect what is added after them, so
 * they must come before the shapes they are meant for.
 */
#include "engine/render/shapes/MeshBuilder.h"

#include <algorithm>
#include <numeric>

namespace yard {
namespace {

constexpr int kFewestSides = 3;
/// An outline's corner whose sides are closer to parallel than this (a cosine) is shaded round.
constexpr float kSmoothCorner = 0.8f;
/// Keeps the bevel of a needle-sharp corner from shooting across the shape.
constexpr float kSharpestMitre = 0.2f;
/// Triangles that meet in a point shade in streaks; a ring this far up keeps them to the very tip.
constexpr float kConeCollar = 0.85f;

Vec2 Direction(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// To the right of the way from `from` to `to`.
Vec2 Outward(Vec2 from, Vec2 to) {
    const Vec2 along = Normalized(to - from);
    return {along.y, -along.x};
}

// Wraps past either end: in a list of 4, index -1 gives item 3 and index 4 gives item 0. The list
// must not be empty, and the index must not lie below minus its size.
template <class T>
const T& Cyclic(const std::vector<T>& items, std::ptrdiff_t index) {
    return items[(index + std::ssize(items)) % std::ssize(items)];
}

/// Leaves out a triangle with no area, such as those at a pole.
void AddTriangle(Geometry& shape, Index a, Index b, Index c) {
    const auto at = [&](Index index) { return shape.vertices[index].position; };
    if (SqrLength(glm::cross(at(b) - at(a), at(c) - at(a))) > 0) shape.indices.insert(shape.indices.end(), {a, b, c});
}

/// Covers the vertices, taken as rows that run to the right and follow each other upwards as seen from outside.
void JoinRows(Geometry& shape, Index columns) {
    for (Index corner = 0; corner + columns < shape.vertices.size(); ++corner) {
        // The last column has nothing to its right, and joining it would run a triangle across to
        // the next row. Closed shapes therefore repeat their first column at the end of each row.
        if ((corner + 1) % columns == 0) continue;
        AddTriangle(shape, corner, corner + columns, corner + columns + 1);
        AddTriangle(shape, corner, corner + columns + 1, corner + 1);
    }
}

void MakeAnticlockwise(std::vector<Vec2>& outline) {
    // Sums to twice the signed area: the unit square gives 2 when it runs anticlockwise and -2
    // when clockwise.
    float area = 0;
    for (int i = 0; i < std::ssize(outline); ++i) area += Cross(outline[i], Cyclic(outline, i + 1));
    if (area < 0) std::ranges::reverse(outline);
}

/// Cuts an anticlockwise outline into clockwise triangles, one ear at a time.
std::vector<Index> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<Index> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto isEar = [&](int i) {
        const Vec2 a = outline[Cyclic(left, i - 1)], b = outline[left[i]], c = outline[Cyclic(left, i + 1)];
        // An ear is a convex corner whose triangle holds no other corner, not even on its edge.
        // Corners are compared by position, so a repeated point does not block its twin.
        return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](Index other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };
    std::vector<Index> indices;
    while (left.size() >= 3) {
        // Stops at the last corner even if none is an ear, so every pass removes one and the loop
        // ends after size - 2 triangles, whatever the outline.
        int ear = 0;
        while (ear + 1 < std::ssize(left) && !isEar(ear)) ++ear;
        indices.insert(indices.end(), {Cyclic(left, ear + 1), left[ear], Cyclic(left, ear - 1)});
        left.erase(left.begin() + ear);
    }
    return indices;
}

/// A corner of a prism's outline; a sharp one comes twice, once for each side.
struct Column {
    Vec2 point;
    /// Where the corner lies on the ends, inside the bevel.
    Vec2 inset;
    Vec2 normal;
};

std::vector<Column> ColumnsOf(const std::vector<Vec2>& outline, float bevel) {
    std::vector<Column> columns;
    for (int i = 0; i < std::ssize(outline); ++i) {
        const Vec2 point = outline[i];
        const Vec2 before = Outward(Cyclic(outline, i - 1), point), after = Outward(point, Cyclic(outline, i + 1));
        const Vec2 middle = Normalized(before + after);
        // Sliding along the mitre by bevel / cosine keeps the inset a full bevel away from both
        // sides. At a square corner the cosine is 0.707, so the inset moves 1.41 bevels
        // diagonally, one along each axis. The floor on the cosine limits the slide to 5 bevels.
        const Vec2 inset = point - middle * bevel / std::max(glm::dot(middle, after), kSharpestMitre);
        // The cosine 0.8 is a turn of about 37 degrees: a regular polygon of 10 corners turns by
        // 36 and is shaded round, one of 9 turns by 40 and keeps its edges.
        const bool isSmooth = glm::dot(before, after) > kSmoothCorner;
        columns.push_back({point, inset, isSmooth ? middle : before});
        if (!isSmooth) columns.push_back({point, inset, after});
    }
    return columns;
}

/// From the end at +z to the end at -z.
Geometry PrismWall(const std::vector<Column>& columns, float halfDepth, float bevel) {
    Geometry wall;
    const auto addRow = [&](float z, bool isOnEnd) {
        // Runs one past the end, so that Cyclic repeats the first column and closes the wall.
        for (int i = 0; i <= std::ssize(columns); ++i) {
            const Column& column = Cyclic(columns, i);
            // The end rows take the end's normal and the inner rows the side's, so shading blends
            // across the bevel and a single strip looks rounded.
            wall.vertices.push_back({.position = {isOnEnd ? column.inset : column.point, z},
                                     .normal = isOnEnd ? kForward * glm::sign(z) : Vec3(column.normal, 0)});
        }
    };
    // A depth of 2 with a bevel of 0.25 gives rows at 1, 0.75, -0.75 and -1. The bevel must not
    // exceed half the depth, or the inner rows would change places.
    if (bevel > 0) addRow(halfDepth, true);
    addRow(halfDepth - bevel, false);
    addRow(bevel - halfDepth, false);
    if (bevel > 0) addRow(-halfDepth, true);
    JoinRows(wall, columns.size() + 1);
    return wall;
}

/// An anticlockwise outline filled in at `z`, facing away from the origin (or -z).
Geometry FlatFace(const std::vector<Vec2>& outline, float z) {
    Geometry face{{}, Triangulate(outline)};
    for (const Vec2 point : outline)
        face.vertices.push_back({.position = {point, z}, .normal = z > 0 ? kForward : -kForward});
    // The two ends face opposite ways, so one of them needs its triangles turned round.
    if (z > 0) std::ranges::reverse(face.indices);
    return face;
}

void SpreadTextureOverFront(Geometry& shape) {
    Bounds bounds;
    for (const Vertex& vertex : shape.vertices) bounds.Include(vertex.position);
    // Only x and y count, so the walls carry on the picture's colours from the edge of the front.
    // The shape needs some width and height to divide by.
    for (Vertex& vertex : shape.vertices) vertex.uv = Vec2(vertex.position - bounds.min) / Vec2(bounds.Size());
}

Geometry PrismOf(const std::vector<Column>& columns, float depth, float bevel) {
    std::vector<Vec2> end;
    for (const Column& column : columns) {
        // Sharp corners come as two columns with one inset, which would give the end outline a
        // side of no length. Where the bevel uses up the whole end, fewer than three points remain
        // and Triangulate returns nothing.
        if (end.empty() || (column.inset != end.back() && column.inset != end.front())) end.push_back(column.inset);
    }
    Geometry prism = PrismWall(columns, depth / 2, bevel);
    for (const float z : {-depth / 2, depth / 2}) {
        const Geometry face = FlatFace(end, z);
        prism.Append(face.vertices, face.indices);
    }
    SpreadTextureOverFront(prism);
    return prism;
}

}  // namespace

MeshBuilder& MeshBuilder::Sides(int sides) {
    m_sides = std::max(sides, kFewestSides);
    return *this;
}

MeshBuilder& MeshBuilder::NextPart() {
    // Marks where the next part's indices begin; shapes added from here on fall into it.
    m_partStarts.push_back(m_geometry.indices.size());
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 size, const Place& place) {
    Geometry box;
    for (const Vec3 normal : {-kForward, kForward, -kRight, kRight, -kUp, kUp}) {
        const Vec3 up = normal.y == 0 ? kUp : kForward * normal.y;
        const Vec3 right = glm::cross(normal, up);
        // Every face gets four vertices of its own, with the whole picture on it, which is also
        // what MergedMeshes asks of a face that it can lay as a tile.
        for (Vertex& vertex : box.Append(QuadCorners(kUnitRect, kUnitRect, kWhite), kQuadIndices)) {
            vertex.position = (normal * 0.5f + right * (vertex.uv.x - 0.5f) + up * (vertex.uv.y - 0.5f)) * size;
            vertex.normal = normal;
        }
    }
    return Add(box, place);
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 size, float bevel, const Place& place) {
    // Half the shortest side is the most that fits; beyond it `inner` would turn negative and the
    // corners would cross over.
    bevel = std::min(bevel, std::min({size.x, size.y, size.z}) / 2);
    const Vec2 inner = Vec2(size) / 2.0f - bevel;
    std::vector<Column> columns;
    Vec2 normal(1, 0);
    for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // Each corner gets two points, one per adjoining side, with the normal turned a quarter
        // between them. For a size of 2 and a bevel of 0.25, the first corner gives (1, 0.75) and
        // (0.75, 1), and the strip between them is the upright bevel.
        columns.push_back({corner * inner + normal * bevel, corner * inner, normal});
        normal = {-normal.y, normal.x};
        columns.push_back({corner * inner + normal * bevel, corner * inner, normal});
    }
    return Add(PrismOf(columns, size.z, bevel), place);
}

MeshBuilder& MeshBuilder::Sphere(float radius, const Place& place) {
    std::vector<Ring> rings;
    _AddArc(rings, {0, 0}, radius, {-90, 90}, (m_sides + 1) / 2);
    return _Revolve(rings, place);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, const Place& place) {
    const Vec2 foot(radius, -height / 2), top(radius, height / 2);
    // Profiles run up the outside, from the axis at the bottom to the axis at the top, so that
    // Outward points away from the solid. Doubling the foot and the top gives each rim one ring
    // for the cap and one for the wall, which keeps the edge sharp.
    return Lathe({{0, foot.y}, foot, foot, top, top, {0, top.y}}, place);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, const Place& place) {
    const Vec2 foot(radius, -height / 2), tip(0, height / 2);
    return Lathe({{0, foot.y}, foot, foot, Lerp(foot, tip, kConeCollar), tip}, place);
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, const Place& place) {
    // The height includes both caps: radius 0.5 and height 2 put the cap centres at -0.5 and 0.5.
    // A height below twice the radius gives a plain sphere.
    const float straight = std::max(height / 2 - radius, 0.0f);
    const int steps = (m_sides + 3) / 4;
    std::vector<Ring> rings;
    _AddArc(rings, {0, -straight}, radius, {-90, 0}, steps);
    // The wall needs no rings of its own, since JoinRows spans the gap between the last ring below
    // and the first one here.
    _AddArc(rings, {0, straight}, radius, {0, 90}, steps);
    return _Revolve(rings, place);
}

MeshBuilder& MeshBuilder::Torus(float radius, float tubeRadius, const Place& place) {
    std::vector<Ring> rings;
    // Starts and ends on the inner side of the tube, so the first and last rings meet there and
    // close it.
    _AddArc(rings, {radius, 0}, tubeRadius, {-180, 180}, std::max(m_sides / 2, kFewestSides));
    return _Revolve(rings, place);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, const Place& place) {
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const Vec2 before = profile[i == 0 ? 0 : i - 1], after = profile[std::min(i + 1, profile.size() - 1)];
        // Averages the directions of the two neighbouring stretches, so a point given once is
        // shaded round. At the ends and at doubled points one stretch has no length, and
        // Normalized must give zero for it.
        rings.push_back({profile[i], Normalized(Outward(before, profile[i]) + Outward(profile[i], after))});
    }
    return _Revolve(rings, place);
}

MeshBuilder& MeshBuilder::Prism(std::vector<Vec2> outline, float depth, float bevel, const Place& place) {
    if (outline.size() < kFewestSides) return *this;
    // Must come before ColumnsOf and Triangulate, which both take the outside to lie on the right
    // of each side. The outline is a copy, so the caller's order stays as it was.
    MakeAnticlockwise(outline);
    bevel = std::min(bevel, depth / 2);
    return Add(PrismOf(ColumnsOf(outline, bevel), depth, bevel), place);
}

MeshBuilder& MeshBuilder::Quad(Vec2 size, const Place& place) {
    Geometry quad;
    quad.Append(QuadCorners({-size / 2.0f, size / 2.0f}, kUnitRect, kWhite), kQuadIndices);
    return Add(quad, place);
}

MeshBuilder& MeshBuilder::Disc(float radius, const Place& place) {
    // At z = 0 the face looks towards -z. RegularPolygon already runs anticlockwise, so the
    // outline needs no turning.
    Geometry disc = FlatFace(RegularPolygon(m_sides, radius), 0);
    SpreadTextureOverFront(disc);
    return Add(disc, place);
}

MeshBuilder& MeshBuilder::Add(const Geometry& shape, const Place& place) {
    const std::span<Vertex> added = m_geometry.Append(shape.vertices, shape.indices);
    // Only the newly appended vertices are moved, so earlier shapes keep their places.
    Transform(added, Placement(place.at, FromEuler(place.euler), place.scale));
    for (Vertex& vertex : added) vertex.color *= place.color;
    return *this;
}

std::vector<Vec2> MeshBuilder::RegularPolygon(int corners, float radius, float firstDegrees) {
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) outline.push_back(Direction(firstDegrees + 360.0f * i / corners) * radius);
    return outline;
}

std::vector<Vec2> MeshBuilder::Rounded(const std::vector<Vec2>& outline, float reach, int steps) {
    std::vector<Vec2> rounded;
    for (int i = 0; i < std::ssize(outline); ++i) {
        const Vec2 corner = outline[i];
        const Vec2 from = corner + Normalized(Cyclic(outline, i - 1) - corner) * reach;
        const Vec2 to = corner + Normalized(Cyclic(outline, i + 1) - corner) * reach;
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / std::max(steps, 1);
            // A quadratic curve that is pulled towards the corner: with the corner at (0, 0),
            // `from` at (1, 0) and `to` at (0, 1), its middle is (0.25, 0.25). Keep `reach` below
            // half the shortest side, so that neighbouring curves do not meet.
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return rounded;
}

void MeshBuilder::_AddArc(std::vector<Ring>& rings, Vec2 center, float radius, Vec2 degrees, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = Lerp(degrees.x, degrees.y, float(step) / steps);
        // Exact at the poles, so that their rings close to a point.
        const Vec2 normal = std::abs(angle) == 90 ? Vec2(0, glm::sign(angle)) : Direction(angle);
        rings.push_back({center + normal * radius, normal});
    }
}

MeshBuilder& MeshBuilder::_Revolve(const std::vector<Ring>& rings, const Place& place) {
    Geometry shape;
    for (std::size_t row = 0; row < rings.size(); ++row) {
        for (int side = 0; side <= m_sides; ++side) {
            // The modulo gives the last column exactly the first one's position, so no crack
            // opens, while its u is 1 instead of 0. The seam lies at +z.
            const Vec2 around = Direction(90 + 360.0f * (side % m_sides) / m_sides);
            const auto turned = [&](Vec2 v) { return Vec3(v.x * around.x, v.y, v.x * around.y); };
            // Rows share the picture's height equally, however far apart the rings lie; this needs
            // at least two rings.
            const Vec2 uv(float(side) / m_sides, float(row) / (rings.size() - 1));
            shape.vertices.push_back({turned(rings[row].point), uv, kWhite, turned(rings[row].normal)});
        }
    }
    JoinRows(shape, m_sides + 1);
    return Add(shape, place);
}

}  // namespace yard
