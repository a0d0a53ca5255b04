/*
 * TestCertificates writes the key and certificate files, and LoopbackHttpsServer takes their paths
 * when it is built, so the certificates must come first. Handlers are added through Routes before
 * Start, and Url gives a usable address only after Start has found a port. SilentListener stands
 * in for servers that do not answer.
 */
#pragma once
// An HTTPS server on 127.0.0.1 for tests, with a certificate authority and a server certificate
// made by openssl when the server is created. Only this process ever talks to it.

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

class TestCertificates {
 public:
  // Makes a self-signed authority, then a server key with a signing request, then a server
  // certificate signed by that authority. The address goes into subjectAltName because clients
  // that connect by IP look for it there.
  TestCertificates() {
    folder_ = std::filesystem::temp_directory_path() / ("tumbleball-certs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "ext.cnf") << "subjectAltName=IP:127.0.0.1\n";
    const std::string f = folder_.string();
    const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    const std::string script = "cd '" + f + "' && openssl req -x509" + key +
                               " -keyout ca.key -out ca.pem -days 2 -subj /CN=TestAuthority &&"
                               " openssl req" + key + " -keyout server.key -out server.csr -subj /CN=127.0.0.1 &&"
                               " openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial"
                               " -out server.pem -days 2 -extfile ext.cnf";
    // The parentheses make the redirection cover the whole chain. As the steps are joined by &&, a
    // failure in any of them gives a non-zero result and throws.
    if (std::system(("(" + script + ") >/dev/null 2>&1").c_str()) != 0) throw std::runtime_error("openssl failed");
  }
  ~TestCertificates() { std::filesystem::remove_all(folder_); }

  std::string Authority() const { return (folder_ / "ca.pem").string(); }
  std::string Certificate() const { return (folder_ / "server.pem").string(); }
  std::string Key() const { return (folder_ / "server.key").string(); }

 private:
  std::filesystem::path folder_;
};

class LoopbackHttpsServer {
 public:
  explicit LoopbackHttpsServer(const TestCertificates& certificates)
      : server_(certificates.Certificate().c_str(), certificates.Key().c_str()) {}
  // stop makes the listening call return so that the join can finish. The thread is not joinable
  // if Start never ran.
  ~LoopbackHttpsServer() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  httplib::SSLServer& Routes() { return server_; }

  void Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind the test server");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only reaches a server that is already listening.
    while (!server_.is_running()) std::this_thread::yield();
  }

  std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::SSLServer server_;
  std::thread thread_;
  int port_ = 0;
};

// A socket that listens on 127.0.0.1 but never accepts nor answers; or, once closed, a port
// nothing listens on.
class SilentListener {
 public:
  SilentListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0, so the system picks a free one, and getsockname reads it back for Url.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(fd_, 8) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("cannot open a listener");
    port_ = ntohs(address.sin_port);
  }
  ~SilentListener() { Close(); }
  // Setting fd_ to -1 lets the destructor call this again without closing a descriptor twice.
  // port_ is kept, so Url still names the closed port.
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};
