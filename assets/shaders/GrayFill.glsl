// An image whose colours rise from the bottom to `_Amount` of its height; above that it is pale grey.
uniform vec4 _UvRect;   // = 0 0 1 1
uniform float _Amount;  // = 0

vec4 Shade() {
    vec4 color = BaseColor();
    float height = (v_uv.y - _UvRect.y) / (_UvRect.w - _UvRect.y);
    vec3 gray = vec3(0.7 * dot(color.rgb, vec3(0.3, 0.59, 0.11)) + 0.25 * color.a);
    return vec4(height <= _Amount ? color.rgb : gray, color.a);
}
