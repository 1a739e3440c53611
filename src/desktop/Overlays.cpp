/*
 * Runs each overlay as a routine that waits for its turn, builds the object, pauses the game
 * beneath it and reports the answer once the object is gone. Close only records the answer and
 * destroys the object; the routine notices the empty reference and calls back.
 */
#include "desktop/Overlays.h"

#include "engine/scene/SceneObject.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "shell/widgets/UIButton.h"

namespace yard {
namespace {

constexpr int kAboveEverything = 1'000'000;

/// Tweens stand still with the game, so an overlay's button is pressed in without one.
class PressWithoutTween final : public Component {
public:
    explicit PressWithoutTween(UIButton& button) : m_button(button) { button.IsScale = false; }

private:
    // The scale is set outright on each frame, so it needs no running clock.
    void OnFrame() override { Object().SetLocalScale(m_button->IsDown() ? m_button->pressedScale : Vec3(1)); }

    Ref<UIButton> m_button;
};

SceneObject& Open(std::string name, const Overlays::Build& build) {
    return SceneObject::Assemble(std::move(name), nullptr, [&](SceneObject& root) {
        root.KeepAcrossScenes();
        root.SetLayer(Layer::kUI);
        root.Add<Canvas>(CanvasSpace::Screen, kAboveEverything);
        build(root);
        // Comes after the build, since the buttons do not exist earlier.
        for (UIButton* button : root.GetAllInChildren<UIButton>(Inactive::Include)) {
            button->Object().Add<PressWithoutTween>(*button);
        }
    });
}

}  // namespace

void Overlays::Show(std::string name, Build build, OnClosed onClosed, IsWanted isWanted) {
    RunRoutine(*this, _Run(std::move(name), std::move(build), std::move(onClosed), std::move(isWanted)));
}

void Overlays::Close(bool isAccepted) {
    // Once the overlay is on its way out, a second click cannot change the answer.
    if (!m_open || m_open->IsMarkedForDestruction()) return;
    m_isAccepted = isAccepted;
    m_open->Destroy();
}

Routine Overlays::_Run(std::string name, Build build, OnClosed onClosed, IsWanted isWanted) {
    do co_yield NextFrame();
    while (m_open);
    if (isWanted && !isWanted()) co_return;
    // An overlay destroyed without Close thus reports false, not the answer of the one before.
    m_isAccepted = false;
    // No yield lies between the wait and this line, so two waiting routines cannot both open.
    m_open = Open(name, build);
    Application::Current().PauseBeneath(*m_open);
    while (m_open) co_yield NextFrame();
    onClosed(m_isAccepted);
}

}  // namespace yard
