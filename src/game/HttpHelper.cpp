/*
 * Sends one form post and holds the calling thread until it ends, turning both kinds of failure
 * into HttpError.
 */
#include "game/HttpHelper.h"

#include "base/Format.h"
#include "engine/net/HttpRequest.h"

namespace velmora {
namespace {

constexpr float kTimeoutSeconds = 50;
constexpr int kFirstErrorStatus = 400;

}  // namespace

std::string HttpHelper::Post(const std::string& url, std::string msg) {
  const Ref<HttpRequest> request = HttpRequest::Post(url, std::move(msg));
  request->SetHeader("Content-Type", "application/x-www-form-urlencoded");
  request->SetHeader("Accept", "*/*");
  request->SetHeader("User-Agent", "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 5.2)");
  request->SetHeader("Connection", "close");
  request->SetTimeout(kTimeoutSeconds);
  request->Send();
  request->Wait();
  // A request that failed on the way is reported with its own error, before the status is looked
  // at.
  if (!request->Error().empty()) throw HttpError(request->Error());
  // Status 399 still returns the body, while 400 throws and the body is dropped.
  if (request->Status() >= kFirstErrorStatus)
    throw HttpError(Format("The server answered with status {0}.", request->Status()));
  return request->Body();
}

}  // namespace velmora
