/*
 * Exercises Http against a loopback server: request framing, response reading, uploads, downloads
 * to a file, redirects, early ends and logging. Send gives back a shared HttpCall, and the tests
 * step the engine until the call is done, then read its Result. Route handlers run on server
 * threads and write into locals of the test, which reads them after the call has finished. A call
 * can also end outside a frame, through Cancel, flight mode or the deletion of Http.
 */
#include "platform/http.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <thread>

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/reachability.h"
#include "support/loopback_server.h"

namespace km {
namespace {

using test::LoopbackServer;

/// An engine stepping one Http, as the game's frame loop does.
struct HttpFixture : testing::Test {
  Engine engine;
  Device device;
  Reachability reachability{device};
  QObject root;
  // Parented to root, which is declared after engine and reachability and so is destroyed before
  // them.
  Http* http = new Http(engine, reachability, &root);

  /// Steps frames until the call is done; a short pause per frame lets the server thread answer.
  bool Run(const std::shared_ptr<HttpCall>& call, int frames = 20000) {
    // The frame limit keeps a stuck call from hanging the test: 20000 frames are about 333 s of
    // game time and, at 500 µs or more each, at least 10 s of real time.
    for (int i = 0; i < frames && !call->Done(); ++i) {
      engine.Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return call->Done();
  }

  // An unfinished call is a non-fatal failure here, so the caller still gets the call back and
  // goes on to its own checks.
  std::shared_ptr<HttpCall> RunRequest(HttpRequest request) {
    auto call = http->Send(std::move(request));
    EXPECT_TRUE(Run(call));
    return call;
  }
};

TEST_F(HttpFixture, PostSendsTheBodyAsGivenWithItsTypeAndLength) {
  struct Seen {
    std::string path, body, type, length, chunked;
  } seen;
  LoopbackServer server([&](httplib::Server& s) {
    // The pattern takes any path, so a request whose slashes were changed still arrives and shows
    // up in seen.path rather than as a 404.
    s.Post(R"(/.*)", [&](const httplib::Request& req, httplib::Response& res) {
      seen = {req.path, req.body, req.get_header_value("Content-Type"),
              req.get_header_value("Content-Length"), req.get_header_value("Transfer-Encoding")};
      res.set_content(R"({"status":"success"})", "application/json");
    });
  });
  const QByteArray big(qsizetype{3} * 1024 * 1024,
                       'x');  // large enough that curl would otherwise ask to continue
  // The length is given because the data holds a zero byte: seven characters of JSON, the zero and
  // 0xFF make 9 bytes. Without it the array would end before the zero, after 7.
  const QByteArray binary("{\"a\":1}\0\xff", 9);
  struct Case {
    QString path;
    QByteArray body;
    QString type;
    std::string expectedType;
  };
  for (const Case& c : {Case{"//tesswebservice/login.php", binary, "", "application/octet-stream"},
                        Case{"///x//y.php", "{\"k\":\"v\"}", "application/json", "application/json"},
                        Case{"/big", big, "", "application/octet-stream"}}) {
    SCOPED_TRACE(c.path.toStdString());
    // No method is named, and the server has a POST route only, so a request with a body has to go
    // out as POST by default.
    auto call = RunRequest({.url = server.Url(c.path), .body = c.body, .contentType = c.type});
    EXPECT_TRUE(call->Result().Ok()) << call->Result().error.toStdString();
    EXPECT_EQ(call->Result().status, 200);
    EXPECT_EQ(call->Result().body, R"({"status":"success"})");
    EXPECT_EQ(seen.path, c.path.toStdString());
    EXPECT_EQ(seen.body, c.body.toStdString());
    EXPECT_EQ(seen.type, c.expectedType);
    // For the big body this is 3145728. Together with the missing Transfer-Encoding it shows that
    // the body goes out with a known length, not in chunks.
    EXPECT_EQ(seen.length, std::to_string(c.body.size()));
    EXPECT_EQ(seen.chunked, "");
  }
}

TEST_F(HttpFixture, GetAndHeadReadStatusBodyAndHeaders) {
  LoopbackServer server([&](httplib::Server& s) {
    // httplib answers HEAD from the Get route as well, without the body but with its length, so
    // this route serves both requests below.
    s.Get("/archive.zip", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Archive-Size", "12345");
      res.set_content("zipbytes", "application/zip");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    // Echoes the number in the path as the status, which allows codes beyond the usual range, such
    // as 600.
    s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("odd", "text/plain");
    });
  });
  auto head = RunRequest({.method = "HEAD", .url = server.Url("/archive.zip")});
  EXPECT_EQ(head->Result().status, 200);
  EXPECT_EQ(head->Result().body, "");
  // Header names are looked up in lower case, whatever case the server wrote. The content length
  // below is 8, the size of "zipbytes", although HEAD brings no body.
  EXPECT_EQ(head->Result().headers.value("x-archive-size"), "12345");
  EXPECT_EQ(head->Result().headers.value("content-length"), "8");

