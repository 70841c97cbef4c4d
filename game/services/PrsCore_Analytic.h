#pragma once
// Usage reports: named analytics events and the remote log line. Nothing leaves the machine in
// developer mode. The transport arrives with the outside-services subsystem; until then both
// calls only write a debug line when asked to.

#include <map>
#include <string>

#include "game/core/ServiceBase.h"

namespace ih {

class PrsCore_Analytic : public ServiceBase {
  public:
    PrsCore_Analytic() : ServiceBase("PrsCore_Analytic") {}

    void SendEvent(const std::string& prmEventName,
                   const std::map<std::string, std::string>& prmDict);
    void SendRequestLog(const std::string& LogCode, const std::string& LogValue);

    // Every event and log line asked for, in order (read by tests and the headless summary).
    int ccvEventsAsked = 0;
    int ccvLogsAsked = 0;
    std::string ccvLastLogCode;
    std::string ccvLastLogValue;
};

}  // namespace ih
