#pragma once
#include <vector>

#include "out.h"
#include "units.h"

namespace ag {
// One picture of every unit and world piece, each drawn flat-shaded from the same three-quarter
// view with its name underneath: "contact_sheet.png" at the top of the asset folder.
void writeContactSheet(Out& out, const std::vector<SheetItem>& items);
// Every picture written so far on one page over a checker board: "picture_sheet.png".
void writePictureSheet(Out& out);
}  // namespace ag
