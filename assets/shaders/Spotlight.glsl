// A shade over the whole screen, with a round hole that fills `_UvRect` (left, bottom, right, top).
uniform vec4 _UvRect;  // = 2 2 3 3

vec4 Shade() {
    vec2 fromMiddle = (2.0 * v_uv - _UvRect.xy - _UvRect.zw) / (_UvRect.zw - _UvRect.xy);
    return v_color * smoothstep(0.96, 1.02, length(fromMiddle));
}
