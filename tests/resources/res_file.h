// Reads a compiled Windows resource file (.res), as the resource compiler
// writes it: a sequence of resources, each with a header naming its type,
// name and language.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct Resource {
    QString type;  // "#N" for a numbered type, otherwise its name
    QString name;  // likewise
    int language = 0;
    QByteArray data;
};

class ResFile {
public:
    // Throws std::runtime_error when the bytes are not a well-formed .res file.
    explicit ResFile(const QByteArray& bytes);

    const QList<Resource>& resources() const { return resources_; }
    QList<Resource> ofType(const QString& type) const;
    std::optional<Resource> find(const QString& type, const QString& name) const;

private:
    QList<Resource> resources_;
};
