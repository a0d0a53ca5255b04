#pragma once
// HTTP(S) GET requests on libcurl's multi interface. Nothing here blocks: the host calls Poll()
// once a frame, and callers look at their request's outcome when they resume. Certificates are
// always checked; a test may add its own certificate authority file.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  double timeoutSeconds = 10.0;
  std::size_t maxBodyBytes = 1 << 20;  // a longer answer is cut off and flagged
  std::string caFile;                  // extra trusted authorities (PEM); empty: the system's
};

enum class HttpOutcome {
  Pending,
  Answered,         // a server sent an HTTP status, whatever it was
  ConnectionError,  // no trusted answer: resolve, connect, TLS, certificate or time-out
};

struct HttpResponse {
  HttpOutcome outcome = HttpOutcome::Pending;
  long status = 0;
  std::string body;
  bool bodyTooLarge = false;  // the body was cut at maxBodyBytes
  std::string error;          // why a connection error happened
};

class HttpClient {
 public:
  using RequestId = uint64_t;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET; its outcome is Pending until a Poll() finishes it. Returns 0 when the
  // request could not even be started (logged).
  RequestId Get(HttpRequest request);

  // Advances every running transfer without waiting.
  void Poll();

  // The request's state; an unknown id reads as a connection error.
  const HttpResponse& Result(RequestId id) const;

  // Stops a request (running or finished) and forgets it.
  void Cancel(RequestId id);

  std::size_t RunningCount() const;

 private:
  struct Transfer;
  void Finish(Transfer& transfer, int curlCode);

  void* multi_ = nullptr;
  RequestId nextId_ = 1;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine::net
