#pragma once
// The picture paths and sentences the area interface root and the helm ask for. They follow
// the image catalogue's rules (folder + file name) and the sentence table; this is the one
// place to point at those tables.

#include <string>
#include <string_view>

namespace ih {

class UiLookups {
  public:
    static std::string Helms_Helm(std::string_view prmFileName) {
        return "Images/Ui/Helms/Helm/" + std::string(prmFileName);
    }
    static std::string MiniMap_Buttons(std::string_view prmFileName) {
        return "Images/Ui/MiniMap/Buttons/" + std::string(prmFileName);
    }
    static std::string Back(std::string_view prmFileName) {
        return "Images/Ui/Backs/" + std::string(prmFileName);
    }
    static std::string Bicon(std::string_view prmDir, std::string_view prmColor,
                             std::string_view prmFileName, std::string_view prmVersion) {
        return "Images/Ui/Bicons/" + std::string(prmDir) + "/bicon_" + std::string(prmColor) + "_" +
               std::string(prmFileName) + "_" + std::string(prmVersion);
    }
    // The sentence of a code in the player's language; the empty text until the sentence table
    // answers.
    static std::string Sentence(std::string_view prmCode) {
        (void)prmCode;
        return std::string();
    }
};

}  // namespace ih
