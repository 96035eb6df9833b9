/*
 * Send logs a request and either fails it at once or has Start build a Transfer and hand it to
 * curl's multi handle. Update then moves all transfers along without blocking and passes completed
 * ones to Finish. Callers hold a shared HttpCall, into which the curl callbacks and Finish write;
 * `done_` marks its end, whether by success, failure or cancelling. `transfers_` owns what is
 * under way, and Remove must take a transfer out of curl before it is destroyed.
 */
#include "platform/http.h"

// The calls go through the table below, where curl's checking macros would not expand.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QUrl>

#include "platform/library_calls.h"
#include "platform/log.h"
#include "platform/reachability.h"

namespace km {
namespace {

// A request with no time-out of its own still gives up after this long without a byte.
constexpr long kStallSeconds = 120;
constexpr std::size_t kLoggedBody = 2000;

// The result starts with a space so it can be appended directly to a log line; an empty body adds
// nothing.
std::string Logged(const QByteArray& bytes) {
  if (bytes.isEmpty()) return {};
  // Pictures and archives are logged by size alone.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(bytes);
  // A zero byte is valid UTF-8, so it is tested separately.
  if (utf8.hasError() || bytes.contains('\0')) return " <" + std::to_string(bytes.size()) + " bytes>";
  // Redaction sees the whole text before it is shortened, so the cut can't split something it
  // would have matched.
  std::string out = Redact(text.toStdString());
  if (out.size() > kLoggedBody) {
    out.resize(kLoggedBody);
    out += "...";
  }
  return " " + out;
}

std::string LoggedUrl(const QString& url) { return Redact(url.toStdString()); }

// Start refuses header text with a line break, since the rest would go out as a header line of its
// own.
bool HasLineBreak(const QByteArray& text) { return text.contains('\r') || text.contains('\n'); }

// libcurl and the protocols it brings, a score of libraries, are loaded at the first request, not
// with the program: a cold start need not wait for them.
#define KM_CURL_CALLS(X)      \
  X(curl_global_init)         \
  X(curl_easy_init)           \
  X(curl_easy_cleanup)        \
  X(curl_easy_setopt)         \
  X(curl_easy_getinfo)        \
  X(curl_easy_strerror)       \
  X(curl_slist_append)        \
  X(curl_slist_free_all)      \
  X(curl_mime_init)           \
  X(curl_mime_free)           \
  X(curl_mime_addpart)        \
  X(curl_mime_name)           \
  X(curl_mime_data)           \
  X(curl_mime_filename)       \
  X(curl_mime_type)           \
  X(curl_multi_init)          \
  X(curl_multi_cleanup)       \
  X(curl_multi_add_handle)    \
  X(curl_multi_remove_handle) \
  X(curl_multi_perform)       \
  X(curl_multi_info_read)

// LoadCurl: the library's calls, or null when it cannot be loaded or set going; curl's global set-up
// runs once.
KM_LIBRARY(Curl, LoadCurl, "libcurl.so.4", KM_CURL_CALLS, LogLevel::Error, "no HTTP client",
           [](const Curl& calls) { return calls.curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; })

/// The loaded library. Every call below is reached only once a request has found it loaded.
const Curl& Lib() { return *LoadCurl(); }

}  // namespace

/// One request under way: its curl handle and what curl reads from and writes to.
struct Http::Transfer {
  std::shared_ptr<HttpCall> call;
  QString method;
  QString url;
  // The parsed `url`, kept so that Update can test reachability each frame without parsing it
  // again.
  QUrl target;
  // curl reads a POST body from here without copying it, so it must stay unchanged until the
  // transfer ends.
  QByteArray body;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  curl_mime* mime = nullptr;
  std::unique_ptr<QSaveFile> file;
  // curl writes here through a raw pointer, so the buffer lives as long as the handle.
  char error[CURL_ERROR_SIZE] = {};

