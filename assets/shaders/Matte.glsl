// Lit at the vertices only: the cheap choice for ground, walls and bricks.
// blend: opaque

vec4 Shade() {
    return Fogged(BaseColor() * vec4(v_light, 1.0));
}
