// The developer console: a command line with its history, an echo view and a mirror of the log.
#pragma once

#include <string>
#include <vector>

#include "shell/console/GMCommander.h"
#include "shell/windows/BaseWindow.h"

namespace yard {

class ComplexParamBase;
class InputField;
class Text;
struct LogEntry;

class ConsolePanel : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    void Init(WindowAssetName name, const Args& param) override;
    void OnEnter() override;

    void OnClickPrev();
    void OnClickNext();
    void OnClickSumbit();
    void OnClickClose() { Close(); }
    void WriteLog(std::string_view msg) { textList.Append(msg); }
    void LogCallback(const LogEntry& entry);
    void GMHelp(const ComplexParamBase* param);

private:
    /// A text that starts over once it holds more than `limit` entries.
    struct View {
        int limit;
        Ref<Text> label;
        int entries = 0;

        void Append(std::string_view entry);
    };

    void _ShowHistory(int position);

    Ref<InputField> input;
    View textList{50};
    View logTextList{200};
    std::vector<std::string> cmd_history;
    int cur_cmd = 0;
    GMCommander cmder;
};

}  // namespace yard
