/*
 * Queues triangles in vertices_ and draws them with OpenGL ES 2 when the state they share is about
 * to change. use, pushMask and popMask flush the queue before they touch that state, because flush
 * reads it only at draw time. flush picks a program for the mask count and recolouring, sets
 * uniforms, masks and blending, and draws straight from the vector. begin must come first for each
 * target, and a last flush must follow the final triangles.
 */
#include "platform/render/batch.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tulvex {
namespace {

/// Of masks nested deeper, the outermost only limit the area.
constexpr size_t kMaxMasks = 6;

enum Attribute : GLuint { kPosition, kTexel, kTint };

// MASKS and RECOLOURS come from the lines that program() puts in front. Positions are pixels
// counted downwards, so y is flipped: on an 800 by 600 target, (0, 0) goes to (-1, 1) and (800,
// 600) to (1, -1).
constexpr const char* kVertexShader = R"(
  attribute vec2 position, texel;
  attribute vec4 tint;
  uniform vec2 target;
  varying vec2 vTexel;
  varying vec4 vTint;
  #if MASKS > 0
    uniform mat3 toMask[MASKS];
    varying vec2 vMask[MASKS];
  #endif
  void main() {
    gl_Position = vec4(position / target * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
    vTexel = texel;
    vTint = tint;
    #if MASKS > 0
      for (int i = 0; i < MASKS; ++i) vMask[i] = (toMask[i] * vec3(position, 1.0)).xy;
    #endif
  }
)";

// Texels are premultiplied, so a recolouring first divides by alpha, with a floor of 0.001 against
// division by zero, and multiplies by the new alpha afterwards. A mask counts by its red channel
// alone, and step makes it zero outside 0 to 1, where clamping would smear its edge.
constexpr const char* kFragmentShader = R"(
  precision highp float;
  uniform sampler2D picture;
  varying vec2 vTexel;
  varying vec4 vTint;
  #if MASKS > 0
    uniform sampler2D mask[MASKS];
    varying vec2 vMask[MASKS];
  #endif
  #if RECOLOURS
    uniform mat4 linear;
    uniform vec4 terms[3];
  #endif
  void main() {
    vec4 c = texture2D(picture, vTexel);
    #if RECOLOURS
      c.rgb /= max(c.a, 0.001);
      c = clamp(terms[0] + linear * c + (terms[1] + terms[2] * c) * c * c, 0.0, 1.0);
      c.rgb *= c.a;
    #endif
    #if MASKS > 0
      for (int i = 0; i < MASKS; ++i) {
        vec2 inside = step(abs(vMask[i] - 0.5), vec2(0.5));
        c *= texture2D(mask[i], vMask[i]).r * inside.x * inside.y;
      }
    #endif
    gl_FragColor = c * vTint;
  }
)";

/// Every effect as one formula: constant + linear c + square c² + cube c³.
struct Recolouring {
  // Starts as the identity, so an effect overwrites only what it changes. Each row belongs to one
  // source channel, which is the column order that glUniformMatrix4fv expects.
  float linear[4][4] = {{1}, {0, 1}, {0, 0, 1}, {0, 0, 0, 1}};  ///< By source channel, then by result channel.
  float terms[3][4] = {};

  /// Mixes in a ramp from `dark` to `light` by the brightness of the colour.
  void ramp(const Effect::Rgba& dark, const Effect::Rgba& light, double share) {
    constexpr double kLuma[] = {0.299, 0.587, 0.114};
    for (int to = 0; to < 3; ++to) {
      terms[0][to] = static_cast<float>(dark[to] * share);
      for (int from = 0; from < 3; ++from) {
        // The ramp is dark + brightness * (light - dark); its slope goes here and dark into the
        // constant. From black to white at a share of 0.5, red keeps 0.5 + 0.5 * 0.299 = 0.6495 of
        // itself.
        linear[from][to] = static_cast<float>(std::lerp(linear[from][to], kLuma[from] * (light[to] - dark[to]), share));
      }
    }
  }

  /// Mixes in an opacity from that of `dark` to that of `light` by the brightness of the colour. It is exact where the
  /// two are equal or the picture is opaque.
  void fade(double dark, double light, double share) {
    constexpr double kLuma[] = {0.299, 0.587, 0.114};
    // From dark 0.5 to light 1 at full share, alpha is halved here and the next line adds up to
    // 0.5 by brightness: opaque black ends at 0.5, opaque white at 1.
    linear[3][3] = static_cast<float>(std::lerp(1.0, dark, share));
    for (int from = 0; from < 3; ++from) linear[from][3] = static_cast<float>(kLuma[from] * (light - dark) * share);
  }

  void curve(int channel, const Effect::Rgba& coefficients) {
    terms[0][channel] = static_cast<float>(coefficients[0]);
    linear[channel][channel] = static_cast<float>(coefficients[1]);
    terms[1][channel] = static_cast<float>(coefficients[2]);
    terms[2][channel] = static_cast<float>(coefficients[3]);
  }
};

Recolouring recolouring(const Effect& effect) {
  using enum Effect::Kind;
  Recolouring result;
  switch (effect.kind) {
    case None: break;
    case Monotone: result.ramp({}, effect.values[0], effect.amount); break;
    case Duotone:
      result.ramp(effect.values[0], effect.values[1], effect.amount);
      result.fade(effect.values[0][3], effect.values[1][3], effect.amount);
      break;
    case Grayscale:
    case Desaturate: result.ramp({}, {1, 1, 1}, effect.amount); break;
    // White gives 1.2 in red, which the shader clamps to 1; a grey of 0.5 gives 0.6, 0.5 and 0.38.
    case Sepia: result.ramp({}, {1.2, 1, 0.76}, effect.amount); break;
    case Exposure:
      for (int channel = 0; channel < 3; ++channel) result.curve(channel, {0, std::exp2(effect.amount)});
      break;
    case Brightness:
      for (int channel = 0; channel < 3; ++channel) result.curve(channel, {effect.amount, 1});
      break;
    case ColorPolynomial:
      for (int channel = 0; channel < 4; ++channel) result.curve(channel, effect.values[channel]);
      break;
  }
  return result;
}

