#pragma once
// One sentence of the sentence table: its code and its text in each language, indexed by
// LangType (0 English, 1 Turkish).

#include <array>
#include <string>

namespace ih {

class LangItem {
  public:
    LangItem() = default;
    LangItem(std::string prmSentenceCode, std::string prmSentEN, std::string prmSentTR)
        : ccvSentenceCode(std::move(prmSentenceCode)),
          arrSentences{std::move(prmSentEN), std::move(prmSentTR)} {}

    std::string ccvSentenceCode;
    std::array<std::string, 2> arrSentences;
};

}  // namespace ih
