// The command line of the game and of mergeyard-drive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/system/Application.h"
#include "shell/app/LaunchOptions.h"

namespace yard {

struct Options {
    AppConfig app;
    LaunchOptions launch;
    /// The driver's play script; "-" is standard input.
    std::string script;
};

enum class Program { Game, Driver };

/// Starts from `defaults`. Absent when the help or the version was asked for, and has been printed.
/// Throws a `FatalError` of one line for anything that it does not understand.
std::optional<Options> ParseOptions(Program program, std::vector<std::string> arguments, Options defaults = {});

}  // namespace yard
