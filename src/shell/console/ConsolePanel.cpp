#include "shell/console/ConsolePanel.h"

#include <algorithm>

#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/Util.h"
#include "engine/system/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"

namespace yard {

void ConsolePanel::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    const auto bind = [this](std::string_view path, void (ConsolePanel::*handler)()) {
        Util::Require<Button>(Object(), path).onClick.Connect(*this, handler);
    };
    bind("root/bottom/PrevBtn", &ConsolePanel::OnClickPrev);
    bind("root/bottom/NextBtn", &ConsolePanel::OnClickNext);
    bind("root/bottom/SendBtn", &ConsolePanel::OnClickSumbit);
    bind("root/Scroll View/Close", &ConsolePanel::OnClickClose);
    input = Util::Require<InputField>(Object(), "root/bottom/InputField");
    input->onSubmit.Connect(*this, [this](const std::string&) { OnClickSumbit(); });
    textList.label = Util::Require<Text>(Object(), "root/Scroll View/Viewport/Content/Text");
    logTextList.label = Util::Require<Text>(Object(), "root/SVLog/Viewport/Content/Text");
    Log::Listen(*this, [this](const LogEntry& entry) { LogCallback(entry); });
}

void ConsolePanel::OnEnter() {
    BaseWindow::OnEnter();
    Object().SetSiblingIndex(0);
    GlobalEventDispatcher::instance().addEventListener(GlobalEvents::e_gmHelp, {this, &ConsolePanel::GMHelp});
}

void ConsolePanel::OnClickPrev() {
    _ShowHistory(cur_cmd - 1);
}

void ConsolePanel::OnClickNext() {
    _ShowHistory(cur_cmd + 1);
}

void ConsolePanel::_ShowHistory(int position) {
    if (cmd_history.empty()) return;
    cur_cmd = std::clamp(position, 0, static_cast<int>(cmd_history.size()) - 1);
    input->SetText(cmd_history[cur_cmd]);
}

void ConsolePanel::OnClickSumbit() {
    const std::string cmd = input->GetText();
    if (cmd.empty() || !cmder.DoCommand(cmd)) return;
    WriteLog(cmd);
    input->SetText("");
    std::erase(cmd_history, cmd);
    cmd_history.push_back(cmd);
}

void ConsolePanel::LogCallback(const LogEntry& entry) {
    const bool hasTrace = entry.level == LogLevel::Error;
    logTextList.Append(hasTrace ? fmt::format("{}\n{} ", entry.message, entry.trace) : entry.message);
}

void ConsolePanel::GMHelp(const ComplexParamBase* param) {
    WriteLog(param->As<std::string>().p1);
}

void ConsolePanel::View::Append(std::string_view entry) {
    if (entries > limit) {
        entries = 0;
        label->SetText("");
    }
    label->SetText(fmt::format("{0}\n{1}", label->GetText(), entry));
    ++entries;
}

}  // namespace yard
