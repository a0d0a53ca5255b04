/*
 * Runs each connectivity probe as an HTTPS GET and maps the transfer's state to a probe outcome,
 * with the HTTP client's ids serving as probe ids.
 */
#include "services/connectivity/HttpProbeClient.h"

#include <utility>

using engine::net::HttpOutcome;

HttpProbeClient::HttpProbeClient(std::string trustedAuthorityFile)
    : trustedAuthorityFile_(std::move(trustedAuthorityFile)) {}

ProbeClient::ProbeId HttpProbeClient::Start(const std::string& url, double timeoutSeconds) {
  engine::net::HttpRequest request;
  request.url = url;
  request.timeoutSeconds = timeoutSeconds;
  request.httpsOnly = true;  // only a checked certificate makes an answer trusted
  request.caFile = trustedAuthorityFile_;
  return http_.Get(std::move(request));
}

ProbeClient::Outcome HttpProbeClient::OutcomeOf(ProbeId id) const {
  switch (http_.Result(id).outcome) {
    case HttpOutcome::Pending: return Outcome::Running;
    case HttpOutcome::Answered: return Outcome::Reached;
    case HttpOutcome::ConnectionError: break;
  }
  // An outcome outside the cases above also ends here and reads as no connection.
  return Outcome::ConnectionError;
}