  // Also cleans up a transfer that Start gave up halfway. The null checks matter when the library
  // did not load: Lib() would then dereference null.
  ~Transfer() {
    if (mime) Lib().curl_mime_free(mime);
    if (headers) Lib().curl_slist_free_all(headers);
    if (easy) Lib().curl_easy_cleanup(easy);
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const size_t n = size * count;
    // With a download file, every byte goes there and `result_.body` gets none, even if the answer
    // is an error page.
    if (!t.file) {
      t.call->result_.body.append(data, qsizetype(n));
    } else if (t.file->write(data, qint64(n)) != qint64(n)) {
      return 0;  // curl ends the transfer with a write error
    }
    return n;
  }

  // curl calls this once per header line. "Content-Type: text/html" is stored as "content-type"
  // with "text/html"; the blank closing line has no colon and is skipped.
  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const size_t n = size * count;
    const QByteArray line = QByteArray(data, qsizetype(n)).trimmed();
    auto& headers = t.call->result_.headers;
    if (line.startsWith("HTTP/")) {
      headers.clear();  // a new answer after a redirect: only the last one's headers count
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
      headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return n;
  }

  // curl passes 0 as `expected` while the length is unknown. Returning anything but 0 may abort
  // the transfer.
  static int OnProgress(void* self, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    auto& call = *static_cast<Transfer*>(self)->call;
    call.received_ = received;
    call.expected_ = expected;
    return 0;
  }
};

Http::Http(Engine& engine, const Reachability& reachability, QObject* parent)
    : Behaviour(engine, parent), reachability_(reachability) {}

Http::~Http() {
  // Calls outlive this object in their callers' hands, so each is completed as cancelled. All
  // handles must leave `multi_` before it is cleaned up.
  while (!transfers_.empty()) {
    Transfer& t = *transfers_.back();
    t.call->cancelled_ = true;
    Fail(*t.call, t.url, QStringLiteral("cancelled"));
    Remove(t);
  }
  if (multi_) Lib().curl_multi_cleanup(multi_);
}

// The returned call may already be done, so callers must check it rather than expect a later
// change.
std::shared_ptr<HttpCall> Http::Send(HttpRequest request) {
  auto call = std::make_shared<HttpCall>();
  // Start compares methods with upper-case names.
  request.method = request.method.toUpper();
  std::string line = "HTTP " + request.method.toStdString() + " " + LoggedUrl(request.url);
  if (!request.parts.isEmpty()) {
    for (const HttpPart& part : request.parts) {
      const std::string name = part.name.toStdString();
      line += " [" + name + (part.fileName.isEmpty() ? "" : ": file " + part.fileName.toStdString()) + "]";
      // A field without a file name is logged with its value, unless its name marks it as secret;
      // a file part is logged by name alone.
      if (part.fileName.isEmpty()) line += IsSecretField(name) ? " ***" : Logged(part.bytes);
    }
  } else {
    line += Logged(request.body);
  }
  LogInfo(line);
  if (!reachability_.CanReach(QUrl(request.url))) {
    Fail(*call, request.url, QStringLiteral("no connection"));
    return call;
  }
  Start(call, std::move(request));
  return call;
}

// The transfer belongs to this function until the last line, so each early return frees it along
// with its curl objects.
void Http::Start(const std::shared_ptr<HttpCall>& call, HttpRequest request) {
  auto transfer = std::make_unique<Transfer>();
  Transfer& t = *transfer;
  t.call = call;
  t.method = request.method;
  t.url = request.url;
  t.target = QUrl(request.url);
  t.body = std::move(request.body);
  // This check must precede the first Lib() call.
  if (!LoadCurl()) return Fail(*call, t.url, QStringLiteral("no HTTP client"));
  if (!multi_) multi_ = Lib().curl_multi_init();
  if (!multi_) return Fail(*call, t.url, QStringLiteral("no HTTP client"));
  t.easy = Lib().curl_easy_init();
  if (!t.easy) return Fail(*call, t.url, QStringLiteral("no HTTP client"));
  CURL* e = t.easy;

  const QByteArray url = request.url.toUtf8();
  Lib().curl_easy_setopt(e, CURLOPT_URL, url.constData());
  // Update gets the Transfer back from curl through this pointer. It stays valid when `transfers_`
  // grows, because the vector moves the owning pointers and not the Transfer.
  Lib().curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  Lib().curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
  // Keeps curl from using signals for its time-outs, which would affect the whole process.
  Lib().curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Sends "/../" and "/./" in a path as written instead of resolving them first.
  Lib().curl_easy_setopt(e, CURLOPT_PATH_AS_IS, 1L);
  Lib().curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  Lib().curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Lib().curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  Lib().curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  Lib().curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, kStallSeconds);
  // Together these end a transfer that stays under one byte a second for kStallSeconds, however
  // long a steady one takes.
  Lib().curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  Lib().curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
  // `timeout` is in seconds and covers the whole transfer: 2.5 gives 2500 ms. Zero or less sets no
  // such limit.
  if (request.timeout > 0) Lib().curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(request.timeout * 1000));
  Lib().curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  Lib().curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  Lib().curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  Lib().curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  Lib().curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
  Lib().curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
  // Progress is off by default, and OnProgress would not be called.
  Lib().curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);

  // Without this curl waits for a "100 Continue" before sending a large body.
  t.headers = Lib().curl_slist_append(t.headers, "Expect:");
  for (const auto& [name, value] : request.headers) {
    if (HasLineBreak(name) || HasLineBreak(value)) return Fail(*call, t.url, QStringLiteral("bad header"));
    t.headers = Lib().curl_slist_append(t.headers, (name + ": " + value).constData());
  }

  // Parts take precedence over the method and `body`: curl sends them as a multipart POST. It
  // copies names and data, so the temporaries here may go.
  if (!request.parts.isEmpty()) {
    t.mime = Lib().curl_mime_init(e);
    for (const HttpPart& part : request.parts) {
      curl_mimepart* p = Lib().curl_mime_addpart(t.mime);
      Lib().curl_mime_name(p, part.name.toUtf8().constData());
      Lib().curl_mime_data(p, part.bytes.constData(), size_t(part.bytes.size()));
      if (!part.fileName.isEmpty()) Lib().curl_mime_filename(p, part.fileName.toUtf8().constData());
      if (!part.contentType.isEmpty()) Lib().curl_mime_type(p, part.contentType.toUtf8().constData());
    }
    Lib().curl_easy_setopt(e, CURLOPT_MIMEPOST, t.mime);
  } else if (t.method == QLatin1String("POST")) {
    // The size is given, so the body goes with a Content-Length and never chunked.
    Lib().curl_easy_setopt(e, CURLOPT_POST, 1L);
    Lib().curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.constData());
    // Without a size curl would stop at the first zero byte of the body.
    Lib().curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.body.size()));
    const QString type =
        request.contentType.isEmpty() ? QStringLiteral("application/octet-stream") : request.contentType;
    if (HasLineBreak(type.toUtf8())) return Fail(*call, t.url, QStringLiteral("bad content type"));
    t.headers = Lib().curl_slist_append(t.headers, ("Content-Type: " + type.toUtf8()).constData());
  } else if (t.method == QLatin1String("GET")) {
    Lib().curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  } else if (t.method == QLatin1String("HEAD")) {
    Lib().curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
  } else {
    return Fail(*call, t.url, "unsupported method " + t.method);
  }
  // curl keeps the pointer and doesn't copy the list, so the Transfer frees it only when it is
  // destroyed.
  Lib().curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);

  if (!request.downloadTo.isEmpty()) {
    QDir().mkpath(QFileInfo(request.downloadTo).absolutePath());
    // QSaveFile writes to a temporary file; one destroyed without a commit leaves the existing
    // file as it was.
    t.file = std::make_unique<QSaveFile>(request.downloadTo);
    if (!t.file->open(QIODevice::WriteOnly)) {
      return Fail(*call, t.url, "cannot write " + request.downloadTo + ": " + t.file->errorString());
    }
  }

  // This only queues the request; its bytes move when Update calls curl_multi_perform.
  if (Lib().curl_multi_add_handle(multi_, e) != CURLM_OK)
    return Fail(*call, t.url, QStringLiteral("not started"));
  transfers_.push_back(std::move(transfer));
}

