/*
 * Listens for progress events between entering and exit, and passes each value on to the slider.
 */
#include "shell/windows/LoadingUI.h"

#include "core/events/GlobalEventDispatcher.h"
#include "engine/ui/controls/Slider.h"

namespace yard {

void LoadingUI::OnEnter() {
    BaseWindow::OnEnter();
    GlobalEventDispatcher::instance().addEventListener(GlobalEvents::e_SetLoadingProgress,
                                                       {this, &LoadingUI::_OnProgress});
    SetProgress(0);
}

void LoadingUI::OnExit() {
    // Must name the same object and method as the registration, and comes before the base class
    // destroys the object, so that no progress event is sent to it afterwards.
    GlobalEventDispatcher::instance().removeEventListener(GlobalEvents::e_SetLoadingProgress,
                                                          {this, &LoadingUI::_OnProgress});
    BaseWindow::OnExit();
}

void LoadingUI::SetProgress(float progress) {
    m_progress->SetValue(progress);
}

void LoadingUI::_OnProgress(const ComplexParamBase* param) {
    SetProgress(param->As<float>().p1);
}

}  // namespace yard
