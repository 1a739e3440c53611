#include "shell/windows/SaveNoticeUI.h"

#include "engine/system/Files.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Utf8.h"

namespace yard {
namespace {

using Cause = Files::SaveTrouble::Cause;

/// What holds true of the game's next saves, and what the player can do towards them.
std::string Outlook(const Files::SaveTrouble& trouble) {
    switch (trouble.cause) {
        case Cause::Refused: return "You can play on. The game saves again as soon as it can write there.";
        case Cause::DiskFull: return "You can play on. Free some room on that disk, and the game saves again.";
        case Cause::FolderIsFile:
            return "You can play on. Move that file out of the way, and the game saves there from its next start.";
        case Cause::FolderMissing: return "You can play on. The game makes its folder anew when it next starts.";
        case Cause::FileIsFolder:
            return fmt::format("You can play on. Move the folder {} out of the way, and the game saves again.",
                               trouble.file.filename().string());
        case Cause::LeftAlone:
            return "You can play on, but this game no longer writes to that save. Start the game again to play on from "
                   "it.";
    }
    return {};
}

/// The folder whole when it fits its well, else with as little of its middle left out as makes it fit. More of the
/// end is kept, since it names the folder itself.
void ShowFolder(Text& label, const std::string& folder) {
    const std::u32string whole = DecodeUtf8(folder);
    const auto shortened = [&](std::size_t cut) {
        const std::size_t kept = whole.size() - cut, head = kept / 3;
        return EncodeUtf8(whole.substr(0, head) + U"\u2026" + whole.substr(whole.size() - (kept - head)));
    };
    label.SetText(folder);
    if (label.StaysInside()) return;
    std::size_t fits = whole.size(), fails = 0;
    while (fits - fails > 1) {
        const std::size_t cut = (fits + fails) / 2;
        label.SetText(shortened(cut));
        (label.StaysInside() ? fits : fails) = cut;
    }
    label.SetText(shortened(fits));
}

}  // namespace

void SaveNoticeUI::Init(WindowAssetName name, const Args& param) {
    BaseWindow::Init(name, param);
    const Files::SaveTrouble trouble = param.GetOr(0, Files::SaveTrouble{});
    m_txtReason->SetText(fmt::format("Your progress is not being saved: {}.", trouble.reason));
    ShowFolder(*m_txtFolder, trouble.file.parent_path().string());
    m_txtOutlook->SetText(Outlook(trouble));
}

void SaveNoticeUI::OnFirstFrame() {
    m_btnOk->onClick.Connect(*this, [this] {
        Close();
        if (onRead) onRead();
    });
}

}  // namespace yard
