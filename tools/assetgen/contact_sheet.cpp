#include "contact_sheet.h"

#include <cmath>

#include "palette.h"

namespace ag {

void writeContactSheet(Out& out, const std::vector<SheetItem>& items) {
    const int cell = 220, label = 26, cols = 7;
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
            sheet.draw(img, float(cx) + 8, float(cy) + 8, float(cell - 16), float(cell - 16));
        }
        sheet.textFit(out.regular(), items[i].label, float(cx) + cell / 2.0f, float(cy + cell) + 4,
                      float(cell) - 16, 15, glm::vec4(0.85f, 0.92f, 1, 1));
    }
    sheet.save(out.root() / "contact_sheet.png");
}

}  // namespace ag
