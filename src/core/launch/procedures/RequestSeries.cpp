/*
 * Repeats a web request until an answer comes or the attempts run out, then lets the player start
 * over. `Listen` has to come before `Begin`, since it sets the handlers and subscribes to the
 * events that drive the series. Each failure leads straight into the next `Request`.
 */
#include "core/launch/procedures/RequestSeries.h"

#include "core/framework/GameCore.h"
#include "core/launch/screen/LaunchFormController.h"
#include "core/services/localization/Localize.h"
#include "core/services/web/WebRequestComponent.h"

namespace velmora {
namespace {

constexpr int kMaxRequestTimes = 5;

}  // namespace

void RequestSeries::Listen(Scope& scope, Handlers handlers) {
  m_Handlers = std::move(handlers);
  scope.Subscribe<WebRequestSuccessEventArgs>(this, &RequestSeries::OnWebRequestSuccess);
  scope.Subscribe<WebRequestFailureEventArgs>(this, &RequestSeries::OnWebRequestFailure);
}

void RequestSeries::Begin(std::string url) {
  Url = std::move(url);
  m_RequestTimes = 0;
  Request();
}

void RequestSeries::Request() {
  // Counted before the test: calls 1 to 5 send a request and the sixth opens the dialog. An empty
  // address opens it at once. `OfferRetry` resets the count, so the button starts again at 1.
  if (++m_RequestTimes > kMaxRequestTimes || Url.empty()) {
    OfferRetry();
  } else {
    m_SerialId = GameCore::WebRequest().AddWebRequest(Url);
  }
}

void RequestSeries::OnWebRequestSuccess(const WebRequestSuccessEventArgs& event) {
  if (event.SerialId == m_SerialId) m_Handlers.Answered(event.GetWebResponseBytes());
}

void RequestSeries::OnWebRequestFailure(const WebRequestFailureEventArgs& event) {
  // The event may belong to another request, which must not use up an attempt of this series.
  if (event.SerialId != m_SerialId) return;
  m_Handlers.Failed();
  Request();
}

void RequestSeries::OfferRetry() {
  m_RequestTimes = 0;
  LaunchFormController& screen = LaunchFormController::Instance();
  screen.ShowNetCircle(false);
  screen.ShowErrorDialog(Localize("ErrorTips1"), {this, &RequestSeries::Retry});
}

void RequestSeries::Retry() {
  LaunchFormController& screen = LaunchFormController::Instance();
  screen.HideErrorDialog();
  if (ShowsSpinnerOnRetry) screen.ShowNetCircle(true);
  Request();
}

}  // namespace velmora
