// Sprites, particles and the interface.

vec4 Shade() {
    return BaseColor();
}
