// One line of the tips.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace yard {

class Image;
class Text;

class TipUIItem : public Component {
public:
    /// `callback` is told when the line has left.
    void SetText(std::string_view text, std::function<void(TipUIItem&)> callback);
    void PlayEnterAnim();
    void PlayExitAnim() { m_isExitAnimPlaying = true; }
    /// Goes at once, without the exit.
    void Leave();
    const std::string& text() const;
    /// Floating away, on its own way up.
    bool IsLeaving() const { return m_isExitAnimPlaying; }

    Wired<Image> m_imgBg;
    Wired<Text> m_txtContent;
    float m_showTime = 2;
    float m_exitSpeed = 500;
    float m_targetPos = 500;
    /// The lowest anchored height its manager lays it out at, for a tip about one part of the screen.
    float m_lowestY = 0;

private:
    void OnFrame() override;
    void _SetAlpha(float alpha);

    bool m_isExitAnimPlaying = false;
    TaskHandle m_exitCall;
    std::function<void(TipUIItem&)> m_callback;
};

}  // namespace yard
