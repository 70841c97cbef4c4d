/*
 * Draws two overview pages into the asset folder, one of rendered models and one of finished
 * pictures. Both lay their items out row by row in a fixed grid whose height follows the item
 * count. The picture page reads its files back from disk through the list of written resources, so
 * it has to run after the pictures it should show.
 */
#include "contact_sheet.h"

#include <stb_image.h>

#include <cmath>

#include "palette.h"

namespace ag {

void writeContactSheet(Out& out, const std::vector<SheetItem>& items) {
    const int cell = 220, label = 26, cols = 7;
    // Rounds up, so a partly filled last row gets its space: 15 items give (15 + 6) / 7 = 3 rows.
    const int rows = int((items.size() + cols - 1) / cols);
    Image sheet(cols * cell, rows * (cell + label) + 40, glm::vec4(pal::uiDark, 1));
    sheet.text(out.bold(), "Iron Hive assets", 12, 28, 22, glm::vec4(1, 1, 1, 1));
    for (size_t i = 0; i < items.size(); ++i) {
        int cx = int(i % cols) * cell, cy = 40 + int(i / cols) * (cell + label);
        sheet.rect(float(cx) + 4, float(cy) + 4, float(cx + cell) - 4, float(cy + cell + label) - 4,
                   glm::vec4(pal::uiPanel, 1), 8);
        const auto& t = items[i].tris;
        if (!t.empty()) {
            Image img = render(t, orbitView(t, 35, 24, 0.1f), cell - 16, cell - 16, 2);
            sheet.paste(img, cx + 8, cy + 8);
        }
        sheet.textFit(out.regular(), items[i].label, float(cx) + cell / 2.0f, float(cy + cell) + 4,
                      float(cell) - 16, 15, glm::vec4(0.85f, 0.92f, 1, 1));
    }
    sheet.save(out.root() / "contact_sheet.png");
}

void writePictureSheet(Out& out) {
    std::vector<std::string> res;
    // The prefix is six characters long, and substr(6) leaves the bare resource name.
    for (const std::string& w : out.written())
        if (w.rfind("image ", 0) == 0) res.push_back(w.substr(6));
    const int cell = 96, cols = 16;
    const int rows = int((res.size() + cols - 1) / cols);
    Image sheet(cols * cell, rows * cell);
    // The checker makes transparent areas of a picture visible.
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            sheet.at(x, y) = ((x / 8 + y / 8) % 2) ? glm::vec4(0.45f, 0.47f, 0.5f, 1)
                                                   : glm::vec4(0.35f, 0.37f, 0.4f, 1);
    for (size_t i = 0; i < res.size(); ++i) {
        int w = 0, h = 0, n = 0;
        unsigned char* px = stbi_load(out.file(res[i], ".png").string().c_str(), &w, &h, &n, 4);
        // A picture that cannot be read leaves its cell empty, and the others keep their places.
        if (!px) continue;
        Image img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < 4; ++k)
                    img.at(x, y)[k] =
                        float(px[(size_t(y) * size_t(w) + size_t(x)) * 4 + size_t(k)]) / 255.0f;
        stbi_image_free(px);
        // Fits the longer side into 88 pixels: a 256 x 128 picture becomes 88 x 44 and is then
        // centred with margins of 4 and 26.
        float s = float(cell - 8) / float(std::max(w, h));
        float dw = float(w) * s, dh = float(h) * s;
        float cx = float(int(i % cols) * cell) + (float(cell) - dw) / 2;
        float cy = float(int(i / cols) * cell) + (float(cell) - dh) / 2;
        sheet.draw(img, cx, cy, dw, dh);
    }
    sheet.save(out.root() / "picture_sheet.png");
}

}  // namespace ag
