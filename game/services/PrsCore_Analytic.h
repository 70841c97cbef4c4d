#pragma once
// Usage reports: named analytics events and the remote log line. The log server's address
// ("log_server_url") and access key ("log_server_key") are settings, overridden by the
// environment (IRONHIVE_LOG_SERVER_URL, IRONHIVE_LOG_SERVER_KEY); with no address nothing is
// sent, and "telemetry = false" turns every report off. Nothing leaves the machine in developer
// mode. The access key is never written to a log.
//
// On a desktop the analytics events go to the platform's analytics service (a local file) and
// to the log server as requests of their own: LogCode is the event name, LogValue its
// parameters as "Name:value" pairs joined by "|", in name order.

#include <map>
#include <string>

#include "game/core/ServiceBase.h"

namespace ih {

class PrsCore_Analytic : public ServiceBase {
  public:
    static constexpr const char* kLogPath = "/en/Api/Test/TestALog";

    PrsCore_Analytic() : ServiceBase("PrsCore_Analytic") {}

    // Reads the server settings (and warns once about a bad address).
    void InitComp() override;

    void SendEvent(const std::string& prmEventName,
                   const std::map<std::string, std::string>& prmDict);
    void SendRequestLog(const std::string& LogCode, const std::string& LogValue);

    // The full request address for a log line (the query values percent-encoded).
    std::string Get_RequestUri(const std::string& LogCode, const std::string& LogValue) const;
    // Whether log lines and events are sent to the server at all.
    bool isSendingToServer() const;
    // The text with the access key blanked out, for anything that may reach a log.
    std::string HideSecret(std::string prmText) const;

    // Base address of the log server: scheme and host, no trailing slash.
    std::string ccvUrl;

    // Every event and log line asked for, in order (read by tests and the headless summary).
    int ccvEventsAsked = 0;
    int ccvLogsAsked = 0;
    std::string ccvLastLogCode;
    std::string ccvLastLogValue;

  private:
    void SendToServer(const std::string& LogCode, const std::string& LogValue);

    std::string ccvSecretKey;
    bool isTelemetryOn = true;
};

}  // namespace ih
