// The two data folders as addresses that a relative path can be appended to.
#pragma once

#include <string>

#include "engine/system/Files.h"

namespace yard {

struct StreamingAssetURL {
    std::string m_streamingAssetURL = "file://" + Files::AssetDir().string() + '/';
    std::string m_writeURL = "file://" + Files::SaveDir().string() + '/';
    std::string m_resourceURL = m_streamingAssetURL;
};

}  // namespace yard
