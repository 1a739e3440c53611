// A cell of the hexagon board, in the colour of the skin.
// blend: opaque
uniform vec4 _MainTexColor;  // = 1 1 1 1

vec4 Shade() {
    return vec4(v_color.rgb * _MainTexColor.rgb, 1.0);
}
