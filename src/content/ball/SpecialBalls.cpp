/*
 * Registers three ball templates, each under a path that ends in its id from BallGlobalConfigMgr.
 * The builders share BuildSpecial for the body and then decorate it: the iron ball stays plain,
 * while the other two animate the body's first child and add glitter. The auto-merge ball also
 * carries its hidden lines from the start, so they are built together with the ball.
 */
#include <fmt/format.h>

#include "content/ball/BallContent.h"
#include "content/ball/BallLook.h"
#include "content/ball/TubeLayout.h"
#include "content/kit/Kit.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/resources/Template.h"
#include "games/ball/balls/Ball.h"
#include "games/ball/data/BallGlobalConfigMgr.h"

namespace yard {
namespace {

/// Two for each pair that one auto-merge may take.
constexpr int kMagnetLines = 10;

// Returns the body, not the root. Two of the callers animate its Child(0), so the moving part has
// to stay the body's first child.
SceneObject& BuildSpecial(SceneObject& root, int ballId, std::string_view pattern, Color hue) {
    return BuildBallBody(root, pattern, Ball::RadiusOfModel(ballId), BallMaterial(pattern, hue, 0));
}

// World space leaves the sparkles where they were born, so a moving ball trails them behind it.
void AddGlitter(SceneObject& root) {
    AtDepth(BallDepth::Effect, root.AddChild("Glitter").Add<ParticleSystem>(ParticleSettings{
                                   .loops = true,
                                   .rate = 22,
                                   .shape = EmitShape::Circle,
                                   .radius = {0.45f, 0.7f},
                                   .isInWorldSpace = true,
                                   .lifetime = {0.4f, 0.7f},
                                   .speed = {0.2f, 0.8f},
                                   .size = {0.2f, 0.42f},
                                   .sizeOverLife = {0, 1, 0.6f, 0},
                                   .colors = {kWhite, kit::kGold},
                                   .sprite = kit::Art("Spark"),
                               }));
}

void BuildIronBall(SceneObject& root) {
    BuildSpecial(root, BallGlobalConfigMgr::m_ironBallId, "Iron", Rgb(0x8a99b8));
}

void BuildWildBall(SceneObject& root) {
    kit::Spin(BuildSpecial(root, BallGlobalConfigMgr::m_wildBallId, "Wild", kit::kViolet).Child(0), 120);
    AddGlitter(root);
}

void BuildAutoMergeBall(SceneObject& root) {
    kit::Pulse(BuildSpecial(root, BallGlobalConfigMgr::m_autoMergeBallId, "Magnet", kit::kGold).Child(0), 0.05f, 0.4f);
    AddGlitter(root);
    SceneObject& lineRoot = root.AddChild("lineRoot");
    for (int i = 0; i < kMagnetLines; ++i) {
        SceneObject& line = kit::Hidden(lineRoot.AddChild("Line"));
        auto& trail = AtDepth(BallDepth::Effect, line.Add<TrailRenderer>());
        trail.width = 0.24f;
        trail.lifetime = 0.7f;
        // The head lies at Plane, 20, and so draws over its own trail at Effect, 10.
        AddSprite(line, "Head", kit::Art("Spark"), Vec2(0.5f), BallDepth::Plane);
    }
}

}  // namespace

// The ids serve twice, here in the path and again in each builder for the radius, so a template is
// found and measured by the same id.
void RegisterSpecialBalls() {
    const auto path = [](int ballId) { return fmt::format("2048Ball/SpecialBall/{}", ballId); };
    RegisterTemplate(path(BallGlobalConfigMgr::m_ironBallId), BuildIronBall);
    RegisterTemplate(path(BallGlobalConfigMgr::m_wildBallId), BuildWildBall);
    RegisterTemplate(path(BallGlobalConfigMgr::m_autoMergeBallId), BuildAutoMergeBall);
}

}  // namespace yard