  auto get = RunRequest({.method = "GET", .url = server.Url("/archive.zip")});
  EXPECT_TRUE(get->Result().Ok());
  EXPECT_EQ(get->Result().body, "zipbytes");
  EXPECT_EQ(get->Result().headers.value("content-type"), "application/zip");

  // Error statuses are answers, not network failures, and read as the server gave them.
  for (int status : {404, 600, 604}) {
    SCOPED_TRACE(status);
    const QString path = status == 404 ? "/missing" : QStringLiteral("/status/%1").arg(status);
    auto call = RunRequest({.method = "GET", .url = server.Url(path)});
    // networkError tells whether an answer failed to come, while Ok also depends on the status, so
    // for a 404 both are false.
    EXPECT_FALSE(call->Result().networkError) << call->Result().error.toStdString();
    EXPECT_EQ(call->Result().status, status);
    EXPECT_FALSE(call->Result().Ok());
  }
}

TEST_F(HttpFixture, MultipartUploadCarriesFileAndTextParts) {
  std::multimap<std::string, httplib::MultipartFormData> files;
  std::string chunked;
  LoopbackServer server([&](httplib::Server& s) {
    s.Post("/avatar", [&](const httplib::Request& req, httplib::Response& res) {
      // Copied inside the handler because the request does not outlive it.
      files = {req.files.begin(), req.files.end()};
      chunked = req.get_header_value("Transfer-Encoding");
      res.set_content("ok", "text/plain");
    });
  });
  // The explicit 14 keeps the two zero bytes and the text after them; a length found by looking
  // for a terminator would cut the file at 8 bytes.
  const QByteArray png("\x89PNG\r\n\x1a\n\0\0rest", 14);
  auto call = RunRequest(
      {.url = server.Url("/avatar"), .parts = {{"userid", "42"}, {"file", png, "me.png", "image/png"}}});
  ASSERT_TRUE(call->Result().Ok());
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(chunked, "");
  EXPECT_EQ(files.find("userid")->second.content, "42");
  EXPECT_EQ(files.find("userid")->second.filename, "");
  const auto& file = files.find("file")->second;
  EXPECT_EQ(file.filename, "me.png");
  EXPECT_EQ(file.content_type, "image/png");
  EXPECT_EQ(file.content, png.toStdString());
}

TEST_F(HttpFixture, DownloadReplacesTheFileOnlyWhenWhole) {
  std::string archive(std::size_t{700} * 1024, '\0');
  // Steps of 7 modulo 256 run through all byte values before repeating, so the archive holds zeros
  // and line breaks as well as text bytes.
  for (std::size_t i = 0; i < archive.size(); ++i) archive[i] = char(i * 7);
  LoopbackServer server([&](httplib::Server& s) {
    s.Get("/level.zip", [&](const httplib::Request&, httplib::Response& res) {
      res.set_content(archive, "application/zip");
    });
    s.Get("/gone.zip", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    s.Get("/cut.zip", [](const httplib::Request&, httplib::Response& res) {
      // Promises a megabyte and stops after a few bytes: curl sees a short body.
      res.set_content_provider(1 << 20, "application/zip",
                               [](size_t offset, size_t, httplib::DataSink& sink) {
                                 // The provider is asked again after the first 7 of 1048576 bytes;
                                 // returning false then makes the server give up the response.
                                 if (offset > 0) return false;
                                 sink.write("partial", 7);
                                 return true;
                               });
    });
  });
  QTemporaryDir dir;
  // The folders AssetBundle/1 do not exist yet, so the download has to create them.
  const QString path = dir.filePath("AssetBundle/1/level.zip");

  auto call = RunRequest({.method = "GET", .url = server.Url("/level.zip"), .downloadTo = path});
  ASSERT_TRUE(call->Result().Ok()) << call->Result().error.toStdString();
  // The data went to the file, so the body in memory stays empty.
  EXPECT_TRUE(call->Result().body.isEmpty());
  EXPECT_EQ(call->Received(), qint64(archive.size()));
  EXPECT_EQ(call->Expected(), qint64(archive.size()));
  EXPECT_DOUBLE_EQ(call->Progress(), 1.0);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), archive);
  file.close();

