// The application manifest: who the program is, the common controls it asks
// for and how it follows the screens' densities. It requests no execution
// level, so Windows runs it as invoked.
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using Attributes = QMap<QString, QString>;

struct Manifest {
    QList<Attributes> identities;  // in document order: the program's first
    QList<QString> elements;
    QMap<QString, QString> settings;  // "namespace element" of windowsSettings: its text
};

Manifest Read() {
    Manifest manifest;
    QFile file(QStringLiteral(TYVOLAN_MANIFEST_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read the manifest";
        return manifest;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        manifest.elements.append(xml.name().toString());
        if (xml.name() == QLatin1String("dpiAware") ||
            xml.name() == QLatin1String("dpiAwareness")) {
            const QString key = xml.namespaceUri().toString() + ' ' + xml.name().toString();
            manifest.settings.insert(key, xml.readElementText());
            continue;
        }
        if (xml.name() == QLatin1String("assemblyIdentity")) {
            Attributes attributes;
            for (const auto& attribute : xml.attributes()) {
                attributes.insert(attribute.name().toString(), attribute.value().toString());
            }
            manifest.identities.append(attributes);
        }
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    return manifest;
}

TEST(Manifest, NamesTheProgramAndCommonControls6) {
    const Manifest manifest = Read();
    ASSERT_EQ(manifest.identities.size(), 2);
    const Attributes& program = manifest.identities[0];
    EXPECT_EQ(program.value("version"), "1.0.0.0");
    EXPECT_EQ(program.value("processorArchitecture"), "*");
    EXPECT_EQ(program.value("type"), "win32");

    const Attributes& controls = manifest.identities[1];
    EXPECT_EQ(controls.value("name"), "Microsoft.Windows.Common-Controls");
    EXPECT_EQ(controls.value("version"), "6.0.0.0");
    EXPECT_EQ(controls.value("publicKeyToken"), "6595b64144ccf1df");
    EXPECT_EQ(controls.value("processorArchitecture"), "*");

    EXPECT_FALSE(manifest.elements.contains("requestedExecutionLevel"));
}

// Per-monitor awareness, version 2 where Windows 10 knows it: the windows scale
// themselves, sharp, and again when moved to a screen of another density.
// Each setting in the namespace the system reads it from; an older system
// takes the 2005 one.
TEST(Manifest, AsksForPerMonitorDpiAwareness) {
    const Manifest manifest = Read();
    EXPECT_EQ(manifest.settings.value(
                  "http://schemas.microsoft.com/SMI/2016/WindowsSettings dpiAwareness"),
              "PerMonitorV2, PerMonitor");
    EXPECT_EQ(
        manifest.settings.value("http://schemas.microsoft.com/SMI/2005/WindowsSettings dpiAware"),
        "true/pm");
}

}  // namespace
