#include "game/services/PrsCore_Analytic.h"

#include "game/core/AppCore.h"

namespace ih {

void PrsCore_Analytic::SendEvent(const std::string& prmEventName,
                                 const std::map<std::string, std::string>& prmDict) {
    ++ccvEventsAsked;
    if (AppCore::isDeveloperMode) return;
    std::string line = "SendEvent " + prmEventName;
    for (const auto& [k, v] : prmDict) line += " " + k + "=" + v;
    AppCore::cLog(false, line);
}

void PrsCore_Analytic::SendRequestLog(const std::string& LogCode, const std::string& LogValue) {
    ++ccvLogsAsked;
    ccvLastLogCode = LogCode;
    ccvLastLogValue = LogValue;
    if (AppCore::isDeveloperMode) return;
    AppCore::cLog(false, "SendRequestLog " + LogCode + " " + LogValue);
}

}  // namespace ih
