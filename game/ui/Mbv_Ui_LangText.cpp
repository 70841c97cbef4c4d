/*
 * Keeps the parts of a displayed string in a component beside the text, so the string can be built
 * again when the language changes. Bind and BindNumber store the parts and call Refresh, the one
 * place where they are joined; RefreshAll repeats that for a whole tree of objects.
 */
#include "game/ui/Mbv_Ui_LangText.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/ui/UiLookups.h"
#include "game/ui/UiNumbers.h"

namespace ih {

namespace {

// Reusing the component keeps one binding per text, so binding again replaces the old parts.
Mbv_Ui_LangText* bindingOf(eng::Text& prmText) {
    Mbv_Ui_LangText* bound = prmText.gameObject().getComponent<Mbv_Ui_LangText>();
    return bound ? bound : prmText.gameObject().addComponent<Mbv_Ui_LangText>();
}

}  // namespace

eng::Text* Mbv_Ui_LangText::Bind(eng::Text* prmText, const std::string& prmSentenceCode,
                                 const std::string& prmSuffix, const std::string& prmPrefix) {
    if (!prmText) return nullptr;
    Mbv_Ui_LangText* bound = bindingOf(*prmText);
    bound->ccvSentenceCode = prmSentenceCode;
    bound->ccvPrefix = prmPrefix;
    bound->ccvSuffix = prmSuffix;
    // Without this, a number from an earlier BindNumber would still be written after the suffix.
    bound->ccvNumber.reset();
    bound->Refresh();
    return prmText;
}

eng::Text* Mbv_Ui_LangText::BindNumber(eng::Text* prmText, int64_t prmValue,
                                       const std::string& prmSentenceCode,
                                       const std::string& prmBetween) {
    if (!prmText) return nullptr;
    Mbv_Ui_LangText* bound = bindingOf(*prmText);
    bound->ccvSentenceCode = prmSentenceCode;
    // BindNumber takes no prefix, so one left by an earlier Bind has to go.
    bound->ccvPrefix.clear();
    bound->ccvSuffix = prmBetween;
    bound->ccvNumber = prmValue;
    bound->Refresh();
    return prmText;
}

void Mbv_Ui_LangText::RefreshAll(eng::GameObject& prmRoot) {
    std::vector<Mbv_Ui_LangText*> texts;
    prmRoot.getComponentsInChildren(texts);
    for (Mbv_Ui_LangText* t : texts) t->Refresh();
}

void Mbv_Ui_LangText::Refresh() {
    auto* txt = gameObject().getComponent<eng::Text>();
    if (!txt) return;
    // The order is prefix, sentence, suffix, number: "Power", " : " and 1500 give "Power : 1,500"
    // where the separator is a comma.
    std::string out = ccvPrefix;
    if (!ccvSentenceCode.empty()) out += UiLookups::Sentence(ccvSentenceCode);
    out += ccvSuffix;
    // Tests whether a number is present, not its value, so 0 is written too.
    if (ccvNumber) out += UiNumbers::Whole(*ccvNumber);
    txt->text = out;
}

}  // namespace ih
