// Bends a camera's picture by a map whose red and green are offsets; mid grey is none.
// blend: opaque
uniform sampler2D _NormalTex;
uniform float _Strength;  // = 0.04

vec4 Shade() {
    return texture(_MainTex, v_uv + (texture(_NormalTex, v_uv).rg - 0.5) * _Strength);
}
