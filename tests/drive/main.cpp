// mergeyard-drive plays the real game by script. Without --save-dir it plays on a fresh, temporary save.
#include <iostream>
#include <iterator>

#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "launch/Options.h"
#include "support/Game.h"

// The function's try block also catches what parsing and the game's start throw; the game is
// already destroyed when the handler prints. Empty options end the program successfully without
// playing.
int main(int argc, char** argv) try {
    using namespace yard;
    const auto options = ParseOptions(Program::Driver, {argv + 1, argv + argc}, {.app = Game::DefaultConfig()});
    if (!options) return EXIT_SUCCESS;
    // A script named "-" is read from standard input to its end, before the game starts.
    const auto script = options->script == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {})
                                               : Files::Read(options->script);
    if (!script) throw FatalError("cannot read " + options->script);

    Game game(options->launch, options->app);
    game.WaitUntilLoaded();
    game.Play(*script);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "mergeyard-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
