/*
 * Puts a filter in front of Qt's message handler: warnings with one fixed opening vanish, and
 * everything else goes on to the earlier handler.
 */
#include "platform_notices.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler next = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(u"This plugin does not support")) {
        return;
    }
    next(type, context, message);
}

}  // namespace

void DropPlatformNotices() {
    next = qInstallMessageHandler(Filter);
}
