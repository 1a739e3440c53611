// A component tween of the colour of the image on its object. Without one it reads black and writes nothing.
#pragma once

#include "engine/animation/ComponentTween.h"
#include "engine/ui/Image.h"

namespace yard {

class TweemUGUIColor : public ValueTween<Color> {
public:
    TweemUGUIColor() : ValueTween(kWhite) {}

    static TweemUGUIColor& Begin(SceneObject& object, float seconds, Color color) {
        return BeginTowards<TweemUGUIColor>(object, seconds, color);
    }

    Color value() override { return _Image() ? image->GetColor() : Rgb(0); }

    void setValue(Color color) override {
        if (_Image()) image->SetColor(color);
    }

protected:
    void OnUpdate(float factor, bool) override { setValue(Lerp(from, to, factor)); }

private:
    Ref<Image> _Image() { return image ? image : image = Object().Get<Image>(); }

    Ref<Image> image;
};

}  // namespace yard
