/*
 * Ties a text to a sentence code: Bind stores the code, prefix and suffix in a component beside
 * the text, and each Refresh looks the sentence up again and rebuilds the whole string.
 */
#include "game/ui/Mbv_Ui_LangText.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/ui/UiLookups.h"

namespace ih {

eng::Text* Mbv_Ui_LangText::Bind(eng::Text* prmText, const std::string& prmSentenceCode,
                                 const std::string& prmSuffix, const std::string& prmPrefix) {
    if (!prmText) return nullptr;
    Mbv_Ui_LangText* bound = prmText->gameObject().getComponent<Mbv_Ui_LangText>();
    // Binding a text again reuses its component, so the new code replaces the old one and two
    // bindings do not compete for the same text.
    if (!bound) bound = prmText->gameObject().addComponent<Mbv_Ui_LangText>();
    bound->ccvSentenceCode = prmSentenceCode;
    bound->ccvPrefix = prmPrefix;
    bound->ccvSuffix = prmSuffix;
    bound->Refresh();
    return prmText;
}

void Mbv_Ui_LangText::RefreshAll(eng::GameObject& prmRoot) {
    std::vector<Mbv_Ui_LangText*> texts;
    prmRoot.getComponentsInChildren(texts);
    for (Mbv_Ui_LangText* t : texts) t->Refresh();
}

void Mbv_Ui_LangText::Refresh() {
    if (auto* txt = gameObject().getComponent<eng::Text>())
        txt->text = ccvPrefix + UiLookups::Sentence(ccvSentenceCode) + ccvSuffix;
}

}  // namespace ih
