#pragma once

#include <string>

#include "base/Delegate.h"
#include "base/Scope.h"

namespace velmora {

struct WebRequestFailureEventArgs;
struct WebRequestSuccessEventArgs;

// Fetches one document of the launch in up to five attempts. When they are used up, the error dialog offers five more.
class RequestSeries : public Trackable {
 public:
  struct Handlers {
    // Calls `Request` if the answer is of no use.
    Delegate<void(const std::string& text)> Answered;
    // The next attempt follows by itself.
    Action Failed = {};
  };

  void Listen(Scope& scope, Handlers handlers);
  // Makes the first attempt of a new series.
  void Begin(std::string url);
  // Makes the next attempt.
  void Request();

  std::string Url;
  bool ShowsSpinnerOnRetry = true;

 private:
  void OnWebRequestSuccess(const WebRequestSuccessEventArgs& event);
  void OnWebRequestFailure(const WebRequestFailureEventArgs& event);
  void OfferRetry();
  void Retry();

  Handlers m_Handlers;
  int m_RequestTimes = 0;
  int m_SerialId = -1;
};

}  // namespace velmora
