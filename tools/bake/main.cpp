// mergeyard-bake turns the sources under assets/ into the files that the game loads. The build runs it.
#include <fmt/format.h>

#include <exception>
#include <string_view>

#include "AtlasBaker.h"
#include "SoundBaker.h"
#include "buildings/BuildingBaker.h"

namespace {

// A command's name is matched against the first argument; source and target follow.
struct Command {
    std::string_view name;
    void (*bake)(const std::filesystem::path& source, const std::filesystem::path& target);
};

constexpr Command kCommands[] = {
    {"atlas", yard::BakeAtlas},           {"sound", yard::BakeSound},       {"model", yard::BakeBuildingModel},
    {"script", yard::BakeBuildingScript}, {"icon", yard::BakeBuildingIcon},
};

}  // namespace

int main(int argc, char** argv) try {
    for (const Command& command : kCommands) {
        // The count is tested first, so argv[1] is read only when it exists.
        if (argc != 4 || command.name != argv[1]) continue;
        // Made absolute because a bare file name has an empty parent path, which leaves no
        // directory to create.
        const std::filesystem::path target = std::filesystem::absolute(argv[3]);
        std::filesystem::create_directories(target.parent_path());
        command.bake(argv[2], target);
        return 0;
    }
    for (const Command& command : kCommands)
        fmt::print(stderr, "usage: mergeyard-bake {} SOURCE TARGET\n", command.name);
    // 2 means a wrong call, 1 a bake that threw.
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "mergeyard-bake: error: {}\n", error.what());
    return 1;
}
