/*
 * Makes the shell known to the engine by name: the boot scene, the window templates and the shared
 * materials. What is registered are functions that build each thing, and the strings are the keys
 * for finding them.
 */
#include "content/shell/ShellContent.h"

#include "core/resources/MaterialManager.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scenes.h"

namespace yard {
namespace {

void RegisterMaterial(std::string_view path, std::string_view shader) {
    // The lambda copies the view, not its characters, and may run long after this call, so the
    // shader name must outlive it, as a string literal does.
    Resources::Register<Material>(path, [shader] { return Material::Make(shader); });
}

}  // namespace

void RegisterShellContent() {
    Scenes::Register("Boot", BuildBootScene);
    RegisterTemplate("Common/UI/Prefab/LoadingUI", BuildLoadingWindow);
    RegisterTemplate("Common/UI/Prefab/ConfirmUI", BuildConfirmDialog);
    RegisterTemplate("Common/UI/Prefab/SaveNoticeUI", BuildSaveNotice);
    RegisterTemplate("Common/UI/Prefab/panel_console", BuildConsole);
    RegisterTemplate("Common/UI/Prefab/MainUI", BuildHomeWindow);
    RegisterMaterial(MaterialDefine::UIGray, "Gray");
    RegisterMaterial(MaterialDefine::UIGrayFill, "GrayFill");
    RegisterMaterial(MaterialDefine::UIGuide, "Spotlight");
    RegisterMaterial("WheelFortune/Mat/DefaultUIMaterial", "Transparent");
    RegisterMaterial("Common/Mat/HeatHaze", "HeatHaze");
}

}  // namespace yard
