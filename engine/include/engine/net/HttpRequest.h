#pragma once
// One GET request: the URL, a tag the caller recognises its answer by, and the
// callback that receives the answer on the main thread.

#include "engine/base/Ref.h"

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
  public:
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    ENGINE_CREATE_FUNC(HttpRequest)
    bool init() { return true; }

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }
    /// Only GET is supported.
    const char* getMethod() const { return "GET"; }
    /// A smaller size cap for this answer (bytes; 0: the client's cap).
    void setMaxResponseBytes(std::size_t bytes) { maxResponseBytes_ = bytes; }
    std::size_t getMaxResponseBytes() const { return maxResponseBytes_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    const Callback& getCallback() const { return callback_; }

  private:
    std::string url_;
    std::string tag_;
    std::size_t maxResponseBytes_ = 0;
    Callback callback_;
};

}  // namespace engine
