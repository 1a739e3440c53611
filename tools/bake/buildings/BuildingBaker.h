// Turns a building plan into its model file, its script file and its icon.
#pragma once

#include <filesystem>

namespace yard {

// Each throws when the plan cannot be read or the file cannot be written.
void BakeBuildingModel(const std::filesystem::path& plan, const std::filesystem::path& bin);
void BakeBuildingScript(const std::filesystem::path& plan, const std::filesystem::path& json);
void BakeBuildingIcon(const std::filesystem::path& plan, const std::filesystem::path& svg);

}  // namespace yard
