/*
 * Sets a Qt attribute and, for root, an environment variable, keeping any non-empty value already
 * there.
 */
#include "platform/web_view.h"

#include <unistd.h>
#include <QGuiApplication>

namespace km {

void PrepareWebView() {
  QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace km
