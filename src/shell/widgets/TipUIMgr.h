// One-line messages that fade in, stay a moment and float away. They run on real time.
#pragma once

#include <deque>
#include <string_view>

#include "core/access/SingletonMono.h"

namespace yard {

class TipUIItem;

class TipUIMgr : public SingletonMono<TipUIMgr> {
public:
    /// Dropped when every line is in use.
    void SetTipText(std::string_view text);
    /// For a tip about one part of the screen: its line stands no lower than `lowest`, a height in screen pixels.
    void SetTipText(std::string_view text, float lowest);
    void BackToPool(TipUIItem& line);
    /// Takes the lines that show `text` off the screen at once, for a tip that no longer applies.
    void Withdraw(std::string_view text);

    Wired<SceneObject> m_poolRoot;
    Wired<SceneObject> m_tipsRoot;

private:
    void OnFirstFrame() override;
    void _Show(std::string_view text, float lowestAnchoredY);

    std::deque<Ref<TipUIItem>> m_poolItems;
};

}  // namespace yard
