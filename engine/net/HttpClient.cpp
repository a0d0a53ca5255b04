/*
 * Runs HTTP GET transfers side by side on one curl multi handle without waiting for them. Get
 * prepares an easy handle whose callbacks point at a heap-allocated Transfer; Poll lets curl push
 * data through those callbacks and passes each completed transfer to Finish, which settles
 * outcome, status and error. A request stays Pending for as long as Poll is not called. Finished
 * transfers stay in the map, so Result keeps answering for them until Cancel drops the entry.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "engine/core/Log.h"

namespace engine::net {

namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Static, so that Result can hand out a reference for an id that has no entry.
const HttpResponse& UnknownRequest() {
  static const HttpResponse unknown = [] {
    HttpResponse response;
    response.outcome = HttpOutcome::ConnectionError;
    response.error = "unknown request";
    return response;
  }();
  return unknown;
}

// The four-iterator std::equal also compares lengths, so a prefix does not match. The casts matter
// because std::tolower is undefined for negative char values.
bool SameWithoutCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Rounds to the nearest millisecond: 0.25 becomes 250. Zero stays 0, which curl takes as no limit
// for the whole transfer.
long Milliseconds(double seconds) { return static_cast<long>(std::lround(seconds * 1000.0)); }

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (SameWithoutCase(key, name)) return value;
  return std::nullopt;
}

struct HttpClient::Transfer {
  HttpRequest request;
  HttpResponse response;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::FILE* file = nullptr;
  std::size_t received = 0;
  bool fileFailed = false;

  // The easy handle goes before the header list because curl uses that list without copying it. A
  // handle still attached to the multi handle must be detached before this runs, as Cancel and
  // ~HttpClient do.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
    CloseFile();
  }

  // A failed fclose counts as a failed write, since buffered bytes may reach the disk only then.
  // Calling it again does nothing.
  void CloseFile() {
    if (file && std::fclose(file) != 0) fileFailed = true;
    file = nullptr;
  }

  bool IsSuccessSoFar() const {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return status >= 200 && status < 300;
  }

  // Bytes for the file, or for `body`; false stops the transfer.
  bool Keep(const char* data, size_t bytes) {
    // Only a 2xx body goes to the file, so the text of a 404, for example, lands in `body` even
    // when bodyFile is set.
    if (request.bodyFile.empty() || !IsSuccessSoFar()) {
      response.body.append(data, bytes);
      return true;
    }
    // Opened on the first bytes of a successful answer; after a failure it is not tried again.
    if (!file && !fileFailed) file = std::fopen(request.bodyFile.c_str(), "wb");
    if (!file || std::fwrite(data, 1, bytes, file) != bytes) fileFailed = true;
    return !fileFailed;
  }

  static size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // `received` never exceeds maxBodyBytes, so this unsigned subtraction cannot wrap. With a
    // limit of 10 and 8 bytes received, a chunk of 5 leaves room for 2: those are kept, the flag
    // is set and the transfer stops. A chunk of exactly 2 would fit without the flag.
    const size_t room = self->request.maxBodyBytes - self->received;
    if (bytes > room) {
      self->Keep(data, room);
      self->received += room;
      self->response.bodyTooLarge = true;
      return 0;  // makes curl stop the transfer
    }
    self->received += bytes;
    return self->Keep(data, bytes) ? bytes : 0;
  }

  // Each answer's headers replace those of the one before (a redirect's).
  static size_t Header(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    // A status line opens a new answer. Other lines split at their first colon, so a value may
    // contain colons itself; the blank line that ends the headers has none and is skipped.
    if (line.starts_with("HTTP/")) {
      self->response.headers.clear();
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
      self->response.headers.emplace_back(std::string(Trimmed(line.substr(0, colon))),
                                          std::string(Trimmed(line.substr(colon + 1))));
    }
    // Returning any other count would make curl abort the transfer.
    return size * count;
  }
};

HttpClient::HttpClient() {
  InitCurlOnce();
  multi_ = curl_multi_init();
  if (!multi_) Log::Error("HttpClient: curl_multi_init failed");
}

HttpClient::~HttpClient() {
  // Handles have to leave the multi handle before clear() destroys them, and the multi handle is
  // cleaned up last. Finished transfers have a null `easy` and need no detaching.
  for (auto& [id, transfer] : transfers_)
    if (transfer->easy && multi_) curl_multi_remove_handle(multi_, transfer->easy);
  transfers_.clear();
  if (multi_) curl_multi_cleanup(multi_);
}

HttpClient::RequestId HttpClient::Get(HttpRequest request) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  transfer->easy = curl_easy_init();
  if (!multi_ || !transfer->easy) {
    Log::Error("HttpClient: cannot start a request to " + transfer->request.url);
    return 0;
  }
  CURL* easy = transfer->easy;
  const auto& req = transfer->request;
  curl_easy_setopt(easy, CURLOPT_URL, req.url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  const char* schemes = req.httpsOnly ? "https" : "http,https";
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, schemes);
  // Redirects get the same scheme list, otherwise an https request could be led on to plain http.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, schemes);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, req.followRedirects ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  // Keeps curl from using signals for its time-outs, which is unsuitable in a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!req.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, req.caFile.c_str());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(req.timeoutSeconds));
  if (req.connectTimeoutSeconds > 0)
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(req.connectTimeoutSeconds));
  if (req.stallSeconds > 0) {
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Curl counts this in whole seconds and 0 would turn the check off, so fractions round up: 0.3
    // becomes 1 and 2.5 becomes 3.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(std::ceil(req.stallSeconds))));
  }
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::Header);
  // Curl keeps this raw pointer. It stays good when the unique_ptr moves into the map, because the
  // Transfer itself does not move.
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  for (const auto& [name, value] : req.headers)
    transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
  if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

  if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    Log::Error("HttpClient: cannot queue a request to " + req.url);
    return 0;
  }
  // Ids start at 1 and are taken only after queuing succeeded, so 0 is free to mean failure.
  const RequestId id = nextId_++;
  transfers_.emplace(id, std::move(transfer));
  return id;
}

void HttpClient::Poll() {
  if (!multi_) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Finish detaches the handle, which invalidates `message`; the result code is therefore passed
    // by value and `message` is not read again.
    if (transfer) Finish(*transfer, message->data.result);
  }
}

// Sorts the result by precedence: file failure, truncated 2xx file, any status, then no usable
// answer. A 200 whose in-memory body breaks off is still Answered, while the same break with
// bodyFile set is a ConnectionError. A 302 that exceeds the redirect limit has a status too, but
// ends as a refused ConnectionError.
void HttpClient::Finish(Transfer& transfer, int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  // Has to come before fileFailed is read, because closing can still set it.
  transfer.CloseFile();
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &transfer.response.status);
  // Any status from the server counts as an answer, even when the body then failed; but a
  // redirect not taken is no answer, and neither is a body the file did not take.
  const bool refused = code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_TOO_MANY_REDIRECTS;
  // A file cut short by a broken connection must not pass for the whole body.
  const bool fileCut = !transfer.request.bodyFile.empty() && code != CURLE_OK && !transfer.response.bodyTooLarge;
  if (transfer.fileFailed) {
    transfer.response.outcome = HttpOutcome::ConnectionError;
    transfer.response.error = "cannot write the body to " + transfer.request.bodyFile;
  } else if (fileCut && transfer.response.status >= 200 && transfer.response.status < 300) {
    transfer.response.outcome = HttpOutcome::ConnectionError;
    transfer.response.error = std::string("the body was cut short: ") + curl_easy_strerror(code);
  } else if (transfer.response.status > 0 && !refused) {
    transfer.response.outcome = HttpOutcome::Answered;
  } else {
    transfer.response.outcome = HttpOutcome::ConnectionError;
    transfer.response.refused = refused;
    transfer.response.error = curl_easy_strerror(code);
  }
  // Callers never see a status next to a connection error, even if the server had sent one.
  if (transfer.response.outcome == HttpOutcome::ConnectionError) transfer.response.status = 0;
  if (transfer.response.bodyTooLarge)
    Log::Error("HttpClient: answer from " + transfer.request.url + " is longer than " +
               std::to_string(transfer.request.maxBodyBytes) + " bytes; cut off");
  curl_multi_remove_handle(multi_, transfer.easy);
  curl_easy_cleanup(transfer.easy);
  // Marks the transfer as detached, so Cancel and the destructors leave the handle alone.
  transfer.easy = nullptr;
}

// The reference points into the stored transfer: later polls update it, and Cancel makes it
// dangle.
const HttpResponse& HttpClient::Result(RequestId id) const {
  auto it = transfers_.find(id);
  return it == transfers_.end() ? UnknownRequest() : it->second->response;
}

void HttpClient::Cancel(RequestId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  if (it->second->easy && multi_) curl_multi_remove_handle(multi_, it->second->easy);
  transfers_.erase(it);
}

std::size_t HttpClient::RunningCount() const {
  std::size_t count = 0;
  for (const auto& [id, transfer] : transfers_)
    if (transfer->response.outcome == HttpOutcome::Pending) ++count;
  return count;
}

}  // namespace engine::net
