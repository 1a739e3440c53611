// Reads and runs the commands of the developer console.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace yard {

class GMCommander {
public:
    /// The command's name comes first.
    using Tokens = std::vector<std::string_view>;
    using Command = std::function<void(const Tokens&)>;

    GMCommander() { RegAllCommand(); }

    /// False when there is no such command.
    bool DoCommand(std::string_view cmd) const;
    /// Names know no letter case; one that is taken keeps its command.
    void RegACommand(std::string cmd, Command cb);
    void RegAllCommand();

    static void Help(const Tokens& tokens);
    static void AddGold(const Tokens& tokens);
    static void BuildSpeed(const Tokens& tokens);
    static void WorkerInfo(const Tokens& tokens);
    static void EarningInfo(const Tokens& tokens);

private:
    std::map<std::string, Command> _CMDHandlers;
};

}  // namespace yard
