#pragma once
// The answer to an HttpRequest: succeeded only for a final 2xx status within the
// size cap; otherwise the error text says why ("unsupported url", "timeout",
// "response too large", "http status 404", ...).

#include "engine/base/Ref.h"
#include "engine/net/HttpRequest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class HttpResponse : public Ref {
  public:
    /// Retains the request.
    HttpResponse(HttpRequest* request, bool succeeded, int statusCode, std::string errorText,
                 std::vector<std::uint8_t> body);
    ~HttpResponse() override;

    HttpRequest* getRequest() const { return request_; }
    const std::string& getTag() const { return request_->getTag(); }
    bool succeeded() const { return succeeded_; }
    /// 0 when no answer arrived.
    int getStatusCode() const { return statusCode_; }
    const std::string& getErrorText() const { return errorText_; }
    const std::vector<std::uint8_t>& getBody() const { return body_; }

  private:
    HttpRequest* request_;
    bool succeeded_;
    int statusCode_;
    std::string errorText_;
    std::vector<std::uint8_t> body_;
};

}  // namespace engine
