// The developer console: a command line with its history, an echo view and a mirror of the log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Log.h"
#include "shell/console/GMCommander.h"
#include "shell/windows/BaseWindow.h"

namespace yard {

class Button;
class ComplexParamBase;
class InputField;
class Text;

class ConsolePanel : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    /// Finds its controls by their paths under the window.
    void Init(WindowAssetName name, const Args& param) override;
    void OnEnter() override;
    void OnExit() override;

    void OnClickPrev();
    void OnClickNext();
    void OnClickSumbit();
    void OnClickClose() { Close(); }
    /// To the echo view, which starts over once it holds more than 50 lines.
    void WriteLog(std::string_view msg);
    /// To the log view, which starts over once it holds more than 200 entries. Errors bring their trace.
    void LogCallback(std::string_view condition, std::string_view stackTrace, LogLevel type);
    void GMHelp(const ComplexParamBase* param);

    Ref<Button> btnPrev;
    Ref<Button> btnNext;
    Ref<Button> btnSend;
    Ref<Button> btnClose;
    Ref<InputField> input;
    Ref<Text> textList;
    Ref<Text> logTextList;

private:
    static void _Append(Text& view, int& count, int limit, std::string_view entry);
    void _ShowHistory(int position);

    std::vector<std::string> cmd_history;
    int cur_cmd = 0;
    GMCommander cmder;
    int logLines = 0;
    int lines = 0;
};

}  // namespace yard
