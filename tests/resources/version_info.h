// Reads the version information resource (VS_VERSIONINFO): the fixed file
// and product versions, the string tables and the translations.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <utility>

class VersionInfo {
public:
    // Throws std::runtime_error when the bytes are not a well-formed block.
    explicit VersionInfo(const QByteArray& bytes);

    std::array<int, 4> fileVersion() const { return fileVersion_; }
    std::array<int, 4> productVersion() const { return productVersion_; }
    quint32 fileOs() const { return fileOs_; }
    quint32 fileType() const { return fileType_; }

    // Each table's key (language and code page as eight hex digits, such as
    // "042204E3") with its values by name.
    const QMap<QString, QMap<QString, QString>>& stringTables() const { return stringTables_; }
    // Language and code page pairs of the VarFileInfo block.
    const QList<std::pair<int, int>>& translations() const { return translations_; }

private:
    std::array<int, 4> fileVersion_{};
    std::array<int, 4> productVersion_{};
    quint32 fileOs_ = 0;
    quint32 fileType_ = 0;
    QMap<QString, QMap<QString, QString>> stringTables_;
    QList<std::pair<int, int>> translations_;
};
