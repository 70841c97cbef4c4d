#pragma once
// The picture paths and sentences the area interface root and the helm ask for, in one place:
// the image catalogue and the sentence table.

#include <string>
#include <string_view>

#include "game/core/AppCore.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/rules/Lib_ImagePaths.h"

namespace ih {

class UiLookups {
  public:
    static std::string Helms_Helm(std::string_view prmFileName) {
        return Lib_ImagePaths::Get_ImagePath_By_Helms_Helm(prmFileName);
    }
    static std::string MiniMap_Buttons(std::string_view prmFileName) {
        return Lib_ImagePaths::Get_ImagePath_By_MiniMap_Buttons(prmFileName);
    }
    static std::string Back(std::string_view prmFileName) {
        return Lib_ImagePaths::Get_ImagePath_By_Back(prmFileName);
    }
    static std::string Bicon(std::string_view prmDir, std::string_view prmColor,
                             std::string_view prmFileName, std::string_view prmVersion) {
        return Lib_ImagePaths::Get_ImagePath_By_Bicon(prmDir, prmColor, prmFileName, prmVersion);
    }
    // The sentence of a code in the player's language.
    static std::string Sentence(std::string_view prmCode) {
        return AppCore::thePC_Lang ? AppCore::thePC_Lang->GetSent(prmCode) : std::string();
    }
};

}  // namespace ih
