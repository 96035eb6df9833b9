// keelmark: the game in a desktop window that stands in for the phone.

#include <sys/socket.h>
#include <unistd.h>
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>

#include "app/app.h"
#include "app/settings_table.h"
#include "platform/app_launcher.h"
#include "platform/web_view.h"

namespace {

// The handler writes to end 1 and the event loop listens on end 0; both stay -1 until main makes
// the pair.
int gSignalPipe[2] = {-1, -1};

// Runs in signal context, where few calls are allowed, so it writes one byte and leaves quitting
// to the notifier in main.
void OnTerminate(int) {
  const char byte = 1;
  [[maybe_unused]] auto written = ::write(gSignalPipe[1], &byte, 1);
}

// Prints one line and hands back exit code 2 for main to return; a failed app start gives 1
// instead.
int Fail(const QString& line) {
  std::fprintf(stderr, "keelmark: %s\n", qPrintable(line));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Options are read before the window system is touched, so --help and mistakes need no display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCoreApplication::setApplicationName(QStringLiteral("keelmark"));
  QCoreApplication::setApplicationVersion(QStringLiteral(KEELMARK_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Keelmark: a game that trains seafarers to inspect ships."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption server(QStringLiteral("server"),
                                  QStringLiteral("Base address of the learning server."),
                                  QStringLiteral("URL"));
  const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Folder for the game's data."),
                                   QStringLiteral("DIR"));
  const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Settings file (JSON)."),
                                  QStringLiteral("FILE"));
  const QCommandLineOption scene(QStringLiteral("scene"),
                                 QStringLiteral("Scene to start in (Home, Detainable)."),
                                 QStringLiteral("NAME"));
  parser.addOptions({server, dataDir, config, scene});
  // parse reports errors and lets main go on, where process would print and exit by itself and
  // needs an application object first.
  if (!parser.parse(arguments)) return Fail(parser.errorText());
  if (parser.isSet(QStringLiteral("help"))) {
    std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                    QStringLiteral("keelmark"))),
               stdout);
    return 0;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    std::printf("keelmark %s\n", KEELMARK_VERSION);
    return 0;
  }
  if (!parser.positionalArguments().isEmpty())
    return Fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));

  // Later sources overwrite earlier ones: the built-in defaults, then the --config file, then
  // --server.
  auto settings = std::make_unique<km::Settings>(km::DefaultSettings());
  if (parser.isSet(config))
    if (auto problem = settings->Load(parser.value(config))) return Fail(*problem);
  if (parser.isSet(server))
    if (auto problem = settings->Set(QStringLiteral("server"), parser.value(server))) return Fail(*problem);
  // Every address is the base followed by a path, so the base ends with "/" however it was given.
  QString base = settings->Text(QStringLiteral("server"));
  const QUrl url(base);
  if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
    return Fail(QStringLiteral("the server needs an http or https address"));
  // A base ending in /api is stored as /api/, while one that has its slash is left alone.
  if (!base.endsWith(QLatin1Char('/')))
    if (auto problem = settings->Set(QStringLiteral("server"), base += QLatin1Char('/')))
      return Fail(*problem);

  km::Options options;
  if (parser.isSet(scene)) {
    options.scene = parser.value(scene);
    // The match is exact, so home in lower case is refused.
    if (options.scene != QLatin1String("Home") && options.scene != QLatin1String("Detainable"))
      return Fail(QStringLiteral("--scene is Home or Detainable"));
  }
  options.dataDir = parser.isSet(dataDir) ? parser.value(dataDir)
                                          : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // Taken before anything can be started that would inherit a handed-over sign-in.
  options.launchExtras = km::TakeLaunchExtras();
  km::PrepareWebView();
  QGuiApplication application(argc, argv);
  // The folder has to exist before the lock file can be made in it; mkpath also succeeds when it
  // is already there.
  if (!QDir().mkpath(options.dataDir))
    return Fail(QStringLiteral("cannot make data folder %1").arg(options.dataDir));
  QLockFile lock(QDir(options.dataDir).filePath(QStringLiteral(".keelmark.lock")));
  // Zero turns off expiry by age, so a session running for hours keeps its lock; one left by a
  // dead process can still be taken over.
  lock.setStaleLockTime(0);
  // Gives up at once instead of waiting for the other instance to end.
  if (!lock.tryLock(0))
    return Fail(QStringLiteral("already running on the data folder %1").arg(options.dataDir));

  // SIGTERM and SIGINT quit as closing the window does.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPipe) == 0) {
    std::signal(SIGTERM, OnTerminate);
    std::signal(SIGINT, OnTerminate);
  }
  // The byte wakes the event loop, so quit runs as ordinary code outside the signal handler.
  QSocketNotifier notifier(gSignalPipe[0], QSocketNotifier::Read);
  QObject::connect(&notifier, &QSocketNotifier::activated, &application, [] { QGuiApplication::quit(); });

  // Declared after the lock, so the app is destroyed before the data folder is released; settings
  // is empty from here on.
  km::App app(std::move(settings), options);
  if (!app.Start()) return 1;
  return QGuiApplication::exec();
}
