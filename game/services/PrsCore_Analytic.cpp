/*
 * Builds usage reports and sends them to the log server as the query string of a single request
 * address. InitComp has to run first, as it fills the address, key and telemetry switch that the
 * rest reads. SendEvent and SendRequestLog both end in SendToServer, which drops the report unless
 * isSendingToServer allows it and otherwise hands the address from Get_RequestUri to MbvGeneral.
 * That address carries the access key, so text containing it must pass through HideSecret before
 * it reaches a log.
 */
#include "game/services/PrsCore_Analytic.h"

#include <cctype>
#include <cstdlib>

#include "engine/net/analytics_service.h"
#include "engine/net/http_client.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "game/core/AppCore.h"
#include "game/core/MbvGeneral.h"
#include "game/persistence/PlayerSettings.h"
#include "game/persistence/PrefItemStr.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"

namespace ih {

namespace {

// A variable that is set but empty counts as absent, so the setting is used instead; with neither,
// the result is "".
std::string fromEnvOrSetting(const char* env, const char* key) {
    if (const char* v = std::getenv(env); v && *v) return v;
    return PlayerSettings::Get().File().stringOr(key, "");
}

// A base address the game will send to: http or https, a host, nothing after the host but an
// optional port or path prefix; no query, fragment or credentials.
bool isUsableBase(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    const std::string s = url.substr(0, scheme);
    if (s != "http" && s != "https") return false;
    if (url.size() == scheme + 3) return false;
    for (char c : url.substr(scheme + 3))
        if (c == '?' || c == '#' || c == '@' || std::isspace(static_cast<unsigned char>(c)) ||
            std::iscntrl(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string languageName(eng::SystemLanguage l) {
    switch (l) {
        case eng::SystemLanguage::English:
            return "English";
        case eng::SystemLanguage::Turkish:
            return "Turkish";
        default:
            return "Unknown";
    }
}

}  // namespace

void PrsCore_Analytic::InitComp() {
    // Cleared first, so that both early returns below leave sending off.
    ccvUrl.clear();
    ccvSecretKey = fromEnvOrSetting("IRONHIVE_LOG_SERVER_KEY", "log_server_key");
    isTelemetryOn = PlayerSettings::Get().File().boolOr("telemetry", true);
    std::string url = fromEnvOrSetting("IRONHIVE_LOG_SERVER_URL", "log_server_url");
    while (!url.empty() && url.back() == '/') url.pop_back();
    if (url.empty()) return;
    if (!isUsableBase(url)) {
        eng::log::warning(
            "log_server_url is not an http or https address of a host; nothing is "
            "sent to the log server");
        return;
    }
    ccvUrl = url;
    // This check only warns: ccvUrl is already set, so requests still go out with an empty or
    // unusual key.
    bool keyLooksRight = ccvSecretKey.size() == 7;
    for (char c : ccvSecretKey) keyLooksRight &= std::isalnum(static_cast<unsigned char>(c)) != 0;
    if (!keyLooksRight)
        eng::log::warning(
            "log_server_key is not seven letters and digits; the server may refuse "
            "the requests");
}

bool PrsCore_Analytic::isSendingToServer() const {
    return !AppCore::isDeveloperMode && isTelemetryOn && !ccvUrl.empty();
}

std::string PrsCore_Analytic::Get_RequestUri(const std::string& LogCode,
                                             const std::string& LogValue) const {
    using eng::HttpClient;
    // Stays empty while the player preferences or their GameGuid item do not exist; the address is
    // built all the same.
    std::string guid;
    if (AppCore::thePC_PlayerPrefs)
        if (const PrefItemStr* g =
                AppCore::thePC_PlayerPrefs->Get_PreItemStr(PlayerPrefKey::GameGuid))
            guid = g->curValue;
    const eng::Device& d = eng::device();
    return ccvUrl + kLogPath + "?SecretKey=" + HttpClient::escape(ccvSecretKey) +
           "&&PlayerGuid=" + HttpClient::escape(guid) +
           "&Version=" + HttpClient::escape(AppCore::ccvVersion) +
           "&Platform=" + HttpClient::escape(d.platformName()) +
           "&LanguageCode=" + HttpClient::escape(languageName(d.systemLanguage())) +
           "&ScreenSizes=" + std::to_string(d.screenWidth()) + "x" +
           std::to_string(d.screenHeight()) + "&LogCode=" + HttpClient::escape(LogCode) +
           "&LogValue=" + HttpClient::escape(LogValue);
}

std::string PrsCore_Analytic::HideSecret(std::string prmText) const {
    // An empty key would match at each position and fill the text with asterisks.
    if (ccvSecretKey.empty()) return prmText;
    // The escaped form is searched too, because request addresses hold the key percent-encoded.
    // Resuming at + 3 steps over the inserted "***", so the loop ends even for a key made of
    // asterisks.
    for (const std::string& form : {ccvSecretKey, eng::HttpClient::escape(ccvSecretKey)}) {
        for (size_t at = prmText.find(form); at != std::string::npos;
             at = prmText.find(form, at + 3))
            prmText.replace(at, form.size(), "***");
    }
    return prmText;
}

void PrsCore_Analytic::SendEvent(const std::string& prmEventName,
                                 const std::map<std::string, std::string>& prmDict) {
    // Counted before the checks, so it includes events that are never sent.
    ++ccvEventsAsked;
    if (AppCore::isDeveloperMode || !isTelemetryOn) return;
    eng::analytics().recordEvent(prmEventName, prmDict);
    std::string value;
    // {Level: 2, Mode: A} becomes "Level:2|Mode:A"; the bar is added only once value has content.
    for (const auto& [k, v] : prmDict) value += (value.empty() ? "" : "|") + k + ":" + v;
    SendToServer(prmEventName, value);
}

// The counter and last values are recorded even if SendToServer drops the line. Events call
// SendToServer directly and leave them unchanged.
void PrsCore_Analytic::SendRequestLog(const std::string& LogCode, const std::string& LogValue) {
    ++ccvLogsAsked;
    ccvLastLogCode = LogCode;
    ccvLastLogValue = LogValue;
    SendToServer(LogCode, LogValue);
}

void PrsCore_Analytic::SendToServer(const std::string& LogCode, const std::string& LogValue) {
    if (!isSendingToServer()) return;
    const std::string uri = Get_RequestUri(LogCode, LogValue);
    if (MbvGeneral* g = AppCore::scrGeneral.get())
        g->SendRequestLog(uri);
    else
        MbvGeneral::GetRequest(uri);
}

}  // namespace ih
