// The first of the renderer's two passes that smooth the edges of shapes in a camera's finished picture, where
// multisampling would cost too much: it keeps only the pixels where the depth says that two faces meet, so that the
// pictures on the faces (numbers, outlines, the lines between bricks) stay as sharp as they were drawn.
// blend: opaque
// Samplers are of low precision unless told otherwise, and depth needs every bit.
precision highp sampler2D;
uniform sampler2D _DepthTex;
// The depth at which the distance that changes evenly across a flat face would be zero: the reciprocal of the
// distance under perspective, the distance itself in an orthographic view.
uniform float u_depthPole;

// Depth is stored in steps of this size.
const float kDepthStep = 1.0 / 16777216.0;
// A curved face bends its depth a little at every pixel; more than this share of the distance is an edge.
const float kCurvature = 5e-4;
// Where the depth bends by more than this share of its slope, two faces meet.
const float kCrease = 0.25;

// Across a flat face the depth changes by the same amount from pixel to pixel, in either projection. Where it
// bends, the pixel lies on a crease or beside the outline of a shape.
vec4 Shade() {
    vec2 uv = gl_FragCoord.xy / vec2(textureSize(_DepthTex, 0));
    float middle = texture(_DepthTex, uv).r;
    float left = textureOffset(_DepthTex, uv, ivec2(-1, 0)).r;
    float right = textureOffset(_DepthTex, uv, ivec2(1, 0)).r;
    float below = textureOffset(_DepthTex, uv, ivec2(0, -1)).r;
    float above = textureOffset(_DepthTex, uv, ivec2(0, 1)).r;
    vec2 bend = abs(vec2(left + right, below + above) - 2.0 * middle);
    vec2 slope = abs(vec2(right - left, above - below));
    float curvature = max(kCurvature * abs(middle - u_depthPole), 4.0 * kDepthStep);
    if (!any(greaterThan(bend, kCrease * slope + curvature))) discard;
    return vec4(1.0);
}
