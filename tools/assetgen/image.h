#pragma once
// RGBA pictures drawn with anti-aliased signed-distance shapes, gradients, deterministic noise and
// text (stb_truetype), saved as PNG.

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace ag {

class Font;

class Image {
  public:
    Image() = default;
    Image(int w, int h, glm::vec4 fill = glm::vec4(0));
    int width() const { return w_; }
    int height() const { return h_; }
    glm::vec4& at(int x, int y) { return px_[size_t(y) * size_t(w_) + size_t(x)]; }
    const glm::vec4& at(int x, int y) const { return px_[size_t(y) * size_t(w_) + size_t(x)]; }

    // Blends `c` over the pixel with coverage a (0..1).
    void blend(int x, int y, glm::vec4 c, float a = 1.0f);
    // Fills where sdf(x, y) < 0 (pixel centres at +0.5), with one pixel of smoothing, inside the
    // given pixel box (the whole picture when the box is empty).
    void shape(const std::function<float(float, float)>& sdf, glm::vec4 c, glm::vec4 box = {});
    void rect(float x0, float y0, float x1, float y1, glm::vec4 c, float radius = 0);
    void circle(float cx, float cy, float r, glm::vec4 c);
    void ring(float cx, float cy, float r, float width, glm::vec4 c);
    void polygon(const std::vector<glm::vec2>& pts, glm::vec4 c);
    void line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 c);
    // Vertical gradient from `top` to `bottom` multiplied into the shape of a rounded rectangle.
    void gradientRect(float x0, float y0, float x1, float y1, glm::vec4 top, glm::vec4 bottom,
                      float radius = 0);
    // Multiplies every pixel's colour by 1 + amount * noise (noise in -1..1, period `cell` px).
    void noise(float amount, float cell, unsigned seed);
    void blur(int radius);
    void multiplyAlpha(float f);
    // Blends `img` unscaled with its top-left corner at (x, y).
    void paste(const Image& img, int x, int y);
    // Draws `img` scaled into the box (x, y, w, h).
    void draw(const Image& img, float x, float y, float w, float h, glm::vec4 tint = glm::vec4(1));
    void flipVertical();
    void rotate180();
    glm::vec4 average() const;

    // Text, UTF-8. align: 0 left, 1 centre, 2 right of x; y is the baseline.
    float text(const Font& f, const std::string& s, float x, float y, float size, glm::vec4 c,
               int align = 0);
    // Centred text in the box, shrunk until it fits the width.
    void textFit(const Font& f, const std::string& s, float cx, float cy, float maxW, float size,
                 glm::vec4 c);

    void save(const std::filesystem::path& file) const;

  private:
    int w_ = 0, h_ = 0;
    std::vector<glm::vec4> px_;
};

class Font {
  public:
    explicit Font(const std::filesystem::path& ttf);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    float width(const std::string& s, float size) const;
    const void* info() const { return info_; }

  private:
    std::vector<unsigned char> data_;
    void* info_ = nullptr;
};

std::vector<int> utf8Codepoints(const std::string& s);
glm::vec4 hex(const char* rgb, float alpha = 1.0f);  // "#RRGGBB"

}  // namespace ag
