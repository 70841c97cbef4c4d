#pragma once
// The platform's analytics service: named custom events with a few parameters. A phone build
// plugs the platform's own service in (setAnalyticsService); on a desktop the events are
// appended to a local file, one line each:
//   2026-12-24T15:31:24Z AreaOpened DistrictId=1 IsLoadFromPlayerPrefs=0 Version=...
// The file is kept small: past 1 MiB it is moved to "<file>.1" (replacing the older one).

#include <map>
#include <memory>
#include <string>

namespace eng {

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    // False when the service refused the event (it is dropped).
    virtual bool recordEvent(const std::string& name,
                             const std::map<std::string, std::string>& params) = 0;
};

class FileAnalytics : public AnalyticsService {
  public:
    static constexpr long long kMaxBytes = 1 << 20;
    // No path: every event is refused.
    explicit FileAnalytics(std::string path = {}) : path_(std::move(path)) {}
    bool recordEvent(const std::string& name,
                     const std::map<std::string, std::string>& params) override;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    bool warned_ = false;
};

AnalyticsService& analytics();
void setAnalyticsService(std::unique_ptr<AnalyticsService> service);

}  // namespace eng
