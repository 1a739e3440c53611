/*
 * Maps the first word of a typed line to a handler and hands it all the words. The constructor
 * registers the built-in commands, and names are lowered both when stored and when looked up.
 * Handlers read one argument and quietly do nothing if it is missing or cannot be parsed, except
 * for help, which then lists everything. Help answers through a global event, Earning through the
 * log.
 */
#include "shell/console/GMCommander.h"

#include <algorithm>

#include "building/BuildingLogicWorld.h"
#include "building/economy/GlobalOperater.h"
#include "core/access/InstanceGetter.h"
#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/StringEx.h"
#include "engine/system/Log.h"
#include "gamedata/tables/Configs.h"
#include "gamedata/tables/GameValueGetter.h"

namespace yard {
namespace {

struct HelpText {
    std::string_view command;
    std::string_view text;
};

// Kept apart from the handlers: a command registered without an entry here works but is not listed
// by help.
constexpr HelpText kHelp[] = {
    {"AddGold", "加钱： AddGold 钱数"},
    {"BuildSpeed", "加速：BuildSpeed 速度（>1 加速，<1 加速）"},
    {"WorkerInfo", "输出当前工人信息"},
    {"Earning", "输出当前金币等级信息: EarningInfo lv"},
};

// The empty result lets handlers treat a missing argument like an unreadable one, without checking
// the count themselves.
std::string_view Argument(const GMCommander::Tokens& tokens) {
    return tokens.size() > 1 ? tokens[1] : "";
}

}  // namespace

void GMCommander::RegAllCommand() {
    RegACommand("help", Help);
    RegACommand("AddGold", AddGold);
    RegACommand("BuildSpeed", BuildSpeed);
    RegACommand("WorkerInfo", WorkerInfo);
    RegACommand("Earning", EarningInfo);
}

void GMCommander::RegACommand(std::string cmd, Command cb) {
    _CMDHandlers.emplace(StringEx::ToLowerEx(std::move(cmd)), std::move(cb));
}

bool GMCommander::DoCommand(std::string_view cmd) const {
    const Tokens tokens = StringEx::Split(cmd, ' ');
    const auto found = _CMDHandlers.find(StringEx::ToLowerEx(std::string(tokens.front())));
    if (found != _CMDHandlers.end()) found->second(tokens);
    // Tells whether the command exists, not whether it did anything: "AddGold abc" adds no coins
    // and still returns true.
    return found != _CMDHandlers.end();
}

void GMCommander::Help(const Tokens& tokens) {
    const auto isAsked = [&](const HelpText& help) {
        return StringEx::EqualsIgnoreCase(help.command, Argument(tokens));
    };
    // "help buildspeed" matches one entry and shows only that; "help" alone or "help foo" matches
    // none and shows all four.
    const bool showsAll = std::ranges::none_of(kHelp, isAsked);
    for (const HelpText& help : kHelp) {
        if (!showsAll && !isAsked(help)) continue;
        GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_gmHelp, std::string(help.text));
    }
}

void GMCommander::AddGold(const Tokens& tokens) {
    if (const auto amount = StringEx::ParseInt(Argument(tokens))) GlobalOperater::AddCoin(*amount);
}

void GMCommander::BuildSpeed(const Tokens& tokens) {
    if (const auto speed = StringEx::ParseFloat(Argument(tokens))) GameValueGetter::BUILDING_GAME_SPEED() = *speed;
}

void GMCommander::WorkerInfo(const Tokens&) {
    // There may be no building world at the moment, and then nothing is logged.
    if (const auto world = InstanceGetter<BuildingLogicWorld>::instance()) world->LogWorkerInfo4GM();
}

void GMCommander::EarningInfo(const Tokens& tokens) {
    const auto level = StringEx::ParseInt(Argument(tokens));
    // Both an unreadable level and one without a row end in null, so nothing is logged.
    const auto* row = level ? Gold_earninglvConfigManager::instance().GetConfig(*level) : nullptr;
    if (row) Log::Info("id {0} gold {1} goldGain {2}", row->id, row->gold, row->goldGain);
}

}  // namespace yard
