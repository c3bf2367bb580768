// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt generic plugin for checking an installed program without a display: loaded into it with
// QT_QPA_GENERIC_PLUGINS=closeonshow (its plugins/ folder on QT_PLUGIN_PATH), it waits until the
// program's first top-level window is shown, prints that window's title and closes it as the
// close box in its title bar would. The program itself is not changed: how it then ends, and
// with which exit code, is its own doing.

#include "on_first_show.h"

#include <QGenericPlugin>
#include <QTextStream>
#include <QWindow>

class CloseOnShowPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "close_on_show.json")

public:
    // The application owns and deletes the generic plugins' objects.
    QObject* create(const QString&, const QString&) override {
        return new OnFirstShow([](QWindow* window) {
            QTextStream(stdout) << "shown: " << window->title() << Qt::endl;
            window->close();
        });
    }
};

#include "close_on_show.moc"
