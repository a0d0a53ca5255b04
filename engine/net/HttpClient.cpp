#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/core/Log.h"

namespace engine::net {

namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

const HttpResponse& UnknownRequest() {
  static const HttpResponse unknown{HttpOutcome::ConnectionError, 0, {}, false, "unknown request"};
  return unknown;
}

}  // namespace

struct HttpClient::Transfer {
  HttpRequest request;
  HttpResponse response;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }

  static size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    const size_t room = self->request.maxBodyBytes - self->response.body.size();
    if (bytes > room) {
      self->response.body.append(data, room);
      self->response.bodyTooLarge = true;
      return 0;  // makes curl stop the transfer
    }
    self->response.body.append(data, bytes);
    return bytes;
  }
};

HttpClient::HttpClient() {
  InitCurlOnce();
  multi_ = curl_multi_init();
  if (!multi_) Log::Error("HttpClient: curl_multi_init failed");
}

HttpClient::~HttpClient() {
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
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!req.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, req.caFile.c_str());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(req.timeoutSeconds * 1000.0));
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
    if (transfer) Finish(*transfer, message->data.result);
  }
}

void HttpClient::Finish(Transfer& transfer, int curlCode) {
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &transfer.response.status);
  // Any status from the server counts as an answer, even when the body then failed.
  if (transfer.response.status > 0) {
    transfer.response.outcome = HttpOutcome::Answered;
  } else {
    transfer.response.outcome = HttpOutcome::ConnectionError;
    transfer.response.error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
  }
  if (transfer.response.bodyTooLarge)
    Log::Error("HttpClient: answer from " + transfer.request.url + " is longer than " +
               std::to_string(transfer.request.maxBodyBytes) + " bytes; cut off");
  curl_multi_remove_handle(multi_, transfer.easy);
  curl_easy_cleanup(transfer.easy);
  transfer.easy = nullptr;
}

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
