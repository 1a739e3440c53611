// The second of the renderer's two passes that smooth the edges of shapes: it blends the pixels that the first kept
// along the edge they lie on. `_MainTex` is a copy of the camera's picture.
// blend: opaque

// An edge with less difference in brightness than this is left as it is.
const float kLeastContrast = 0.04;

float Brightness(vec4 color) {
    return dot(color.rgb, vec3(0.3, 0.59, 0.11));
}

vec4 Shade() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec2 uv = gl_FragCoord.xy * texel;
    vec4 middle = texture(_MainTex, uv);
    float n = Brightness(textureOffset(_MainTex, uv, ivec2(0, 1)));
    float s = Brightness(textureOffset(_MainTex, uv, ivec2(0, -1)));
    float e = Brightness(textureOffset(_MainTex, uv, ivec2(1, 0)));
    float w = Brightness(textureOffset(_MainTex, uv, ivec2(-1, 0)));
    float m = Brightness(middle);
    float brightest = max(max(max(n, s), max(e, w)), m);
    float darkest = min(min(min(n, s), min(e, w)), m);
    // Brightness rises across the edge along this; the edge itself runs square to it.
    vec2 across = vec2(e - w, n - s);
    if (brightest - darkest < kLeastContrast || dot(across, across) < 1e-6) return middle;

    // A staircase along the edge, averaged over a few pixels each way, becomes the slope that it stands for.
    vec2 along = normalize(vec2(-across.y, across.x)) * texel;
    vec4 sum = 4.0 * middle;
    for (int step = 1; step <= 3; ++step) {
        float weight = float(4 - step);
        sum += weight * (texture(_MainTex, uv + float(step) * along) + texture(_MainTex, uv - float(step) * along));
    }
    return sum / 16.0;
}
