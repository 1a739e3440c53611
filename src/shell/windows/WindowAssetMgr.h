// Knows the template of every window, and keeps the ones it has loaded.
#pragma once

#include <map>
#include <string_view>

#include "core/access/Singleton.h"
#include "engine/resources/Template.h"
#include "shell/windows/WindowAssetName.h"

namespace yard {

class WindowAssetMgr : public Singleton<WindowAssetMgr> {
public:
    WindowAssetMgr();

    /// Null, with a warning, when the window has no template.
    TemplatePtr GetWindowAsset(WindowAssetName name);

private:
    std::map<WindowAssetName, std::string_view> m_dicWindowAssetData;
    std::map<WindowAssetName, TemplatePtr> m_dicWindowAsset;
};

}  // namespace yard