  // Neither an error page nor a cut-off body takes the whole file's place.
  for (const char* broken : {"/gone.zip", "/cut.zip"}) {
    SCOPED_TRACE(broken);
    // Same target as the good download, so each pass puts the finished archive at stake.
    auto failed = RunRequest({.method = "GET", .url = server.Url(broken), .downloadTo = path});
    EXPECT_FALSE(failed->Result().Ok());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), archive);
    file.close();
  }
  // No partial or temporary file may stay beside the archive.
  EXPECT_EQ(QDir(dir.filePath("AssetBundle/1")).entryList(QDir::Files), QStringList{"level.zip"});
}

TEST_F(HttpFixture, OnlyHttpAndHttpsAreFollowed) {
  // Turns true if a request reaches /x, the path that the ftp addresses name on this very server
  // and port.
  bool secretRead = false;
  LoopbackServer server([&](httplib::Server& s) {
    s.Get("/to-file",
          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    s.Get("/to-ftp", [&](const httplib::Request&, httplib::Response& res) {
      res.set_redirect(QStringLiteral("ftp://127.0.0.1:%1/x").arg(server.Port()).toStdString());
    });
    s.Get("/hop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/landed"); });
    s.Get("/landed",
          [](const httplib::Request&, httplib::Response& res) { res.set_content("here", "text/plain"); });
    s.Get("/x", [&](const httplib::Request&, httplib::Response&) { secretRead = true; });
  });
  // Both schemes are tried as the address asked for and as the target of a redirect, since a check
  // on the first address alone would miss the second.
  for (const QString& url :
       {QStringLiteral("file:///etc/hostname"), QStringLiteral("ftp://127.0.0.1:%1/x").arg(server.Port()),
        server.Url("/to-file"), server.Url("/to-ftp")}) {
    SCOPED_TRACE(url.toStdString());
    auto call = RunRequest({.method = "GET", .url = url});
    EXPECT_TRUE(call->Result().networkError);
    EXPECT_TRUE(call->Result().body.isEmpty());
  }
  EXPECT_FALSE(secretRead);
  // A redirect within http still has to work; otherwise the refusals above would also pass with
  // redirects turned off.
  auto hop = RunRequest({.method = "GET", .url = server.Url("/hop")});
  EXPECT_EQ(hop->Result().status, 200);
  EXPECT_EQ(hop->Result().body, "here");
}

