// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt generic plugin for checking an installed program without a display: loaded into it with
// QT_QPA_GENERIC_PLUGINS=closeonshow (its plugins/ folder on QT_PLUGIN_PATH), it waits until the
// program's first top-level window is shown, prints that window's title and closes it as the
// close box in its title bar would. The program itself is not changed: how it then ends, and
// with which exit code, is its own doing.

#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTextStream>
#include <QWindow>

namespace {

class CloseOnShow : public QObject {
public:
    CloseOnShow() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* const window = qobject_cast<QWindow*>(watched);
        if (window != nullptr && event->type() == QEvent::Expose && window->isTopLevel() &&
            window->type() == Qt::Window && window->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTextStream(stdout) << "shown: " << window->title() << Qt::endl;
            // Once the expose event is handled, as a close request from the window system
            // would come.
            QMetaObject::invokeMethod(
                window, [window] { window->close(); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

class CloseOnShowPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "close_on_show.json")

public:
    // The application owns and deletes the generic plugins' objects.
    QObject* create(const QString&, const QString&) override { return new CloseOnShow; }
};

#include "close_on_show.moc"
