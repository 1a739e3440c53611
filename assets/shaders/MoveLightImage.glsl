// An image with a band of light sweeping across it.
uniform sampler2D _LightTex;
uniform vec4 _UvRect;       // = 0 0 1 1
uniform float _LightScale;  // = 0.5
uniform float _Speed;       // = 0.5
uniform float _UpScale;     // = 0

vec4 Shade() {
    vec4 color = BaseColor();
    vec2 place = (v_uv - _UvRect.xy) / (_UvRect.zw - _UvRect.xy);
    // The band spends half of each round off the picture.
    float across = (place.x - place.y * _UpScale - (fract(u_time * _Speed) * 4.0 - 1.5)) / _LightScale + 0.5;
    float band = smoothstep(0.5, 0.0, abs(across - 0.5));
    return vec4(color.rgb + texture(_LightTex, vec2(across, place.y)).rgb * band * 0.5 * color.a, color.a);
}
