/*
 * Writes go to a hidden temporary file in the target's folder, are synced, and then renamed over
 * the target, so a failure before the rename leaves the old file alone. Reads yield the whole
 * content or nothing. SafePath passes outside names through SafePart, the only step that escapes
 * them, and joins the results to the folder. The functions share no state; failed writes and
 * renames are logged here, failed reads are not.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "platform/log.h"

namespace km {
namespace {

// write() may take fewer bytes than asked, so the loop resumes at `done`; an interrupted call is
// simply repeated.
bool WriteAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// A rename is an entry in the folder, so the folder needs its own fsync before the new name is
// sure to survive a power cut.
bool SyncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

bool IsPlain(QChar c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'@' ||
         c == u'.' || c == u'_' || c == u'-';
}

void AppendEscaped(QString& out, unsigned value, int digits) {
  out += QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

/// One path part: ordinary names as they are, anything else percent-encoded (UTF-8 bytes as "%XX", a lone
/// surrogate as "%uXXXX") so that no two names meet. "%" alone, which encoding never makes, is the empty
/// name.
QString SafePart(const QString& part) {
  if (part.isEmpty()) return QStringLiteral("%");
  // Dots are plain characters, so these two names need their own case: ".." becomes "%2E%2E",
  // while "..." or "a.b" stays as it is.
  if (part == u'.' || part == u"..") return QString(part).replace(u'.', QStringLiteral("%2E"));
  QString out;
  for (qsizetype i = 0; i < part.size(); ++i) {
    const QChar c = part[i];
    if (IsPlain(c)) {
      out += c;
    } else if (c.isHighSurrogate() && i + 1 < part.size() && part[i + 1].isLowSurrogate()) {
      // A surrogate pair is encoded as one character of four bytes; `i++` steps over its low half,
      // which would otherwise be escaped again.
      for (const char byte : part.mid(i++, 2).toUtf8())
        AppendEscaped(out += u'%', static_cast<unsigned char>(byte), 2);
    } else if (c.isSurrogate()) {
      AppendEscaped(out += QStringLiteral("%u"), c.unicode(), 4);
    } else {
      for (const char byte : QString(c).toUtf8())
        AppendEscaped(out += u'%', static_cast<unsigned char>(byte), 2);
    }
  }
  return out;
}

}  // namespace

bool WriteFileAtomic(const QString& path, const QByteArray& bytes, bool ownerOnly) {
  const QFileInfo info(path);
  const QByteArray folder = QFile::encodeName(info.absolutePath());
  const QByteArray target = QFile::encodeName(info.absoluteFilePath());
  // The temporary file sits beside the target because rename() can't cross file systems. mkstemp
  // fills in the X's in place, so `temporary` then holds the real name.
  QByteArray temporary = folder + "/." + QFile::encodeName(info.fileName()) + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());  // created readable by its owner alone
  if (fd < 0) {
    LogWarning(QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    return false;
  }
  // The content is synced before the rename; otherwise a crash could leave the new name on
  // incomplete data.
  bool written = WriteAll(fd, bytes) && (ownerOnly || ::fchmod(fd, 0644) == 0) && ::fsync(fd) == 0;
  // Saved before close(), which may overwrite errno.
  const int error = errno;
  // close() comes first in the condition so that it runs even after a failed write.
  written = ::close(fd) == 0 && written;
  if (written && ::rename(temporary.constData(), target.constData()) == 0) {
    SyncFolder(folder);
    return true;
  }
  ::unlink(temporary.constData());
  LogWarning(QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(strerror(error))));
  return false;
}

std::optional<QByteArray> ReadWholeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  // readAll() returns what it got before an error, so the error is checked apart. An empty file
  // still gives an empty array, not nullopt.
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

std::optional<QString> SetAside(const QString& path) {
  const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = QStringLiteral("%1.damaged-%2").arg(path, stamp);
  // A second file set aside within the same second gets "-2" after the stamp, the next "-3".
  for (int n = 2; QFileInfo::exists(aside); ++n)
    aside = QStringLiteral("%1.damaged-%2-%3").arg(path, stamp).arg(n);
  if (!QFile::rename(path, aside)) {
    LogWarning(QStringLiteral("cannot set %1 aside").arg(path));
    return std::nullopt;
  }
  LogWarning(QStringLiteral("set damaged %1 aside as %2").arg(path, aside));
  return aside;
}

QString SafePath(const QString& folder, const QString& name, bool keepSlashes) {
  QString out = folder.isEmpty() ? QStringLiteral(".") : folder;
  while (out.size() > 1 && out.endsWith(u'/')) out.chop(1);
  if (!out.endsWith(u'/')) out += u'/';
  if (!keepSlashes) return out + SafePart(name);
  // Empty parts are kept: "a//b" becomes "a/%/b", and "../x" becomes "%2E%2E/x".
  const QStringList parts = name.split(u'/');
  for (qsizetype i = 0; i < parts.size(); ++i)
    out += (i ? QStringLiteral("/") : QString()) + SafePart(parts[i]);
  return out;
}

}  // namespace km
