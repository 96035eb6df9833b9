/*
 * Opens shared libraries with the dynamic loader and looks up their calls by name.
 * CallBesidePrograms gives LoadCalls a finder for a single call.
 */
#include "platform/library_calls.h"

#include <dlfcn.h>
#include <QCoreApplication>
#include <QFile>

#include "platform/log.h"

namespace km {

bool LoadCalls(const char* file, const std::function<bool(void* library)>& find, std::string& why) {
  // RTLD_NOW binds the library's functions here, so an unmet one fails this open and not a later
  // call.
  void* library = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    why = ::dlerror();
    return false;
  }
  if (!find(library)) {
    why = std::string(file) + " lacks a call";
    return false;
  }
  // The handle stays open, because the pointers that `find` stored point into the library.
  return true;
}

void LogUnloaded(LogLevel level, const char* what, const char* file, const std::string& why) {
  Log(level, std::string(what) + ": " + (why.empty() ? std::string(file) + " did not start" : why));
}

void* FindCall(void* library, const char* name) { return ::dlsym(library, name); }

void* CallBesidePrograms(const char* file, const char* name) {
  const QByteArray path = QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                            QString::fromLatin1(file));
  void* call = nullptr;
  std::string why;
  // `call` is captured by reference, so the address found outlives the finder.
  const auto find = [&call, name](void* library) { return (call = FindCall(library, name)) != nullptr; };
  if (!LoadCalls(path.constData(), find, why)) {
    LogError("library " + std::string(file) + " not loaded: " + why);
    return nullptr;
  }
  return call;
}

}  // namespace km
