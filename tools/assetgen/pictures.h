#pragma once
// Flat pictures: interface images, minimap pieces, sign and billboard faces, ground tiles,
// emblems and the world's shadow pictures.

#include <string>

#include "image.h"
#include "out.h"

namespace ag {

Image raceEmblem(int race);  // "Sym_Background_Race_0N"
Image carServiceFace(const Out& out, bool turkish);
Image giftFace(int kind);  // 0 health, 1 MISSILE_04, 2 other ammunition
Image portalText(const Out& out);
Image energyGlow();
Image buildingMark(const std::string& kind, int race, bool capsule);  // minimap symbols

void buildInterfacePictures(Out& out);  // helm, backs, buttons, icons, fight, minimap UI
void buildWorldPictures(Out& out);      // ground, stains, signs, billboards, shadows

}  // namespace ag