// Without an effect, leftover amounts and values are ignored, so they cannot split a batch.
bool same(const Effect& a, const Effect& b) {
  return a.kind == b.kind && (a.kind == Effect::Kind::None || (a.amount == b.amount && a.values == b.values));
}

// A shader that fails to compile makes the link fail, which program() checks. Deletion only marks
// the shader while it is attached, so it lives as long as the program needs it.
void attach(GLuint program, GLenum type, const std::string& source) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

}  // namespace

void Batch::begin(int width, int height) {
  target_ = {1.0 * width, 1.0 * height};
  glViewport(0, 0, width, height);
  for (const GLuint attribute : {kPosition, kTexel, kTint}) glEnableVertexAttribArray(attribute);
}

void Batch::use(GLuint texture, const Drawable& style, bool opaque) {
  if (texture == texture_ && style.blend == blend_ && opaque == opaque_ && same(style.effect, effect_)) return;
  flush();
  texture_ = texture;
  blend_ = style.blend;
  effect_ = style.effect;
  opaque_ = opaque;
}

void Batch::pushMask(GLuint texture, const Transform& toMask) {
  flush();
  masks_.push_back({texture, toMask});
}

void Batch::popMask() {
  flush();
  // Each pop needs an earlier push, as pop_back on an empty vector is undefined.
  masks_.pop_back();
}

void Batch::triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  vertices_.insert(vertices_.end(), {a, b, c});
}

void Batch::quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  // The two triangles share the diagonal from a to c, so the corners must come in order round the
  // edge.
  vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void Batch::flush() {
  // The address of vertices_[0] is taken below, so an empty batch must stop here.
  if (vertices_.empty()) return;
  const size_t masks = std::min(masks_.size(), kMaxMasks);
  const bool recolours = effect_.kind != Effect::Kind::None;
  const GLuint shader = program(masks, recolours);
  glUseProgram(shader);
  glUniform2f(glGetUniformLocation(shader, "target"), static_cast<float>(target_.width),
              static_cast<float>(target_.height));
  if (recolours) {
    const Recolouring formula = recolouring(effect_);
    glUniformMatrix4fv(glGetUniformLocation(shader, "linear"), 1, GL_FALSE, formula.linear[0]);
    glUniform4fv(glGetUniformLocation(shader, "terms"), 3, formula.terms[0]);
  }
  applyMasks(shader, masks);
  applyBlend();
  // applyMasks leaves another unit active. The picture sampler is never set and so reads unit 0,
  // its default.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // These point into the vector itself, which must stay unchanged until glDrawArrays returns.
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].x);
  glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].u);
  glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].tint);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  vertices_.clear();
}

void Batch::applyMasks(GLuint program, size_t count) const {
  if (count == 0) return;
  std::vector<GLint> units;
  std::vector<float> matrices;
  // Takes the innermost masks: of eight, with a count of six, indices 2 to 7 go to units 1 to 6.
  // Unit 0 is the picture's.
  for (size_t i = masks_.size() - count; i < masks_.size(); ++i) {
    units.push_back(static_cast<GLint>(units.size() + 1));
    glActiveTexture(GL_TEXTURE0 + units.back());
    glBindTexture(GL_TEXTURE_2D, masks_[i].texture);
    const Transform& t = masks_[i].toMask;
    for (const double value : {t.a, t.b, 0.0, t.c, t.d, 0.0, t.tx, t.ty, 1.0})
      matrices.push_back(static_cast<float>(value));
  }
  glUniform1iv(glGetUniformLocation(program, "mask"), static_cast<GLsizei>(count), units.data());
  glUniformMatrix3fv(glGetUniformLocation(program, "toMask"), static_cast<GLsizei>(count), GL_FALSE, matrices.data());
}

void Batch::applyBlend() const {
  // Masks and effects can lower alpha even for an opaque picture, so either brings blending back.
  if (opaque_ && blend_ == Blend::Normal && masks_.empty() && effect_.kind == Effect::Kind::None) {
    return glDisable(GL_BLEND);
  }
  glEnable(GL_BLEND);
  switch (blend_) {
    case Blend::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Add: return glBlendFunc(GL_ONE, GL_ONE);
    // Gives s * d + d * (1 - alpha), so a clear premultiplied source leaves the target as it was.
    case Blend::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
  }
}

// One program for each need: without a graphics card, the plain one is half again as fast as a general one.
GLuint Batch::program(size_t masks, bool recolours) {
  // A new key starts at 0, which OpenGL never gives to a program, so 0 means not built yet.
  GLuint& program = programs_[{masks, recolours}];
  if (program != 0) return program;
  program = glCreateProgram();
  const std::string needs = fmt::format("#define MASKS {}\n#define RECOLOURS {:d}\n", masks, recolours);
  attach(program, GL_VERTEX_SHADER, needs + kVertexShader);
  attach(program, GL_FRAGMENT_SHADER, needs + kFragmentShader);
  // Takes effect only at the next link, so it must come before glLinkProgram.
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kTexel, "texel");
  glBindAttribLocation(program, kTint, "tint");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("The graphics driver refused the game's shaders.");
  return program;
}

}  // namespace tulvex
