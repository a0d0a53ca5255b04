/*
 * Runs HttpClient against a real HTTPS server on the loopback address and checks how each kind of
 * ending is reported. A test builds a request with Trusted, starts it with Get and lets Finish
 * poll until there is a result. Any status the server sends counts as Answered, even 500, while a
 * request without a usable answer ends as ConnectionError with status 0. The certificates are
 * shared by the whole suite, but each test has its own server and client.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/engine/net/LoopbackHttpsServer.h"

using engine::net::HttpClient;
using engine::net::HttpOutcome;
using engine::net::HttpRequest;
using engine::net::HttpResponse;

namespace {

class HttpClientTest : public ::testing::Test {
 protected:
  // Making certificates runs openssl several times, so it is done once for the suite and not for
  // each test.
  static void SetUpTestSuite() { certificates_ = new TestCertificates(); }
  static void TearDownTestSuite() {
    delete certificates_;
    certificates_ = nullptr;
  }

  void SetUp() override {
    server_ = std::make_unique<LoopbackHttpsServer>(*certificates_);
    server_->Routes().Get("/ok", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content("hello " + request.get_header_value("X-Game"), "text/plain");
    });
    server_->Routes().Get("/broken", [](const httplib::Request&, httplib::Response& response) {
      response.status = 500;
      response.set_content("server fault", "text/plain");
    });
    server_->Routes().Get("/big", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(5000, 'x'), "text/plain");
    });
    server_->Routes().Get("/tagged", [](const httplib::Request&, httplib::Response& response) {
      response.set_header("ETag", "\"v7\"");
      response.set_content("{}", "application/json");
    });
    server_->Routes().Get("/to-ok", [this](const httplib::Request&, httplib::Response& response) {
      response.set_redirect(server_->Url("/tagged"));
    });
    server_->Routes().Get("/to-plain-http", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("http://127.0.0.1:9/ok");
    });
    // Redirects to itself, so a client that follows redirects needs a limit to get out.
    server_->Routes().Get("/loop", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("/loop");
    });
    server_->Routes().Get("/gone", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such video", "text/plain");
    });
    server_->Start();
  }

  // The test authority is not in the system's store, so a request must name its file for the
  // server's certificate to be accepted.
  HttpRequest Trusted(std::string url) const {
    HttpRequest request;
    request.url = std::move(url);
    request.caFile = certificates_->Authority();
    return request;
  }

  // Polls as a frame loop would until the request leaves Pending.
  const HttpResponse& Finish(HttpClient::RequestId id) {
    // Requests advance only through Poll, and the sleep keeps the loop from using a whole core.
    // The loop has no deadline of its own, so a request that gets no answer must end by its own
    // timeout.
    while (client_.Result(id).outcome == HttpOutcome::Pending) {
      client_.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return client_.Result(id);
  }

  static TestCertificates* certificates_;
  std::unique_ptr<LoopbackHttpsServer> server_;
  HttpClient client_;
};

TestCertificates* HttpClientTest::certificates_ = nullptr;

TEST_F(HttpClientTest, AnswersCarryStatusBodyAndSentHeaders) {
  auto request = Trusted(server_->Url("/ok"));
  request.headers = {{"X-Game", "tumbleball"}};
  const auto& ok = Finish(client_.Get(request));
  EXPECT_EQ(ok.outcome, HttpOutcome::Answered);
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body, "hello tumbleball");

  const auto& broken = Finish(client_.Get(Trusted(server_->Url("/broken"))));
  EXPECT_EQ(broken.outcome, HttpOutcome::Answered);
  EXPECT_EQ(broken.status, 500);
  // Finished requests no longer count as running, though their results can still be read.
  EXPECT_EQ(client_.RunningCount(), 0u);
}

TEST_F(HttpClientTest, LongBodyIsCutAtTheCapAndStillCountsAsAnswered) {
  auto request = Trusted(server_->Url("/big"));
  // The server sends 5000 bytes, so the body must stop at exactly 100 and bodyTooLarge must tell
  // the caller that the rest is missing.
  request.maxBodyBytes = 100;
  const auto& response = Finish(client_.Get(request));
  EXPECT_EQ(response.outcome, HttpOutcome::Answered);
  EXPECT_EQ(response.status, 200);
  EXPECT_TRUE(response.bodyTooLarge);
  EXPECT_EQ(response.body.size(), 100u);
}

TEST_F(HttpClientTest, NoTrustedAnswerIsAConnectionError) {
  SilentListener silent;
  // Opened only to obtain a port number, then closed so that a connection to that port is refused.
  SilentListener refused;
  refused.Close();

  struct Case {
    const char* name;
    HttpRequest request;
  };
  HttpRequest unknownAuthority;
  unknownAuthority.url = server_->Url("/ok");  // the system does not trust the test authority
  HttpRequest timedOut = Trusted(silent.Url());
  // The system accepts the TCP connection for a listening socket, but the TLS handshake gets no
  // reply, so only this timeout ends the request.
  timedOut.timeoutSeconds = 0.3;
  const Case cases[] = {
      {"unknown authority", unknownAuthority},
      {"silent listener", timedOut},
      {"refused port", Trusted(refused.Url())},
      {"not http", Trusted("file:///etc/hostname")},
  };
  for (const auto& c : cases) {
    const auto& response = Finish(client_.Get(c.request));
    EXPECT_EQ(response.outcome, HttpOutcome::ConnectionError) << c.name;
    EXPECT_EQ(response.status, 0) << c.name;
    EXPECT_FALSE(response.error.empty()) << c.name;
  }
}

TEST_F(HttpClientTest, HttpsOnlyRequestsFollowRedirectsThatStayOnHttps) {
  auto request = Trusted(server_->Url("/to-ok"));
  request.httpsOnly = true;
  request.followRedirects = true;
  const auto& followed = Finish(client_.Get(request));
  EXPECT_EQ(followed.status, 200);
  // The server sends the name as ETag and the test asks for etag, so the lookup must ignore case.
  // The quotes are part of the value.
  EXPECT_EQ(followed.Header("etag"), "\"v7\"");
  EXPECT_FALSE(followed.Header("Location"));  // the redirect's own headers are gone

  struct Case {
    const char* name;
    std::string url;
  };
  const Case refused[] = {
      {"plain http", "http://127.0.0.1:9/ok"},
      {"redirect to plain http", server_->Url("/to-plain-http")},
      {"endless redirects", server_->Url("/loop")},
  };
  // The request keeps httpsOnly and followRedirects from above. The refused flag marks these
  // endings as turned down by the client's own rules.
  for (const Case& c : refused) {
    request.url = c.url;
    const auto& response = Finish(client_.Get(request));
    EXPECT_EQ(response.outcome, HttpOutcome::ConnectionError) << c.name;
    EXPECT_TRUE(response.refused) << c.name;
    EXPECT_EQ(response.status, 0) << c.name;
  }
}

TEST_F(HttpClientTest, ASuccessfulBodyGoesToTheFileAndAFailedOneStaysInMemory) {
  // The process id keeps test processes running at the same time from sharing a file.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("http-body-" + std::to_string(::getpid()));
  auto request = Trusted(server_->Url("/big"));
  request.bodyFile = file.string();
  const auto& ok = Finish(client_.Get(request));
  EXPECT_EQ(ok.status, 200);
  EXPECT_TRUE(ok.body.empty());
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(5000, 'x'));
  std::filesystem::remove(file);

  // bodyFile is still set, and the file was removed just above. The 404 must therefore leave its
  // text in body and create no file.
  request.url = server_->Url("/gone");
  const auto& gone = Finish(client_.Get(request));
  EXPECT_EQ(gone.status, 404);
  EXPECT_EQ(gone.body, "no such video");
  EXPECT_FALSE(std::filesystem::exists(file));

  request.url = server_->Url("/big");
  // Neither the file nor the folder below it exists, so the body cannot be written. The request
  // must then fail even though the server answers.
  request.bodyFile = (file / "no-such-folder" / "x").string();
  const auto& unwritable = Finish(client_.Get(request));
  EXPECT_EQ(unwritable.outcome, HttpOutcome::ConnectionError);
}

TEST_F(HttpClientTest, CancelledRequestIsForgottenAndStopsRunning) {
  SilentListener silent;
  auto id = client_.Get(Trusted(silent.Url()));
  client_.Poll();
  EXPECT_EQ(client_.RunningCount(), 1u);
  client_.Cancel(id);
  EXPECT_EQ(client_.RunningCount(), 0u);
  // Cancel takes effect at once, without a Poll. A forgotten id reads as ConnectionError and not
  // Pending, so a caller waiting on it does not wait forever.
  EXPECT_EQ(client_.Result(id).outcome, HttpOutcome::ConnectionError);
  client_.Poll();
}

}  // namespace
