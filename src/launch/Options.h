// The command line of the game and of mergeyard-drive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/system/Application.h"
#include "engine/system/Error.h"
#include "shell/app/LaunchOptions.h"

namespace yard {

struct Options {
    AppConfig app;
    LaunchOptions launch;
    /// The driver's play script; "-" is standard input.
    std::string script;
};

enum class Program { Game, Driver };

/// A mistake on the command line. Whoever typed it is at a terminal or a script, which a message window would stall.
class UsageError : public FatalError {
public:
    using FatalError::FatalError;
};

/// Starts from `defaults`. Absent when the help or the version was asked for, and has been printed.
/// Throws a `UsageError` of one line, with the hint of --help, for anything that it does not understand.
std::optional<Options> ParseOptions(Program program, std::vector<std::string> arguments, Options defaults = {});

}  // namespace yard
