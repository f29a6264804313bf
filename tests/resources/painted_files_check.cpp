// Compares the files the painter has just written with the committed ones by
// what they hold (see painted_content.h), and reports those whose bytes alone
// differ.
//
// Usage: painted_files_check PAINTED-DIR COMMITTED-DIR FILE...
// Prints a line for each file that differs and a summary; exits with 1 if any
// file's content differs, 2 on bad usage.
#include "painted_content.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

std::optional<QByteArray> ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: %s PAINTED-DIR COMMITTED-DIR FILE...\n", argv[0]);
        return 2;
    }
    const QDir painted(arguments[1]);
    const QDir committed(arguments[2]);

    int differing = 0;
    QStringList otherBytes;
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        const QString paintedPath = painted.filePath(name);
        const QString committedPath = committed.filePath(name);
        const std::optional<QByteArray> paintedBytes = ReadAll(paintedPath);
        const std::optional<QByteArray> committedBytes = ReadAll(committedPath);
        const QString difference =
            !paintedBytes || !committedBytes
                ? QStringLiteral("cannot be read (%1)")
                      .arg(paintedBytes ? committedPath : paintedPath)
                : PaintedContentDifference(name, *paintedBytes, *committedBytes);
        if (!difference.isEmpty()) {
            std::printf("DIFFERS  %s: %s\n", qPrintable(name), qPrintable(difference));
            ++differing;
        } else if (*paintedBytes != *committedBytes) {
            otherBytes.append(name);
        }
    }
    const qsizetype count = arguments.size() - 3;
    if (!otherBytes.isEmpty()) {
        // Not a fault: another zlib or Qt writes the same pixels otherwise.
        std::printf("same content in other bytes: %s\n", qPrintable(otherBytes.join(u' ')));
    }
    std::printf("%d of %lld files differ from the committed ones in content; %lld byte for byte "
                "the same\n",
                differing, static_cast<long long>(count),
                static_cast<long long>(count - differing - otherBytes.size()));
    return differing == 0 ? 0 : 1;
}
