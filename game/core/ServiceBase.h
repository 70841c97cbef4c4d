#pragma once
// Common shape of the game's service objects: started once per process, reset at every area
// start, and (for those that act each game second) called by the per-second dispatch.

namespace ih {

class ServiceBase {
  public:
    explicit ServiceBase(const char* name) : name_(name) {}
    virtual ~ServiceBase() = default;
    ServiceBase(const ServiceBase&) = delete;
    ServiceBase& operator=(const ServiceBase&) = delete;

    const char* serviceName() const { return name_; }

    virtual void InitComp() {}
    virtual void ResetComp(int prmSceneType) { (void)prmSceneType; }
    virtual void timerCheck_OneSec() {}

  private:
    const char* name_;
};

}  // namespace ih