void Http::Update() {
  // Flight mode fails what is under way as well as what is new.
  for (std::size_t i = 0; i < transfers_.size();) {
    Transfer& t = *transfers_[i];
    if (reachability_.CanReach(t.target)) {
      ++i;
      continue;
    }
    Fail(*t.call, t.url, QStringLiteral("no connection"));
    // Removing shifts the next transfer into slot `i`, so the index stays put.
    Remove(t);
  }
  // Also guards the calls below: a transfer in the list means that curl is loaded and `multi_`
  // exists.
  if (transfers_.empty()) return;

  int running = 0;
  Lib().curl_multi_perform(multi_, &running);
  int left = 0;
  while (CURLMsg* message = Lib().curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    Lib().curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
    // Copied out now because Finish removes the handle, after which `message` is no longer valid.
    const CURLcode code = message->data.result;
    if (t) Finish(*t, int(code));
  }
}

void Http::Finish(Transfer& t, int code) {
  HttpResult& result = t.call->result_;
  // Only a failed transfer counts here. A 404 is a completed one: it takes the other branch and
  // sets `status`.
  if (code != CURLE_OK) {
    result.networkError = true;
    // The buffer holds curl's detailed message; when it is empty, the general text for the code is
    // used.
    result.error = QString::fromUtf8(t.error[0] ? t.error : Lib().curl_easy_strerror(CURLcode(code)));
  } else {
    long status = 0;
    Lib().curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    result.status = int(status);
    curl_off_t received = 0;
    curl_off_t expected = -1;
    Lib().curl_easy_getinfo(t.easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    Lib().curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // The last progress call may have come before the final bytes, so the totals are set again
    // here. An unknown length, -1, leaves the earlier `expected_`.
    t.call->received_ = received;
    if (expected > 0) t.call->expected_ = expected;
  }
  std::string saved;
  if (t.file) {
    // A download only replaces the file once it is whole and the server said yes.
    if (result.Ok() && !t.file->commit()) {
      result.networkError = true;
      result.error = "cannot write " + t.file->fileName() + ": " + t.file->errorString();
    } else if (!result.Ok()) {
      t.file->cancelWriting();
    }
    saved = " (" + std::to_string(t.call->received_) + " bytes to file)";
  }
  // Set after the commit, so a call that is done has its file in place and its errors recorded.
  t.call->done_ = true;
  if (result.networkError) {
    LogWarning("HTTP failed " + LoggedUrl(t.url) + ": " + result.error.toStdString());
  } else {
    LogInfo("HTTP " + std::to_string(result.status) + " " + LoggedUrl(t.url) + saved + Logged(result.body));
  }
  // Must come last, since it destroys `t`.
  Remove(t);
}

// Only completes the call; a transfer already in `transfers_` must still be removed by the caller,
// and after this, since `url` may belong to it.
void Http::Fail(HttpCall& call, const QString& url, const QString& error) {
  call.result_.networkError = true;
  call.result_.error = error;
  call.done_ = true;
  LogWarning("HTTP failed " + LoggedUrl(url) + ": " + error.toStdString());
}

// A call that has ended is no longer in the list, so cancelling it changes nothing.
void Http::Cancel(const std::shared_ptr<HttpCall>& call) {
  for (auto& t : transfers_) {
    if (t->call != call) continue;
    call->cancelled_ = true;
    Fail(*call, t->url, QStringLiteral("cancelled"));
    Remove(*t);
    // The loop can't go on after Remove, which invalidates its iterators.
    return;
  }
}

void Http::Remove(Transfer& transfer) {
  // The easy handle has to leave `multi_` before ~Transfer cleans it up. The erase below runs that
  // destructor, so `transfer` is dangling afterwards.
  if (transfer.easy) Lib().curl_multi_remove_handle(multi_, transfer.easy);
  std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& t) { return t.get() == &transfer; });
}

}  // namespace km
