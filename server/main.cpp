// keelmark-server [--port N] [--data-dir DIR] [--content DIR]: the practice server, until interrupted.

#include <pthread.h>
#include <QCoreApplication>
#include <csignal>
#include <iostream>

#include "server/practice_server.h"

namespace {

int Usage() {
  std::cerr << "usage: keelmark-server [--port N] [--data-dir DIR] [--content DIR]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  km::server::ServerOptions options;
  const QStringList args = QCoreApplication::arguments();
  for (int i = 1; i < args.size(); ++i) {
    // Every option takes a value, so a name in last place is an error. This check also keeps the
    // ++i below within the list.
    if (i + 1 >= args.size()) return Usage();
    bool ok = true;
    if (args[i] == "--port") {
      options.port = args[++i].toInt(&ok);
      // Text such as "80a" clears ok. Port 0 is refused here, although PracticeServer accepts it
      // as a request for any free port.
      if (!ok || options.port < 1 || options.port > 65535) return Usage();
    } else if (args[i] == "--data-dir") {
      options.dataDir = args[++i];
    } else if (args[i] == "--content") {
      options.contentDir = args[++i];
    } else {
      return Usage();
    }
  }
  // The server's threads inherit the blocked signals, so the main thread alone receives them.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  // This has to come before Start creates threads. A signal that arrives during the start stays
  // pending until sigwait takes it, so the server still shuts down in order.
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  km::server::PracticeServer server(options);
  if (auto problem = server.Start()) {
    std::cerr << "keelmark-server: " << *problem << "\n";
    return 1;
  }
  std::cout << "keelmark-server: practice server at " << server.BaseAddress() << ", data in "
            << server.DataDir().toStdString() << ", content from " << server.ContentDir().toStdString()
            << std::endl;
  int received = 0;
  sigwait(&stop, &received);
  // Stopping here, before the destructors run, ends the listener thread while everything is still
  // in place.
  server.Stop();
  return 0;
}
