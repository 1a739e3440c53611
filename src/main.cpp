/*
 * Leads from the command line through the application and the launch to the window's loop, and
 * turns the outcome into an exit code. The function try block covers all of these steps; the
 * handler for usage errors stands first, since the general one would also open a message window.
 */
#include <fmt/format.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/render/Display.h"
#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "launch/Launch.h"
#include "launch/Options.h"

namespace {

/// As shells and their tools answer a command line that they cannot use.
constexpr int kUsageFailure = 2;

}  // namespace

int main(int argc, char** argv) try {
    using namespace yard;
    const auto options = ParseOptions(Program::Game, {argv + 1, argv + argc}, {.app = {Files::DefaultSaveDir()}});
    if (!options) return EXIT_SUCCESS;

    Application application(options->app);
    Launch(options->launch);
    RunInWindow(application, "Mergeyard");
    // Thrown so that a failure during the run ends like one at start-up: printed, shown and
    // answered with a failing exit code.
    if (application.Failure()) throw FatalError(*application.Failure());
    return EXIT_SUCCESS;
} catch (const yard::UsageError& error) {
    fmt::print(stderr, "mergeyard: {}\n", error.what());
    return kUsageFailure;
} catch (const std::exception& error) {
    fmt::print(stderr, "mergeyard: {}\n", error.what());
    std::string message = error.what();
    // `toupper` is undefined for a negative `char`, hence the cast to unsigned.
    if (!message.empty()) message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
    yard::ShowFailure("Mergeyard", message + ".");
    return EXIT_FAILURE;
}
