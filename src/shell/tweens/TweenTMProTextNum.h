// A component tween of the number that the label on its object shows.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/ComponentTween.h"

namespace yard {

class TweenTMProTextNum : public ValueTween<float> {
public:
    struct Callback {
        std::function<void()> call;
        bool oneShot = false;
    };

    static TweenTMProTextNum& Begin(SceneObject& object, float seconds, float startNum, float endNum);

    /// With one placeholder, "{0}", for the number.
    void SetFormat(std::string format) { m_strFormat = std::move(format); }
    void SetOnUpdate(std::function<void()> callback) { onUpdate = {{std::move(callback)}}; }
    float value() override { return _value; }
    void setValue(float value) override;

    /// Run after every sample.
    std::vector<Callback> onUpdate;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    static constexpr const char* kPlainFormat = "{0}";

    std::string m_strFormat = kPlainFormat;
    float _value = 0;
};

}  // namespace yard
