#pragma once
// A text that shows a sentence by code, a number, or both, and follows the player's language:
// when the language changes, RefreshAll rewrites every such text under the interface at once
// (shown or hidden), numbers with the new language's thousands separator.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace ih {

class Mbv_Ui_LangText : public eng::Component {
  public:
    // Shows the sentence (between a fixed prefix and suffix, such as ": 50") on the text now and
    // from now on in the current language. Returns the text, so that a factory call can be
    // wrapped.
    static eng::Text* Bind(eng::Text* prmText, const std::string& prmSentenceCode,
                           const std::string& prmSuffix = "", const std::string& prmPrefix = "");
    // Shows a whole number in the interface's form, after the sentence and the text between
    // ("Power : 1,500"); with no sentence code the number alone.
    static eng::Text* BindNumber(eng::Text* prmText, int64_t prmValue,
                                 const std::string& prmSentenceCode = "",
                                 const std::string& prmBetween = "");
    // Rewrites every bound text under the root.
    static void RefreshAll(eng::GameObject& prmRoot);

    void Refresh();
    std::string ccvSentenceCode, ccvPrefix, ccvSuffix;
    std::optional<int64_t> ccvNumber;  // written after the suffix
};

}  // namespace ih
