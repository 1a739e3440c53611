/*
 * Hands closing to the window manager, naming this very window.
 */
#include "shell/windows/BaseWindow.h"

#include "shell/windows/WindowMgr.h"

namespace yard {

void BaseWindow::Close() {
    WindowMgr::instance().Close(*this);
}

}  // namespace yard
