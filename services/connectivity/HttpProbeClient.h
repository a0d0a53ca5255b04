#pragma once
// Probes as HTTPS GETs on the engine's HTTP client. Any status from a server is a reached
// server; no trusted answer (resolve, connect, TLS, certificate, time-out, a scheme other than
// HTTPS) is a connection error. Redirects are not followed: a redirect is an answer too.

#include <cstddef>
#include <string>

#include "engine/net/HttpClient.h"
#include "services/connectivity/ProbeClient.h"

class HttpProbeClient final : public ProbeClient {
 public:
  // `trustedAuthorityFile`: certificate authorities (PEM) trusted beside the system's; empty: none.
  explicit HttpProbeClient(std::string trustedAuthorityFile = {});

  ProbeId Start(const std::string& url, double timeoutSeconds) override;
  void Pump() override { http_.Poll(); }
  Outcome OutcomeOf(ProbeId id) const override;
  void Stop(ProbeId id) override { http_.Cancel(id); }

  // Transfers not yet finished.
  std::size_t RunningCount() const { return http_.RunningCount(); }

 private:
  std::string trustedAuthorityFile_;
  engine::net::HttpClient http_;
};
