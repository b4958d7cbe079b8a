/*
 * Builds the sprite shaders, sets the OpenGL ES state that a batch draws with, and lists the
 * combinations of such states. Nothing is stored here: the functions act on the current context
 * and on whatever program, buffer or texture is bound, so binding comes first. `toStencil` sorts
 * clips by the same cases that `setStencil` applies, and `everyDrawState` combines those cases
 * with textures, blends and the two shader variants.
 */
#include "engine/render/GlStates.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <malloc.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/GlDevice.h"

namespace engine::gl {
namespace {

// The values double as attribute locations. Both programs are linked with them, so vertex pointers
// stay valid when the program changes.
enum Attribute : GLuint { kPosition, kColor, kUv };

// With a scale of 0.01 and an offset of -1, a position of 150 lands at 0.5 in clip space.
constexpr const char* kVertexShader = R"(
uniform vec4 projection; // scale, then offset
attribute vec2 position;
attribute vec4 color;
attribute vec2 uv;
varying vec4 tint;
varying vec2 texel;
void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    tint = color;
    texel = uv;
})";

// The bias keeps to the larger of two mip levels until a picture is nearly halved, which is visibly sharper.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
uniform float threshold;
varying vec4 tint;
varying vec2 texel;
void main() {
    vec4 result = texture2D(picture, texel, -0.4) * tint;
#ifdef ALPHA_TEST
    if (result.a <= threshold) discard;
#endif
    gl_FragColor = result;
})";

// `glGetString` answers null on an error, and a string view must not be built from null.
std::string_view glText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// The defines go in as a string of their own ahead of the source, which therefore cannot begin
// with a `#version` line. Deleting the shader only marks it: it lives for as long as it is
// attached to the program. A failed compilation surfaces as a failed link in `linkProgram`.
void attachShader(GLuint program, GLenum type, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(type);
    const char* sources[] = {defines, source};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLint toGl(TextureWrap wrap) {
    return wrap == TextureWrap::kRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

}  // namespace

// While a buffer is bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Asks glibc to hand free heap pages back to the system; with other C libraries it does nothing.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// The attribute locations must be bound before the link, which is when they take effect. Only the
// alpha-tested variant reads `threshold`; where the uniform is not active its location is -1,
// which GL ignores when a value is set.
Program linkProgram(bool alphaTest) {
    const char* defines = alphaTest ? "#define ALPHA_TEST\n" : "";
    const GLuint name = glCreateProgram();
    attachShader(name, GL_VERTEX_SHADER, defines, kVertexShader);
    attachShader(name, GL_FRAGMENT_SHADER, defines, kFragmentShader);
    glBindAttribLocation(name, kPosition, "position");
    glBindAttribLocation(name, kColor, "color");
    glBindAttribLocation(name, kUv, "uv");
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(name, sizeof reason, nullptr, reason);
        log::error("The sprite shader does not build: %s", reason);
    }
    return {name, glGetUniformLocation(name, "projection"), glGetUniformLocation(name, "threshold")};
}

// Sheets of any size need mipmaps on sides that are no power of two, and `setSampling` needs a cap
// on the levels, which is an extension in ES 2 and core from ES 3 on. So an ES 2 context with only
// the first extension answers false.
bool canMipmap() {
    const auto has = [](std::string_view extension) {
        return glText(GL_EXTENSIONS).find(extension) != std::string::npos;
    };
    return has("GL_OES_texture_npot") &&
           (has("GL_APPLE_texture_max_level") || !glText(GL_VERSION).starts_with("OpenGL ES 2"));
}

void enableVertexAttributes() {
    for (const GLuint attribute : {kPosition, kColor, kUv}) glEnableVertexAttribArray(attribute);
}

// Moves the start of all three attributes to vertex `first`, counted in vertices, so that indices
// can count from there. The vertex buffer must be bound, for GL records it with each pointer.
// Colour bytes are normalised: 255 reaches the shader as 1.0.
void pointAtVertex(size_t first) {
    const auto at = [first](size_t member) { return bufferOffset(first * sizeof(Vertex) + member); };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
}

// `levels` counts the full size too, while GL wants the last index: 4 levels give 3. Without the
// cap, a texture that lacks the levels down to one texel would be incomplete and not sample
// properly.
void setSampling(bool mipmapped, int levels) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (mipmapped) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, levels - 1);
}

void setWrap(TextureWrap u, TextureWrap v) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, toGl(u));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, toGl(v));
}

