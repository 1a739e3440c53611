// Particles and sprites that the game recolours.
uniform vec4 _TintColor;  // = 1 1 1 1

vec4 Shade() {
    return BaseColor() * Premultiplied(_TintColor);
}
