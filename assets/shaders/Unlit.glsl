// Solid colour that takes no light.
// blend: opaque

vec4 Shade() {
    return Fogged(BaseColor());
}
