#pragma once
// Fetches the more-games icon feed (a JSON list of other apps), picks one app
// icon address at random, downloads that picture and posts it as the
// notification "kMoreGameLoadSucceed" (the decoded engine::Image is the
// notification's object). Every failure ends in a log line and no post.

#include <cstddef>
#include <string>

#include "app/SingleTon.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class MoreGameLoader : public SingleTon<MoreGameLoader> {
  public:
    virtual ~MoreGameLoader() = default;

    /// The configured feed address (https only: the HTTP client refuses anything
    /// else); empty, as it starts, means no feed and no request.
    static void setFeedUrl(const std::string& url);
    static std::string feedUrl();

    /// Requests the feed ("Get_MoreGame"); its answer leads to the icon request ("Get_VLImage").
    void loadIcon();
    /// The answer to both requests, on the main thread.
    void httpRequestFinish(engine::HttpClient* client, engine::HttpResponse* response);

    /// One text value of `key`, chosen at random (arc4random), among the nodes three levels below
    /// the root (at most one per second-level node); "" for text that is not JSON, that nests
    /// deeper than a feed does, or without a match.
    std::string getResultbyJsonKey(const char* json, const char* key);

  private:
    friend class SingleTon<MoreGameLoader>;
    MoreGameLoader() = default;
    /// Sends one GET request, answered by httpRequestFinish (maxBytes 0: the client's cap).
    void request(const std::string& url, const char* tag, std::size_t maxBytes);
};
