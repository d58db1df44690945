#pragma once
// The remote-configuration service: flags the attribution status reads. A device
// build wraps the vendor's service; the desktop form (LocalAttribution) serves the
// defaults it is given.

#include <functional>
#include <map>
#include <string>

namespace tripeaks {

struct RemoteFetchResult {
    bool completed = false;      // the fetch task finished (it may still have failed)
    bool succeeded = false;      // the service's last fetch status is success
    std::string lastFetchStatus;  // the status's name, for the log
    std::string fetchTime;        // when the values were fetched
};

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    // Sets the values used until fetched ones are activated; `done` runs once set.
    virtual void SetDefaults(std::map<std::string, bool> defaults, std::function<void()> done) = 0;
    // Fetches the remote values; `done` runs on the main thread when the fetch ends.
    virtual void Fetch(std::function<void(RemoteFetchResult)> done) = 0;
    // Makes the last fetched values the current ones.
    virtual void Activate() = 0;
    virtual bool GetBool(const std::string& key) const = 0;
};

}  // namespace tripeaks
