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
    void BackToPool(TipUIItem& line);
    /// Takes the lines that show `text` off the screen at once, for a tip that no longer applies.
    void Withdraw(std::string_view text);

    Wired<SceneObject> m_poolRoot;
    Wired<SceneObject> m_tipsRoot;

private:
    void OnFirstFrame() override;

    std::deque<Ref<TipUIItem>> m_poolItems;
};

}  // namespace yard
