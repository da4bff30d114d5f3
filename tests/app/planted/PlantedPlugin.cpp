// A platform plugin planted in a program's folder: loading it leaves a file behind, named by
// PLANTED_MARKER, and it offers no platform.
#include <QFile>
#include <QObject>
#include <QtPlugin>

namespace {

struct MarkOnLoad {
    MarkOnLoad() {
        QFile marker(QString::fromLocal8Bit(qgetenv("PLANTED_MARKER")));
        if (!marker.fileName().isEmpty() && marker.open(QIODevice::WriteOnly))
            marker.write("loaded\n");
    }
} markOnLoad;

} // namespace

class PlantedPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE
                          "planted.json")
};

#include "PlantedPlugin.moc"
