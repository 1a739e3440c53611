// One line of the tips.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace yard {

class Image;
class Text;
class UIRect;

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
    /// Stands at that anchored height at once.
    void PlaceAt(float height);
    /// Moves there smoothly, for a line that must make way while it shows.
    void GlideTo(float height);
    /// The anchored height it stands at, or glides to.
    float PlacedAt() const;

    Wired<Image> m_imgBg;
    Wired<Text> m_txtContent;
    float m_showTime = 2;
    float m_exitSpeed = 500;
    float m_targetPos = 500;
    /// The lowest anchored height its manager lays it out at, for a tip about one part of the screen.
    float m_lowestY = 0;

private:
    void OnFrame() override;
    void _Glide(UIRect& rect);
    void _SetAlpha(float alpha);

    bool m_isExitAnimPlaying = false;
    std::optional<float> m_glideTo;
    TaskHandle m_exitCall;
    std::function<void(TipUIItem&)> m_callback;
};

}  // namespace yard
