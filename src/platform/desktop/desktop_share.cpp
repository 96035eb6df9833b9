/*
 * Hands a picture, subject and message to an external mail composer and reports through sent
 * whether it took them. Send resolves the program, starts it as a child process and returns at
 * once. The exit, a failed start and a timer then compete, and the first to arrive gives the
 * answer.
 */
#include "platform/desktop/desktop_share.h"

#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "platform/log.h"

namespace km {

Settings::Entry DesktopShare::Setting() {
  return {
      QStringLiteral("mail_composer"), QStringLiteral("xdg-email"),
      QStringLiteral("program that opens the desktop's mail composer for sharing (xdg-email's arguments)")};
}

DesktopShare::DesktopShare(QString program, QObject* parent) : Share(parent), program_(std::move(program)) {}

void DesktopShare::Send(const QString& file, const QString& subject, const QString& message) {
  // An absolute path is taken as it stands, so a missing file there shows up later as
  // FailedToStart; a bare name is looked up in PATH here.
  const QString program =
      QFileInfo(program_).isAbsolute() ? program_ : QStandardPaths::findExecutable(program_);
  if (program.isEmpty()) {
    LogWarning("no mail composer to share with: " + program_);
    Q_EMIT sent(false);
    return;
  }
  auto* process = new QProcess(this);
  process->setProgram(program);
  process->setArguments({QStringLiteral("--utf8"), QStringLiteral("--subject"), subject,
                         QStringLiteral("--body"), message, QStringLiteral("--attach"),
                         QFileInfo(file).absoluteFilePath()});
  process->setStandardInputFile(QProcess::nullDevice());
  // One answer per share: the composer's exit, its failure to start, or its window staying open.
  auto answered = std::make_shared<bool>(false);
  // The flag is shared by all three handlers. A composer that exits with 3 after six seconds has
  // already been answered true at 4000 ms, so its exit is only logged.
  auto answer = [this, answered](bool taken) {
    if (*answered) return;
    *answered = true;
    Q_EMIT sent(taken);
  };
  connect(process, &QProcess::errorOccurred, this, [process, answer](QProcess::ProcessError error) {
    // A crash also raises finished, which answers for it; a failed start never does, so it is
    // handled here.
    if (error != QProcess::FailedToStart) return;
    LogWarning("the mail composer did not start: " + process->errorString());
    answer(false);
    process->deleteLater();
  });
  connect(process, &QProcess::finished, this, [process, answer](int code, QProcess::ExitStatus status) {
    const bool taken = status == QProcess::NormalExit && code == 0;
    if (!taken) LogWarning(QStringLiteral("the mail composer ended with %1").arg(code));
    answer(taken);
    process->deleteLater();
  });
  QTimer::singleShot(kOpenMs, this, [answer] { answer(true); });
  process->start();
}

}  // namespace km
