// One-line messages that fade in, stay a moment and float away, clear of the buttons and texts of the window on top,
// also of one that opens while they show. They run on real time.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "core/access/SingletonMono.h"

namespace yard {

class BaseWindow;
class TipUIItem;
class UIRect;

class TipUIMgr : public SingletonMono<TipUIMgr> {
public:
    /// Dropped when every line is in use.
    void SetTipText(std::string_view text);
    /// For a tip about one part of the screen: its line stands no lower than `lowest`, a height in screen pixels.
    void SetTipText(std::string_view text, float lowest);
    /// While `screen` is open, every tip stands no lower than `lowest` either, so that what the screen shows beneath
    /// stays clear; the lines that show already move up to it.
    void KeepClearBelow(BaseWindow& screen, float lowest);
    void BackToPool(TipUIItem& line);
    /// Takes the lines that show `text` off the screen at once, for a tip that no longer applies.
    void Withdraw(std::string_view text);

    Wired<SceneObject> m_poolRoot;
    Wired<SceneObject> m_tipsRoot;

private:
    /// How the lines that show already get to their new places.
    enum class Move { AtOnce, Gliding };

    void OnFirstFrame() override;
    void OnLateFrame() override;
    void _Show(std::string_view text, float lowestAnchoredY);
    /// The anchored height of a line whose lower edge stands at `lowest`, a height in screen pixels.
    float _AnchoredAt(float lowest) const;
    /// `keptClear` as `_KeptClear` answers it now.
    void _LayOut(Move move, const std::vector<Rect>& keptClear);
    static BaseWindow* _TopWindow();
    static std::vector<Rect> _KeptClear();
    float _ClearOf(UIRect& line, float height, const std::vector<Rect>& keptClear) const;
    bool _CoversAny(const std::vector<Rect>& keptClear) const;
    /// Screen pixels to one of the tips' units; zero before the tips are laid out.
    float _PixelsPerUnit() const;

    std::deque<Ref<TipUIItem>> m_poolItems;
    Ref<BaseWindow> m_clearingScreen;
    float m_lowest = 0;
    /// The window on top when the lines were last laid out.
    Ref<BaseWindow> m_laidOutUnder;
};

}  // namespace yard
