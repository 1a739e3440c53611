// The vertex stage of every shader. What a shader does not read is dropped when the two are linked.

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec3 a_normal;

out vec2 v_uv;
out vec4 v_color;
out vec3 v_light;
out vec3 v_normal;
out vec3 v_toEye;
out float v_fog;

uniform mat4 u_modelView;
uniform mat3 u_normalMatrix;
uniform mat4 u_projection;
uniform vec4 u_tint;
uniform vec4 _Color;
uniform vec3 u_toLight;
uniform vec3 u_up;
uniform vec3 u_light;
uniform vec3 u_sky;
uniform vec3 u_ground;
uniform vec2 u_fogRange;

// Lets the light reach a little way round the far side, which keeps the shading soft.
const float kWrap = 0.25;

void main() {
    vec4 seen = u_modelView * vec4(a_position, 1.0);
    gl_Position = u_projection * seen;
    v_uv = a_uv;
    vec4 color = a_color * _Color * u_tint;
    v_color = vec4(color.rgb * color.a, color.a);

    v_normal = normalize(u_normalMatrix * a_normal);
    bool isOrthographic = u_projection[3][3] > 0.5;
    v_toEye = isOrthographic ? vec3(0.0, 0.0, -1.0) : normalize(-seen.xyz);
    float diffuse = max(dot(v_normal, u_toLight) + kWrap, 0.0) / (1.0 + kWrap);
    v_light = mix(u_ground, u_sky, dot(v_normal, u_up) * 0.5 + 0.5) + u_light * diffuse;
    v_fog = (seen.z - u_fogRange.x) / (u_fogRange.y - u_fogRange.x);
}
