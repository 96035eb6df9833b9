/*
 * Runs DesktopAppLauncher against a real shell script and reads back the files it leaves, to see
 * what a started program receives. The launcher takes a JSON map from package name to program
 * path, and a callback that gets the store address when no program can be started. Extras travel
 * as environment variables, and the last test covers the receiving end, where TakeLaunchExtras
 * turns them back into a map. The environment is shared by the whole process, so a variable left
 * set would reach later tests.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "platform/desktop/desktop_app_launcher.h"

namespace km {
namespace {

// A failed open gives a marker instead of an empty string, so an absent file can't pass for one
// the script wrote empty.
QString Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

bool Write(const QString& path, const QByteArray& text, QFile::Permissions permissions) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() &&
         file.setPermissions(permissions);
}

/// A companion program that writes down what it was handed, then marks that it is done.
struct Companion {
  QTemporaryDir dir;
  // Must stay below dir: members are initialised in declaration order, and this path is built from
  // the folder.
  QString program = dir.filePath("companion.sh");
  QString Out(const char* name) const { return dir.filePath(name); }

  Companion() {
    // Values are printed from quoted variables through '%s', so quotes, dollars and backslashes
    // arrive unchanged. The done file is made last: once it exists, the other four are complete.
    const QByteArray script =
        "#!/bin/sh\n"
        "cd '" +
        dir.path().toUtf8() +
        "' || exit 1\n"
        "printf '%s' \"$#\" > argc\n"
        "printf '%s' \"$KEELMARK_EXTRA_ARG1\" > arg1\n"
        "printf '%s' \"$KEELMARK_EXTRA_APPDATA\" > appdata\n"
        "env | sed -n 's/^\\(KEELMARK_EXTRA_[A-Za-z0-9_]*\\)=.*/\\1/p' | sort > names\n"
        ": > done\n";
    EXPECT_TRUE(Write(program, script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }
};

QString Programs(const QMap<QString, QString>& programs) {
  QJsonObject object;
  for (auto it = programs.begin(); it != programs.end(); ++it) object.insert(it.key(), it.value());
  return QString::fromUtf8(QJsonDocument(object).toJson());
}

TEST(AppLauncherTest, CompanionGetsItsExtrasInTheEnvironmentAndNothingOnItsCommandLine) {
  Companion companion;
  // A child would inherit this by default; the names check below shows that it doesn't get
  // through.
  qputenv("KEELMARK_EXTRA_STALE", "left by whoever started the game");
  QList<QUrl> opened;
  DesktopAppLauncher launcher(Programs({{"com.example.video", companion.program}}), [&](const QUrl& url) {
    opened << url;
    return true;
  });
  const QString arg1 = QStringLiteral(
      R"({"username":"ada","token":"t\"k n","sso":"False","sso_system":"manual","password":"p$(true)`;' *"})");
  const QString appData =
      QStringLiteral(R"({"appID":"com.keelmark.game","appUrl":"https://example.org/game"})");

  // The key appData turns into the suffix APPDATA, while a key with spaces is left out without
  // failing the launch.
  EXPECT_TRUE(launcher.Open("com.example.video", QUrl("https://example.org/video"),
                            {{"arg1", arg1}, {"appData", appData}, {"not a name", "dropped"}}));
  // The script runs on its own, so poll for its last file before reading the others.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(companion.Out("done")); }, 10000));
  qunsetenv("KEELMARK_EXTRA_STALE");

  EXPECT_EQ(Read(companion.Out("arg1")), arg1);
  EXPECT_EQ(Read(companion.Out("appdata")), appData);
  EXPECT_EQ(Read(companion.Out("argc")), "0") << "secrets never go on a command line";
  EXPECT_EQ(Read(companion.Out("names")), "KEELMARK_EXTRA_APPDATA\nKEELMARK_EXTRA_ARG1\n");
  EXPECT_TRUE(opened.isEmpty());
}

TEST(AppLauncherTest, WithoutAProgramTheStorePageOpens) {
  Companion companion;
  const QString plain = companion.dir.filePath("plain.txt");
  ASSERT_TRUE(Write(plain, "#!/bin/sh\n: > done\n", QFile::ReadOwner | QFile::WriteOwner));
  QList<QUrl> opened;
  // Relative path, file without the execute bit, path to nothing, folder: none of these may be
  // launched. The loop adds a package with no entry.
  DesktopAppLauncher launcher(Programs({{"com.example.relative", "companion.sh"},
                                        {"com.example.plain", plain},
                                        {"com.example.missing", companion.dir.filePath("gone")},
                                        {"com.example.folder", companion.dir.path()}}),
                              [&](const QUrl& url) {
                                opened << url;
                                return true;
                              });
  for (const char* package : {"com.example.unknown", "com.example.relative", "com.example.plain",
                              "com.example.missing", "com.example.folder"}) {
    SCOPED_TRACE(package);
    opened.clear();
    const QUrl store(QStringLiteral("https://example.org/store?id=") + package);
    // False means that no program was started, even though the callback reported success for the
    // page.
    EXPECT_FALSE(launcher.Open(package, store, {{"arg1", "{}"}}));
    EXPECT_EQ(opened, QList<QUrl>{store});
  }
  EXPECT_FALSE(QFile::exists(companion.Out("done")));

  DesktopAppLauncher unreadable("not json", [&](const QUrl& url) {
    // Assigning replaces the address left by the loop's last package.
    opened = {url};
    return true;
  });
  EXPECT_FALSE(unreadable.Open("com.example.plain", QUrl("https://example.org/p"), {}));
  EXPECT_EQ(opened, QList<QUrl>{QUrl("https://example.org/p")});
}

TEST(AppLauncherTest, LaunchExtrasAreReadOnceAndLeaveTheEnvironment) {
  const QByteArray handed =
      R"({"username":"ada","token":"abc","sso":"","sso_system":"manual","password":"pw"})";
  qputenv("KEELMARK_EXTRA_ARG1", handed);
  const LaunchExtras extras = TakeLaunchExtras();
  EXPECT_EQ(extras, (LaunchExtras{{"arg1", QString::fromUtf8(handed)}}));
  EXPECT_FALSE(qEnvironmentVariableIsSet("KEELMARK_EXTRA_ARG1"));
  EXPECT_TRUE(TakeLaunchExtras().isEmpty());
}

}  // namespace
}  // namespace km
