// Put in front of every shader's file to make its fragment stage.
//
// A shader is a file in this folder that defines `vec4 Shade()` and answers a premultiplied colour; textures are
// premultiplied too. It blends by alpha unless it has the line "// blend: opaque" or "// blend: additive". Each
// `uniform` line (float, vec4 or sampler2D) is a material property, and a comment such as "// = 1 0.5 0 1" after it is
// the default. A texture that is not set is white.

in vec2 v_uv;
in vec4 v_color;   // vertex colour x "_Color" x the renderer's tint, premultiplied
in vec3 v_light;   // the diffuse and ambient light
in vec3 v_normal;  // in the camera's space, as is the next
in vec3 v_toEye;
in float v_fog;
out vec4 o_color;

uniform sampler2D _MainTex;
uniform vec3 u_toLight;
uniform vec4 u_fog;
uniform float u_time;  // real seconds

vec4 BaseColor() {
#ifdef HAS_TEXTURE
    return texture(_MainTex, v_uv) * v_color;
#else
    return v_color;
#endif
}

vec4 Fogged(vec4 color) {
#ifdef HAS_FOG
    color.rgb = mix(color.rgb, u_fog.rgb * color.a, u_fog.a * clamp(v_fog, 0.0, 1.0));
#endif
    return color;
}

// The highlight and bright rim of a polished toy.
vec3 Sheen(float gloss, float rim) {
    vec3 normal = normalize(v_normal);
    float facing = max(dot(normal, normalize(u_toLight + v_toEye)), 0.0);
    facing *= facing;
    facing *= facing;
    facing *= facing;
    float spot = facing * facing;
    spot *= spot;
    float edge = 1.0 - clamp(dot(normal, v_toEye), 0.0, 1.0);
    return vec3(gloss * (0.15 * facing + spot * spot) + rim * edge * edge * edge);
}

vec4 Premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

vec4 Shade();

void main() {
    o_color = Shade();
}
