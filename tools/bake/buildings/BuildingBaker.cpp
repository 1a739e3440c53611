/*
 * Bakes a building plan into one of three outputs. The public functions differ only in the
 * describing function they hand to Bake, which reads the plan, lays it out as a Shell and writes
 * the returned text or bytes.
 */
#include "BuildingBaker.h"

#include <algorithm>
#include <fstream>

#include "BuildingIcon.h"
#include "BuildingScript.h"
#include "Shell.h"
#include "building/data/ModelFileWriter.h"

namespace yard {
namespace {

std::string ModelOf(const Shell& shell) {
    std::vector<std::string> names;
    std::vector<BuildingElem> elements;
    for (const LaidBrick& laid : shell.bricks) {
        const std::string name = laid.brick.TemplateName();
        // For a new name find returns the end, so the index equals the current size, which is just
        // where push_back puts the name. Bricks of one template thus share an entry.
        const auto index = static_cast<std::uint16_t>(std::ranges::find(names, name) - names.begin());
        if (index == names.size()) names.push_back(name);
        elements.push_back({index, laid.position, kUp * laid.yaw, shell.cellSize / kBrickSize});
    }
    return WriteModelFile(names, elements, shell.bounds);
}

void Bake(const std::filesystem::path& plan, std::string (*describe)(const Shell&),
          const std::filesystem::path& target) {
    // Done before the target is opened, so a plan that fails does not empty an existing file.
    const std::string contents = describe(Shell(Plan::Read(plan)));
    std::ofstream file(target, std::ios::binary);
    if (!(file << contents).flush()) throw std::runtime_error("cannot write " + target.string());
}

}  // namespace

void BakeBuildingModel(const std::filesystem::path& plan, const std::filesystem::path& bin) {
    Bake(plan, ModelOf, bin);
}

void BakeBuildingScript(const std::filesystem::path& plan, const std::filesystem::path& json) {
    Bake(plan, ScriptOf, json);
}

void BakeBuildingIcon(const std::filesystem::path& plan, const std::filesystem::path& svg) {
    Bake(plan, IconOf, svg);
}

}  // namespace yard
