/*
 * Draws a batch of textured triangles and its added highlight in one pass, with a shader of its
 * own run on the GL context of SDL's renderer. Create gives a pass only where that renderer is
 * desktop OpenGL with the needed functions. The first Draw to get past its checks builds the
 * program; Draw then saves the GL state, draws from the batch's own memory and puts the state
 * back, so that SDL can go on drawing. A null pass or a false from Draw means nothing was drawn
 * here and the caller has to draw the batch in two passes.
 */
#include "platform/sdl/GlGlowPass.h"

#include <cstring>
#include <type_traits>

#include "platform/core/Log.h"

#ifdef __EMSCRIPTEN__
// The browser's renderer is WebGL through SDL's GLES2 renderer, on a real GPU: the two passes stay.
struct GlGlowPass::Gl {};
// Gives no pass, so callers take the same path as on a desktop where the pass is not available.
std::unique_ptr<GlGlowPass> GlGlowPass::Create(SDL_Renderer*) {
    return nullptr;
}
GlGlowPass::GlGlowPass(SDL_Renderer* renderer) : renderer_(renderer) {}
GlGlowPass::~GlGlowPass() = default;
bool GlGlowPass::Build() {
    return false;
}
bool GlGlowPass::Draw(SDL_Texture*, const DrawBatch&, SDL_Rect, int) {
    return false;
}
#else

#include <SDL_opengl.h>

namespace {
// Pixels to clip space (the area's size) and the texture coordinates' scale; opaque output.
const char* const kVertexShader = R"(#version 110
attribute vec2 position;
attribute vec4 color;
attribute vec2 uv;
attribute float glow;
uniform vec4 toClip;
varying vec4 shade;
varying vec2 texel;
varying float highlight;
void main() {
    gl_Position = vec4(position.x * toClip.x - 1.0, 1.0 - position.y * toClip.y, 0.0, 1.0);
    shade = color;
    texel = uv * toClip.zw;
    highlight = glow;
}
)";
// The highlight is added after the tint, equally to red, green and blue: a texel of 0.5 with shade
// 0.8 and highlight 0.2 gives 0.6. Alpha is fixed at 1, which fits drawing with blending off.
const char* const kFragmentShader = R"(#version 110
uniform sampler2D picture;
varying vec4 shade;
varying vec2 texel;
varying float highlight;
void main() {
    gl_FragColor = vec4(texture2D(picture, texel).rgb * shade.rgb + vec3(highlight), 1.0);
}
)";
// These numbers are the locations Build binds before linking, and Draw uses them for its pointers.
// They must run from 0 without gaps, because the save and restore loops count up to kAttributes.
enum Attribute : GLuint { kPosition = 0, kColor = 1, kUv = 2, kGlow = 3, kAttributes = 4 };
}  // namespace

// SDL's GL functions, looked up on its context: the game links no GL library of its own.
struct GlGlowPass::Gl {
    // decltype takes the function's type without referring to its symbol, so nothing has to be
    // linked.
    decltype(&glGetIntegerv) GetIntegerv = nullptr;
    decltype(&glIsEnabled) IsEnabled = nullptr;
    decltype(&glEnable) Enable = nullptr;
    decltype(&glDisable) Disable = nullptr;
    decltype(&glViewport) Viewport = nullptr;
    decltype(&glDrawElements) DrawElements = nullptr;
    PFNGLCREATESHADERPROC CreateShader = nullptr;
    PFNGLSHADERSOURCEPROC ShaderSource = nullptr;
    PFNGLCOMPILESHADERPROC CompileShader = nullptr;
    PFNGLGETSHADERIVPROC GetShaderiv = nullptr;
    PFNGLDELETESHADERPROC DeleteShader = nullptr;
    PFNGLCREATEPROGRAMPROC CreateProgram = nullptr;
    PFNGLATTACHSHADERPROC AttachShader = nullptr;
    PFNGLBINDATTRIBLOCATIONPROC BindAttribLocation = nullptr;
    PFNGLLINKPROGRAMPROC LinkProgram = nullptr;
    PFNGLGETPROGRAMIVPROC GetProgramiv = nullptr;
    PFNGLDELETEPROGRAMPROC DeleteProgram = nullptr;
    PFNGLUSEPROGRAMPROC UseProgram = nullptr;
    PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation = nullptr;
    PFNGLUNIFORM1IPROC Uniform1i = nullptr;
    PFNGLUNIFORM4FPROC Uniform4f = nullptr;
    PFNGLBINDBUFFERPROC BindBuffer = nullptr;
    PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer = nullptr;
    PFNGLENABLEVERTEXATTRIBARRAYPROC EnableVertexAttribArray = nullptr;
    PFNGLDISABLEVERTEXATTRIBARRAYPROC DisableVertexAttribArray = nullptr;
    PFNGLGETVERTEXATTRIBIVPROC GetVertexAttribiv = nullptr;

