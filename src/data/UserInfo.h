#pragma once
// Whether the player is in a developed region, as the feedback prompt wants to know:
// Chinese-language devices in China are, and otherwise the players whose country is
// the United States (asked of an IP-geolocation service when one is configured, else
// the device's own country).

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class PrefStore;
}

namespace tripeaks {

class HttpGet;

class UserInfo {
public:
    // `serviceUrl` is the address of the service (its "/json" path is asked); empty
    // asks nothing. The first UserInfo created becomes instacne. The flag starts true.
    explicit UserInfo(std::string serviceUrl, long timeoutMs = 5000);
    ~UserInfo();
    UserInfo(const UserInfo&) = delete;
    UserInfo& operator=(const UserInfo&) = delete;

    // The scene's region object, null before it exists and after it is gone.
    static UserInfo* instacne;
    // The flag of instacne; true without one.
    static bool IsDevelopedRegions();

    // The service address: `commandLine` (--geo-url) when given, else the stored
    // "GEO_URL", else empty.
    static std::string ServiceUrl(std::string_view commandLine, const engine::PrefStore& store);

    bool isDevelopedRegions() const { return isDevelopedRegions_; }
    // Looks the region up again (at creation and on each return to the foreground)
    // from the device's language and country codes. A "zh" device in "CN" decides at
    // once; otherwise the service is asked and the answer arrives through Poll(), or
    // without a service the device's country decides now.
    void Refresh(std::string_view language, std::string_view country);
    // Advances a running request (each frame); when it ends the flag is set from the
    // answer's country, or from the device's country when the request failed.
    void Poll();
    // Whether a request is waiting for its answer.
    bool Requesting() const { return request_ != nullptr; }

private:
    void Decide(std::string_view country);

    std::string serviceUrl_;
    long timeoutMs_;
    std::string fallbackCountry_;
    std::unique_ptr<HttpGet> request_;
    bool isDevelopedRegions_ = true;
};

}  // namespace tripeaks
