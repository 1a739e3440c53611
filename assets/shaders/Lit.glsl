// Polished toys: soft light, a highlight and a bright rim.
// blend: opaque
uniform float _Gloss;  // = 0.45
uniform float _Rim;  // = 0.22
uniform vec4 _EmissionColor;  // = 0 0 0 1

vec4 Shade() {
    vec4 base = BaseColor();
    return Fogged(vec4(base.rgb * v_light + (Sheen(_Gloss, _Rim) + _EmissionColor.rgb) * base.a, base.a));
}
