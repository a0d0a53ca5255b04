#pragma once
// HTTP(S) GET requests on libcurl's multi interface. Nothing here blocks: the host calls Poll()
// once a frame, and callers look at their request's outcome when they resume. Certificates are
// always checked; a test may add its own certificate authority file. A request may be held to
// HTTPS (redirects included), follow redirects, and stream a successful body into a file.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  double timeoutSeconds = 10.0;         // the whole transfer; 0: no limit
  double connectTimeoutSeconds = 0;     // until connected, TLS included; 0: curl's own
  double stallSeconds = 0;              // no byte received for this long fails it; 0: never
  std::size_t maxBodyBytes = 1 << 20;   // a longer answer is cut off and flagged
  std::string caFile;                   // extra trusted authorities (PEM); empty: the system's
  bool httpsOnly = false;               // any other scheme, also behind a redirect, is refused
  bool followRedirects = false;         // at most MAX_REDIRECTS
  // When set, the body of a 2xx answer is written to this file (created or emptied) instead of
  // `body`; other answers keep theirs in `body`.
  std::string bodyFile;
};

inline constexpr long MAX_REDIRECTS = 5;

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
  // A connection error because the request broke the client's rules: a scheme not allowed
  // (also behind a redirect) or too many redirects. Asking again gives the same.
  bool refused = false;
  std::string error;          // why a connection error happened
  // The headers of the last answer (after redirects), names as the server wrote them.
  std::vector<std::pair<std::string, std::string>> headers;

  // The first header of that name, compared without case.
  std::optional<std::string> Header(std::string_view name) const;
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
