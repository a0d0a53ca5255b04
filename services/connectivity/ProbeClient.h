#pragma once
// What a connectivity check needs of the network: start a GET, learn whether it reached a server,
// stop it. The game's client is HttpProbeClient; tests script their own.

#include <cstdint>
#include <string>

class ProbeClient {
 public:
  using ProbeId = uint64_t;
  enum class Outcome { Running, Reached, ConnectionError };

  virtual ~ProbeClient() = default;

  // Starts a probe; 0 when it could not be started.
  virtual ProbeId Start(const std::string& url, double timeoutSeconds) = 0;
  // Advances every running probe without waiting; called once a frame.
  virtual void Pump() = 0;
  // An unknown probe reads as a connection error.
  virtual Outcome OutcomeOf(ProbeId id) const = 0;
  // Stops a probe, running or finished, and forgets it.
  virtual void Stop(ProbeId id) = 0;
};