// Shapes that raise or lower the stencil write no colour. The colour mask governs `glClear` as
// well, so it has to be open again before a colour clear.
void setStencil(const ClipState& clip) {
    const bool paints = clip.stencilMode == StencilMode::kTest;
    glColorMask(paints, paints, paints, paints);
    (paints && clip.depth == 0 ? glDisable : glEnable)(GL_STENCIL_TEST);
    // Raising at depth 1 turns 1 into 2 and leaves other pixels alone, so a nested clip stays
    // inside its parent, and overlapping triangles do not raise a pixel twice. Lowering at depth 2
    // turns 2 back into 1.
    glStencilFunc(GL_EQUAL, clip.depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : clip.stencilMode == StencilMode::kRaise ? GL_INCR : GL_DECR);
}

// The enumerators must hold GL's own values, since they are cast and not mapped.
void setBlend(BlendFunc blend) {
    glBlendFunc(GLenum(blend.src), GLenum(blend.dst));
}

// The depth is dropped beyond zero or not, because it only changes the reference value of the
// test.
DrawState::Stencil toStencil(const ClipState& clip) {
    switch (clip.stencilMode) {
        case StencilMode::kTest: return clip.depth == 0 ? DrawState::Stencil::kNone : DrawState::Stencil::kTest;
        case StencilMode::kRaise: return DrawState::Stencil::kRaise;
        case StencilMode::kLower: return DrawState::Stencil::kLower;
    }
    return DrawState::Stencil::kNone;
}

// The result is a full product, the common textures first: 6 pairs of program and stencil with 40
// textures make 240 states for each blend. Without blends it is empty.
std::vector<DrawState> everyDrawState(std::span<const BlendFunc> blends) {
    using enum Texture::Kind;
    using enum DrawState::Stencil;
    const auto texture = [](Texture::Kind kind, bool powerOfTwoWidth, bool powerOfTwoHeight, int levels = 1,
                            TextureWrap wrapU = TextureWrap::kClamp) {
        return TextureState{.kind = kind,
                            .powerOfTwoWidth = powerOfTwoWidth,
                            .powerOfTwoHeight = powerOfTwoHeight,
                            .levels = levels,
                            .wrapU = wrapU};
    };
    // The full size and its smaller copies. The literal level counts in the loop below must keep
    // covering the numbers between 1 and this one.
    constexpr int kMostLevels = GlDevice::kMipLevels + 1;
    // The white picture of the vertex colours, a sheet, the glyphs, a square picture and a small one come with every
    // screen, and the launch draws them in every program; then the rarer sizes and numbers of levels, pictures that
    // repeat along their length, and textures that were drawn into.
    std::vector<TextureState> textures{texture(kPicture, true, true), texture(kPicture, false, false, kMostLevels),
                                       texture(kMask, true, true), texture(kPicture, true, true, kMostLevels),
                                       texture(kPicture, false, false)};
    // Taken before the rest is appended, as it marks where the common textures end.
    const size_t common = textures.size();
    // The loops below also come upon the common textures, which must not be listed twice.
    const auto addRest = [&](const TextureState& each) {
        if (std::ranges::find(textures, each) == textures.end()) textures.push_back(each);
    };
    for (const TextureWrap wrap : {TextureWrap::kClamp, TextureWrap::kRepeat}) {
        for (const int levels : {kMostLevels, 1, 3, 2}) {
            for (const bool powerOfTwoWidth : {false, true}) {
                for (const bool powerOfTwoHeight : {false, true}) {
                    addRest(texture(kPicture, powerOfTwoWidth, powerOfTwoHeight, levels, wrap));
                }
            }
        }
    }
    for (const Texture::Kind kind : {kMask, kTarget}) {
        for (const bool powerOfTwoWidth : {false, true}) {
            for (const bool powerOfTwoHeight : {false, true}) addRest(texture(kind, powerOfTwoWidth, powerOfTwoHeight));
        }
    }

    // Colour, inside clips, and a clip's shape: with its alpha tested, and as a whole quad.
    constexpr std::pair<bool, DrawState::Stencil> kPrograms[]{{false, kNone}, {false, kTest},  {true, kRaise},
                                                              {true, kLower}, {false, kRaise}, {false, kLower}};
    std::vector<DrawState> states;
    // Two passes, over textures 0 to 4 and then from 5 on, so that the common ones go through
    // every blend and program before a rarer one appears.
    for (const auto& [from, to] : {std::pair{size_t(0), common}, std::pair{common, textures.size()}}) {
        for (const BlendFunc blend : blends) {
            for (const auto& [alphaTest, stencil] : kPrograms) {
                for (size_t index = from; index < to; ++index) {
                    states.push_back(
                        {.alphaTest = alphaTest, .stencil = stencil, .texture = textures[index], .blend = blend});
                }
            }
        }
    }
    return states;
}

}  // namespace engine::gl