    bool Load() {
        bool all = true;
        auto get = [&all](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)> >(SDL_GL_GetProcAddress(name));
            // One missing function makes the result false for good, and Create then drops the
            // pass.
            all = all && fn;
        };
        get(GetIntegerv, "glGetIntegerv"), get(IsEnabled, "glIsEnabled"), get(Enable, "glEnable");
        get(Disable, "glDisable"), get(Viewport, "glViewport"), get(DrawElements, "glDrawElements");
        get(CreateShader, "glCreateShader"), get(ShaderSource, "glShaderSource");
        get(CompileShader, "glCompileShader"), get(GetShaderiv, "glGetShaderiv");
        get(DeleteShader, "glDeleteShader"), get(CreateProgram, "glCreateProgram");
        get(AttachShader, "glAttachShader"), get(BindAttribLocation, "glBindAttribLocation");
        get(LinkProgram, "glLinkProgram"), get(GetProgramiv, "glGetProgramiv");
        get(DeleteProgram, "glDeleteProgram"), get(UseProgram, "glUseProgram");
        get(GetUniformLocation, "glGetUniformLocation"), get(Uniform1i, "glUniform1i");
        get(Uniform4f, "glUniform4f"), get(BindBuffer, "glBindBuffer");
        get(VertexAttribPointer, "glVertexAttribPointer");
        get(EnableVertexAttribArray, "glEnableVertexAttribArray");
        get(DisableVertexAttribArray, "glDisableVertexAttribArray");
        get(GetVertexAttribiv, "glGetVertexAttribiv");
        return all;
    }

    GLuint Compile(GLenum type, const char* source) {
        GLuint shader = CreateShader(type);
        ShaderSource(shader, 1, &source, nullptr);
        CompileShader(shader);
        GLint ok = 0;
        GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (ok) return shader;
        DeleteShader(shader);
        return 0;
    }
};

// The GL state the pass changes, as SDL left it.
struct SavedState {
    // SDL's renderer remembers the GL state it has set and skips calls it thinks needless, so a
    // value left changed could spoil its later draws.
    GLint program = 0, arrayBuffer = 0, elementBuffer = 0, viewport[4] = {};
    GLboolean blend = GL_FALSE, scissor = GL_FALSE;
    GLint attributeOn[kAttributes] = {};
};

std::unique_ptr<GlGlowPass> GlGlowPass::Create(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // SDL names its renderers; "opengles2" or "direct3d" is refused here, since the shaders and
    // function names are for desktop GL.
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0)
        return nullptr;
    // Without textures of any size SDL pads them into power-of-two rectangles of another kind.
    if (!SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two")) return nullptr;
    std::unique_ptr<GlGlowPass> pass(new GlGlowPass(renderer));
    if (!pass->gl_->Load()) return nullptr;
    return pass;
}

GlGlowPass::GlGlowPass(SDL_Renderer* renderer) : renderer_(renderer), gl_(std::make_unique<Gl>()) {}

GlGlowPass::~GlGlowPass() {
    // Without a current context there is nothing for a GL call to act on, so the delete is
    // skipped.
    if (program_ && SDL_GL_GetCurrentContext()) gl_->DeleteProgram(program_);
}