TEST_F(HttpFixture, TimeOutCancelAndOwnerEndFailHeldRequests) {
  LoopbackServer server([&](httplib::Server& s) {
    s.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
      server.Hold();
      res.set_content("late", "text/plain");
    });
  });
  auto timed = http->Send({.method = "GET", .url = server.Url("/slow"), .timeout = 0.3});
  ASSERT_TRUE(Run(timed));
  EXPECT_TRUE(timed->Result().networkError);

  auto cancelled = http->Send({.method = "GET", .url = server.Url("/slow")});
  // A few frames let the transfer get under way, so Cancel meets a running request.
  for (int i = 0; i < 5; ++i) engine.Step(1.0 / 60);
  EXPECT_FALSE(cancelled->Done());
  http->Cancel(cancelled);
  // There is no step in between: Cancel itself has to finish the call.
  EXPECT_TRUE(cancelled->Done());
  EXPECT_TRUE(cancelled->Result().networkError);

  auto orphan = http->Send({.method = "GET", .url = server.Url("/slow")});
  engine.Step(1.0 / 60);
  // The test's shared pointer keeps the call alive after its Http is gone, so waiting code can
  // still see that it is done and read the failure.
  delete http;
  EXPECT_TRUE(orphan->Done());
  EXPECT_TRUE(orphan->Result().networkError);
  // Leaves no dangling pointer in the fixture.
  http = nullptr;
}

TEST_F(HttpFixture, FlightModeFailsNewAndRunningRequests) {
  int served = 0;
  LoopbackServer server([&](httplib::Server& s) {
    s.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
      server.Hold();
      res.set_content("late", "text/plain");
    });
    s.Get("/", [&](const httplib::Request&, httplib::Response&) { ++served; });
  });
  auto running = http->Send({.method = "GET", .url = server.Url("/slow")});
  for (int i = 0; i < 5; ++i) engine.Step(1.0 / 60);
  device.SetFlightMode(true);

  auto fresh = http->Send({.method = "GET", .url = server.Url("/")});
  EXPECT_TRUE(fresh->Done());  // at once, without a frame
  EXPECT_TRUE(fresh->Result().networkError);
  // A running request ends by the next frame, whereas the new one above failed inside Send.
  engine.Step(1.0 / 60);
  EXPECT_TRUE(running->Done());
  EXPECT_TRUE(running->Result().networkError);

  device.SetFlightMode(false);
  EXPECT_TRUE(RunRequest({.method = "GET", .url = server.Url("/")})->Result().Ok());
  // One request got through, the one sent after flight mode ended; the refused one never reached
  // the server.
  EXPECT_EQ(served, 1);
}

TEST_F(HttpFixture, LogHasOneLineEachWayAndNoSecrets) {
  // Static because a message handler cannot capture. It is cleared first since the list would
  // survive a repeated run of the test in one process.
  static QStringList lines;
  lines.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& message) { lines << message; });
  LoopbackServer server([&](httplib::Server& s) {
    s.Post("/login", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"status":"success","token":"srv-token-77","username":"ann"})", "application/json");
    });
  });
  const QByteArray body = R"({"username":"ann","password":"hunter2","h_kg":"app-key-5","otp":"918273"})";
  auto call = RunRequest({.url = server.Url("/login?wstoken=url-tok-3&lang=en"), .body = body});
  auto upload =
      RunRequest({.url = server.Url("/login"), .parts = {{"token", "part-tok-9", {}, {}}, {"userid", "42"}}});
  // Put back before the checks, because a fatal one returns at once and would leave the handler
  // installed.
  qInstallMessageHandler(previous);

  ASSERT_TRUE(call->Result().Ok());
  ASSERT_TRUE(upload->Result().Ok());
  const QString log = lines.join('\n');
  // The secrets come from the JSON body, the query string, a form part and the server's answer, so
  // masking has to cover all four.
  for (const char* secret : {"hunter2", "app-key-5", "918273", "srv-token-77", "url-tok-3", "part-tok-9"}) {
    EXPECT_FALSE(log.contains(secret)) << secret << " in\n" << log.toStdString();
  }
  // A log that hid everything would pass the loop above, so ordinary values have to stay readable.
  EXPECT_TRUE(log.contains("ann"));
  EXPECT_TRUE(log.contains("lang=en"));
  // Two requests, with one line out and one line back for each.
  EXPECT_EQ(lines.size(), 4) << log.toStdString();
}

}  // namespace
}  // namespace km
