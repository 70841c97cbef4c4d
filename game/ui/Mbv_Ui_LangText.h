#pragma once
// A text that shows a sentence by code and follows the player's language: when the language
// changes, RefreshAll rewrites every such text under the interface at once (shown or hidden).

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
    // Rewrites every bound text under the root.
    static void RefreshAll(eng::GameObject& prmRoot);

    void Refresh();
    std::string ccvSentenceCode, ccvPrefix, ccvSuffix;
};

}  // namespace ih