bool GlGlowPass::Build() {
    // Set before the outcome is known: after a failure `program_` stays 0, and Draw turns back at
    // its first line instead of compiling and warning every frame.
    tried_ = true;
    GLuint vs = gl_->Compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = gl_->Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    GLuint program = vs && fs ? gl_->CreateProgram() : 0;
    if (program) {
        gl_->AttachShader(program, vs);
        gl_->AttachShader(program, fs);
        gl_->BindAttribLocation(program, kPosition, "position");
        gl_->BindAttribLocation(program, kColor, "color");
        gl_->BindAttribLocation(program, kUv, "uv");
        gl_->BindAttribLocation(program, kGlow, "glow");
        gl_->LinkProgram(program);
        GLint linked = 0;
        gl_->GetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) gl_->DeleteProgram(program), program = 0;
    }
    // A linked program keeps its attached shaders alive, so these deletes take effect when the
    // program goes; after a failure they free the shaders.
    if (vs) gl_->DeleteShader(vs);
    if (fs) gl_->DeleteShader(fs);
    if (!program) {
        Log::Warn("the one-pass slime shader did not build: the slime is drawn in two passes");
        return false;
    }
    program_ = program;
    toClip_ = gl_->GetUniformLocation(program, "toClip");
    picture_ = gl_->GetUniformLocation(program, "picture");
    return true;
}

bool GlGlowPass::Draw(SDL_Texture* texture, const DrawBatch& batch, SDL_Rect area, int outputHeight) {
    if (tried_ && !program_) return false;
    // Glow is a separate array with one byte per vertex, so a shorter one would be read past its
    // end. An empty area would divide by zero in `toClip`.
    if (batch.glow.size() != batch.vertices.size() || area.w <= 0 || area.h <= 0) return false;
    float texW = 1, texH = 1;
    SDL_RenderFlush(renderer_);  // SDL's queued draws lie below the slime
    // Also fills texW and texH, the texture coordinates of the picture's far corner, by which the
    // shader scales uv.
    if (SDL_GL_BindTexture(texture, &texW, &texH) != 0) return false;
    if (!tried_ && !Build()) {
        SDL_GL_UnbindTexture(texture);
        return false;
    }
    Gl& gl = *gl_;
    SavedState saved;
    gl.GetIntegerv(GL_CURRENT_PROGRAM, &saved.program);
    gl.GetIntegerv(GL_ARRAY_BUFFER_BINDING, &saved.arrayBuffer);
    gl.GetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &saved.elementBuffer);
    gl.GetIntegerv(GL_VIEWPORT, saved.viewport);
    saved.blend = gl.IsEnabled(GL_BLEND);
    saved.scissor = gl.IsEnabled(GL_SCISSOR_TEST);
    for (GLuint a = 0; a < kAttributes; ++a)
        gl.GetVertexAttribiv(a, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &saved.attributeOn[a]);

    gl.UseProgram(program_);
    gl.Uniform1i(picture_, 0);
    // Vertices are in pixels from the area's top-left corner: in an area 200 wide, x = 0 maps to
    // -1, 50 to -0.5 and 200 to 1.
    gl.Uniform4f(toClip_, 2.f / static_cast<float>(area.w), 2.f / static_cast<float>(area.h), texW, texH);
    // With an output 720 high, an area at y = 100 and 200 high starts at row 420.
    gl.Viewport(area.x, outputHeight - area.y - area.h, area.w, area.h);  // GL counts rows from the bottom
    gl.Disable(GL_BLEND);
    gl.Disable(GL_SCISSOR_TEST);
    // With a buffer bound, GL would take the pointers below as offsets into it; with 0 it reads
    // the batch's memory, which must stay unchanged until DrawElements returns.
    gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    const PackedVertex* v = batch.vertices.data();
    const GLsizei stride = sizeof(PackedVertex);
    gl.VertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, &v->x);
    gl.VertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &v->r);
    gl.VertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, &v->u);
    gl.VertexAttribPointer(kGlow, 1, GL_UNSIGNED_BYTE, GL_TRUE, 1, batch.glow.data());
    for (GLuint a = 0; a < kAttributes; ++a) gl.EnableVertexAttribArray(a);
    gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                    batch.indices.data());

    // The pass turned on all four arrays, so those that were off must go off again, or later draws
    // could still read through pointers into this batch.
    for (GLuint a = 0; a < kAttributes; ++a)
        if (!saved.attributeOn[a]) gl.DisableVertexAttribArray(a);
    gl.BindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(saved.arrayBuffer));
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(saved.elementBuffer));
    if (saved.blend) gl.Enable(GL_BLEND);
    if (saved.scissor) gl.Enable(GL_SCISSOR_TEST);
    gl.Viewport(saved.viewport[0], saved.viewport[1], saved.viewport[2], saved.viewport[3]);
    gl.UseProgram(static_cast<GLuint>(saved.program));
    SDL_GL_UnbindTexture(texture);
    return true;
}
#endif
