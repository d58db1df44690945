/*
 * Decides one flag from a country code, which comes from a web request or from the device. Refresh
 * starts a look-up and settles it at once when no request is needed; otherwise repeated Poll calls
 * finish it, and the flag keeps its earlier value until then. The first live object registers
 * itself in a static pointer, through which the flag can be read without holding the object.
 */
#include "data/UserInfo.h"

#include "data/CountryCode.h"
#include "data/HttpGet.h"
#include "data/MyString.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"

#include <algorithm>

namespace tripeaks {

UserInfo* UserInfo::instacne = nullptr;

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Changes ASCII letters alone, so the comparison of codes does not depend on the C locale.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace

UserInfo::UserInfo(std::string serviceUrl, long timeoutMs)
    : serviceUrl_(std::move(serviceUrl)), timeoutMs_(timeoutMs) {
    if (instacne == nullptr) instacne = this;
}

UserInfo::~UserInfo() {
    if (instacne == this) instacne = nullptr;
}

bool UserInfo::IsDevelopedRegions() { return instacne == nullptr || instacne->isDevelopedRegions_; }

std::string UserInfo::ServiceUrl(std::string_view commandLine, const engine::PrefStore& store) {
    if (!commandLine.empty()) return std::string(commandLine);
    return store.GetString(MyString::GEO_URL);
}

void UserInfo::Refresh(std::string_view language, std::string_view country) {
    // Drops a request still running, so its late answer can't overwrite what this look-up decides.
    request_.reset();
    // Kept as an own copy because Poll may need it many frames after the caller's view has gone.
    fallbackCountry_ = country;
    if (Lower(language) == "zh" && Lower(country) == "cn") {
        isDevelopedRegions_ = true;
        return;
    }
    if (serviceUrl_.empty()) {
        Decide(fallbackCountry_);
        return;
    }
    if (!IsWebAddress(serviceUrl_)) {
        engine::Log::Error("The region service address is not an http address");
        Decide(fallbackCountry_);
        return;
    }
    std::string url = serviceUrl_;
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += "/json";
    request_ = std::make_unique<HttpGet>(url, CountryCode::kMaxBytes, timeoutMs_);
    Poll();
}

void UserInfo::Poll() {
    if (!request_) return;
    HttpGet::State state = request_->Poll();
    if (state == HttpGet::State::Running) return;
    std::optional<CountryCode> answer;
    // A reply that yields no country leaves the answer empty and takes the same fallback as a
    // failed request.
    if (state == HttpGet::State::Succeeded) answer = CountryCode::FromJson(request_->Body());
    request_.reset();
    if (answer) {
        Decide(answer->countryCode);
    } else {
        engine::Log::Info("The region request failed, the device country is used");
        Decide(fallbackCountry_);
    }
}

void UserInfo::Decide(std::string_view country) { isDevelopedRegions_ = Lower(country) == "us"; }

}  // namespace tripeaks
