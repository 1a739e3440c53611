// A glossy billiards ball drawn on a disc that faces the camera, with its number upright on its face. The disc's
// normals point outward along it. A rainbow ball turns its hue round the face over time.
uniform sampler2D _NumberTex;  // white for the face, black for the outline
uniform vec4 _Hue;  // = 1 1 1 1
uniform vec4 _OutlineColor;  // = 0 0 0 1
uniform float _Scale;  // = 1
uniform float _Rainbow;  // = 0
uniform float _Reach;  // = 1.1

vec3 Rainbow(float turn) {
    return clamp(abs(fract(turn + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0, 0.0, 1.0) * 0.75 + 0.25;
}

vec4 Shade() {
    vec2 p = v_normal.xy * _Reach;
    float r2 = dot(p, p);
    float r = sqrt(r2);
    float pixel = fwidth(r);

    vec3 color = _Hue.rgb;
    if (_Rainbow > 0.5) color = Rainbow(atan(p.y, p.x) / 6.2831853 + u_time * 0.25);

    // Shading deepens the colour instead of greying it; the light comes from the upper left.
    float light = dot(vec3(p, sqrt(max(1.0 - r2, 0.0))), vec3(-0.4, 0.5, 0.77));
    color = mix(color * color * 0.6, color, clamp(light * 1.1 + 0.25, 0.0, 1.0));
    color += (1.0 - color) * 0.35 * clamp(r * 5.0 - 3.9, 0.0, 1.0) * clamp(dot(p, vec2(0.8, -1.2)) - 0.5, 0.0, 1.0);
    vec2 spot = mat2(3.2, -5.0, 2.4, 7.0) * (p - vec2(-0.4, 0.55));
    color = mix(color, vec3(1.0), 0.8 * clamp(3.0 - 3.0 * dot(spot, spot), 0.0, 1.0));

    // The middle of the face fills the ball; bigger balls keep their digits a little smaller.
    vec2 uv = p * (0.28 + 0.04 * (_Scale - 1.0)) + 0.5;
    vec4 number = texture(_NumberTex, uv) * step(abs(uv.x - 0.5), 0.5) * step(abs(uv.y - 0.5), 0.5);
    color = color * (1.0 - number.a) + _OutlineColor.rgb * (number.a - number.r) + vec3(1.0) * number.r;

    color = mix(color, _OutlineColor.rgb, clamp((r - 1.0) / pixel + 2.5, 0.0, 1.0));
    return vec4(color, 1.0) * v_color * clamp((1.0 - r) / pixel + 0.5, 0.0, 1.0);
}
