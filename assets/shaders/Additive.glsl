// Glows and sparks: adds light to what is behind.
// blend: additive
uniform vec4 _TintColor;  // = 1 1 1 1

vec4 Shade() {
    return BaseColor() * Premultiplied(_TintColor);
}
