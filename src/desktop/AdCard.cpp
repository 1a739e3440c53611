/*
 * Builds the card for an advertisement and runs its countdown. `BuildAdCard` adds the countdown
 * component first, then makes the widgets and wires them into it. On each frame the component
 * takes time off and updates the text, the bar and the two groups, one shown while counting and
 * one when over. Both buttons close the card through the overlays and pass on whether the
 * countdown has run out.
 */
#include "desktop/AdCard.h"

#include "content/kit/Kit.h"
#include "desktop/Overlays.h"
#include "engine/system/Service.h"
#include "engine/system/Time.h"

namespace yard {
namespace {

constexpr float kVideoSeconds = 3;
constexpr float kInterstitialSeconds = 1;
/// A stall, or the time spent minimised, is not time watched.
constexpr float kLongestStep = 0.25f;

class AdCountdown final : public Component {
public:
    explicit AdCountdown(float seconds) : m_length(seconds), m_left(seconds) {}

    bool IsOver() const { return m_left <= 0; }

    // `BuildAdCard` fills these four after it has added the component. `OnWake` already uses them,
    // so they must be set before it runs.
    Wired<Text> m_seconds;
    Wired<Image> m_bar;
    Wired<SceneObject> m_whileCounting;
    Wired<SceneObject> m_whenOver;

private:
    void OnWake() override { _Show(); }

    void OnFrame() override {
        // After a stall of 2 seconds only 0.25 are taken off, so a video of 3 seconds needs at
        // least 12 frames.
        m_left -= std::min(Time::RealDelta(), kLongestStep);
        _Show();
    }

    void _Show() {
        // Rounded up, so 2.1 seconds left reads 3, and 0 appears only when the countdown is over.
        // `m_left` goes on falling below zero, hence the `max`.
        m_seconds->SetText(fmt::format("{:.0f}", std::ceil(std::max(m_left, 0.0f))));
        m_bar->SetFillAmount(Clamp01(1 - m_left / m_length));
        m_whileCounting->SetActive(!IsOver());
        m_whenOver->SetActive(IsOver());
    }

    float m_length;
    float m_left;
};

}  // namespace

void BuildAdCard(SceneObject& root, AdUnit unit) {
    const bool isVideo = unit == AdUnit::RewardedVideo;
    auto& countdown = root.Add<AdCountdown>(isVideo ? kVideoSeconds : kInterstitialSeconds);
    kit::Sky(root, kit::kNightSky).SetTakesHits(true);
    auto& card = kit::Board(root, "Card", {0, 0}, {600, 760});
    kit::Title(card, isVideo ? "VIDEO BREAK" : "AD BREAK");
    kit::Sunburst(card, {0, 150}, 400);
    kit::Paragraph(card, "Notice", "This card stands in for an advertisement.", {0, -40}, {480, 100}, 36);
    countdown.m_bar = kit::FillBar(card, "Progress", {0, -135}, {440, 40});

    auto& counting = kit::Node(card, "Counting");
    countdown.m_whileCounting = counting;
    kit::Icon(counting, "Picture", "Video", {0, 150}, 200);
    countdown.m_seconds = kit::Outlined(counting, "Seconds", "", {0, -225}, 84, kit::kGold);
    kit::Label(counting, "Hint", isVideo ? "Closing early earns nothing" : "Back in a moment", {0, -305}, 30,
               kit::kSoftInk);

    auto& over = kit::Node(card, "Over");
    countdown.m_whenOver = over;
    kit::PopIn(kit::Icon(over, "Picture", isVideo ? "Gift" : "Play", {0, 150}, 200).Object());
    auto& proceed = kit::Button(over, "AdContinue", isVideo ? "GET REWARD" : "CONTINUE", kit::Primary, {0, -255},
                                kit::kWideButtonSize);

    // The outcome is read at the click, not when the card is built.
    const auto close = [&countdown] { Service<Overlays>().Close(countdown.IsOver()); };
    proceed.onClick.Connect(countdown, close);
    kit::CloseButton(card, "AdClose").onClick.Connect(countdown, close);
}

}  // namespace yard
