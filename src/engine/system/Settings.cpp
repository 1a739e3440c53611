/*
 * Reads settings.json from the asset directory afresh on each call and looks up one string in it.
 */
#include "engine/system/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace yard {

std::string Settings::Get(const std::string& name) {
    const auto file = Files::AssetDir() / "settings.json";
    // With exceptions off, bad or empty text parses to a discarded value, where find returns end.
    const auto settings = nlohmann::json::parse(Files::Read(file).value_or(""), nullptr, false);
    if (const auto found = settings.find(name); found != settings.end() && found->is_string()) return *found;
    Log::Error("{} has no text named {}", file.string(), name);
    return {};
}

}  // namespace yard
