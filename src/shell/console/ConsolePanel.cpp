/*
 * Runs typed commands and shows their echo beside a running copy of the log. A submitted line goes
 * to GMCommander, and only one that it recognises is echoed, cleared from the field and
 * remembered. Help texts come back as global events and land in the echo view, while log entries
 * arrive through a listener set up in Init. Both views are filled by the same helper, each with
 * its own counter and limit.
 */
#include "shell/console/ConsolePanel.h"

#include <algorithm>

#include "core/events/GlobalEventDispatcher.h"
#include "core/helpers/Util.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"

namespace yard {
namespace {

constexpr int kEchoLines = 50;
constexpr int kLogLines = 200;

}  // namespace

void ConsolePanel::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    const auto bind = [this](Ref<Button>& button, std::string_view path, void (ConsolePanel::*handler)()) {
        button = Util::Require<Button>(Object(), path);
        button->onClick.Connect(*this, handler);
    };
    bind(btnPrev, "root/bottom/PrevBtn", &ConsolePanel::OnClickPrev);
    bind(btnNext, "root/bottom/NextBtn", &ConsolePanel::OnClickNext);
    bind(btnSend, "root/bottom/SendBtn", &ConsolePanel::OnClickSumbit);
    bind(btnClose, "root/Scroll View/Close", &ConsolePanel::OnClickClose);
    input = Util::Require<InputField>(Object(), "root/bottom/InputField");
    // Submitting from the field takes the same path as the send button.
    input->onSubmit.Connect(*this, [this](const std::string&) { OnClickSumbit(); });
    textList = Util::Require<Text>(Object(), "root/Scroll View/Viewport/Content/Text");
    logTextList = Util::Require<Text>(Object(), "root/SVLog/Viewport/Content/Text");
    Log::Listen(*this, [this](const LogEntry& entry) { LogCallback(entry.message, entry.trace, entry.level); });
}

// First on its layer, so that the other overlays draw over it.
void ConsolePanel::OnEnter() {
    BaseWindow::OnEnter();
    Object().SetSiblingIndex(0);
    GlobalEventDispatcher::instance().addEventListener(GlobalEvents::e_gmHelp, {this, &ConsolePanel::GMHelp});
}

void ConsolePanel::OnExit() {
    BaseWindow::OnExit();
    // Must name the same event and handler as OnEnter, so that help texts are received only
    // between entering and leaving.
    GlobalEventDispatcher::instance().removeEventListener(GlobalEvents::e_gmHelp, {this, &ConsolePanel::GMHelp});
}

void ConsolePanel::OnClickPrev() {
    _ShowHistory(cur_cmd - 1);
}

void ConsolePanel::OnClickNext() {
    _ShowHistory(cur_cmd + 1);
}

void ConsolePanel::_ShowHistory(int position) {
    // With no entries the upper bound below would be -1, under the lower one, which std::clamp
    // does not allow.
    if (cmd_history.empty()) return;
    // Stops at either end instead of wrapping: with three entries, position 3 becomes 2 and -1
    // becomes 0.
    cur_cmd = std::clamp(position, 0, static_cast<int>(cmd_history.size()) - 1);
    input->SetText(cmd_history[cur_cmd]);
}

void ConsolePanel::OnClickSumbit() {
    const std::string cmd = input->GetText();
    // An unknown command stays in the field, where it can be corrected, and does not enter the
    // history.
    if (cmd.empty() || !cmder.DoCommand(cmd)) return;
    WriteLog(cmd);
    input->SetText("");
    // Keeps each command once, at its latest place: after "a", "b", "a" the history is "b", "a".
    std::erase(cmd_history, cmd);
    cmd_history.push_back(cmd);
}

void ConsolePanel::WriteLog(std::string_view msg) {
    _Append(*textList, lines, kEchoLines, msg);
}

void ConsolePanel::LogCallback(std::string_view condition, std::string_view stackTrace, LogLevel type) {
    const std::string entry =
        type == LogLevel::Error ? fmt::format("{}\n{} ", condition, stackTrace) : std::string(condition);
    _Append(*logTextList, logLines, kLogLines, entry);
}

void ConsolePanel::GMHelp(const ComplexParamBase* param) {
    WriteLog(param->As<std::string>().p1);
}

void ConsolePanel::_Append(Text& view, int& count, int limit, std::string_view entry) {
    // Tested before the entry is added, so with a limit of 50 the view grows to 51 entries and the
    // 52nd clears it and becomes the first. An entry counts as one however many lines its trace
    // has.
    if (count > limit) {
        count = 0;
        view.SetText("");
    }
    view.SetText(fmt::format("{0}\n{1}", view.GetText(), entry));
    ++count;
}

}  // namespace yard
