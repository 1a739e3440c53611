#include "desktop/Overlays.h"

#include "engine/scene/SceneObject.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"

namespace yard {
namespace {

constexpr int kAboveEverything = 1'000'000;

SceneObject& Open(std::string name, const Overlays::Build& build) {
    return SceneObject::Assemble(std::move(name), nullptr, [&](SceneObject& root) {
        root.KeepAcrossScenes();
        root.SetLayer(Layer::kUI);
        root.Add<Canvas>(CanvasSpace::Screen, kAboveEverything);
        build(root);
    });
}

}  // namespace

void Overlays::Show(std::string name, Build build, OnClosed onClosed) {
    RunRoutine(*this, _Run(std::move(name), std::move(build), std::move(onClosed)));
}

void Overlays::Close(bool isAccepted) {
    if (!m_open || m_open->IsMarkedForDestruction()) return;
    m_isAccepted = isAccepted;
    m_open->Destroy();
}

Routine Overlays::_Run(std::string name, Build build, OnClosed onClosed) {
    do co_yield NextFrame();
    while (m_open);
    m_isAccepted = false;
    m_open = Open(name, build);
    Application::Current().PauseBeneath(*m_open);
    while (m_open) co_yield NextFrame();
    onClosed(m_isAccepted);
}

}  // namespace yard
