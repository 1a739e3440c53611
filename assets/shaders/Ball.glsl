// A glossy ball painted on a flat disc, whose normals point outward along it. The pattern rolls with the ball, while
// the light and the number stay upright.
uniform sampler2D _Number;  // white for the face, black for the outline
uniform vec4 _Hue;  // = 1 1 1 1
uniform vec4 _NumberColor;  // = 1 1 1 1
uniform vec4 _OutlineColor;  // = 0 0 0 1
uniform vec4 _EdgeColor;  // = 0 0 0 1
uniform float _Reach;  // = 1.1

vec4 Shade() {
    vec2 p = v_normal.xy * _Reach;
    float r2 = dot(p, p);
    float r = sqrt(r2);
    float pixel = fwidth(r);

    vec4 pattern = texture(_MainTex, v_uv);
    vec3 color = _Hue.rgb * (1.0 - pattern.a) + pattern.rgb;

    // Shading deepens the colour instead of greying it.
    float light = dot(vec3(p, sqrt(max(1.0 - r2, 0.0))), vec3(-0.38, 0.52, 0.76));
    color = mix(color * color * 0.72, color, clamp(light * 1.05 + 0.28, 0.0, 1.0));
    color += (1.0 - color) * 0.3 * clamp(light * 3.5 - 2.5, 0.0, 1.0);
    color += (1.0 - color) * 0.3 * clamp(r * 6.0 - 4.6, 0.0, 1.0) * clamp(dot(p, vec2(0.9, -1.3)) - 0.6, 0.0, 1.0);

    vec2 spot = mat2(3.0, -5.2, 2.2, 7.2) * (p - vec2(-0.42, 0.58));
    color = mix(color, vec3(1.0), 0.85 * clamp(3.0 - 3.0 * dot(spot, spot), 0.0, 1.0));

    vec4 number = texture(_Number, p * 0.5 + 0.5);
    color = color * (1.0 - number.a) + _OutlineColor.rgb * (number.a - number.r) + _NumberColor.rgb * number.r;

    color = mix(color, _EdgeColor.rgb, clamp((r - 1.0) / pixel + 2.8, 0.0, 1.0));
    return vec4(color, 1.0) * v_color * clamp((1.0 - r) / pixel + 0.5, 0.0, 1.0);
}
