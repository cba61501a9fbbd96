/*
 * Holds the outcome of one request and retains that request for its own lifetime, so a kept
 * response can still reach it; the request must not be null.
 */
#include "engine/net/HttpResponse.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request, bool succeeded, int statusCode, std::string errorText,
                           std::vector<std::uint8_t> body)
    : request_(request),
      succeeded_(succeeded),
      statusCode_(statusCode),
      errorText_(std::move(errorText)),
      body_(std::move(body)) {
    request_->retain();
}

HttpResponse::~HttpResponse() {
    request_->release();
}

}  // namespace engine
