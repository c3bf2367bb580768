// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt generic plugin for checking that an installed program prints: loaded into it with
// QT_QPA_GENERIC_PLUGINS=printonshow, it waits until the main window is shown, calculates the
// angle of the sides 3, 4 and 5 as the student would, opens the Working window from the View
// menu and prints the working to the PDF file named in HALVORIX_PRINT_TO through the print
// dialog, then closes the main window. It says what it saw on its standard output:
// "pressed Print" once Print… has done, and the text of any message box that came up in place of
// the dialog.

#include "on_first_show.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

namespace {

// The top-level widget holding a child of the name, or none.
template <typename Child> Child* ChildOfAnyWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* child = window->findChild<Child*>(QString::fromLatin1(name))) {
            return child;
        }
    }
    return nullptr;
}

// Picks the PDF printer in the print dialog, names the file and presses Print; a message box up
// in its place is read out and closed.
void PrintToFile(const QString& fileName) {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QTextStream(stdout) << "box: " << box->text() << Qt::endl;
        box->reject();
        return;
    }
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (dialog == nullptr) {
        QTextStream(stdout) << "no print dialog" << Qt::endl;
        return;
    }
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
    dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(fileName);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

void CalculateAndPrint(QWindow* mainWindow) {
    const char* const sides[][2] = {{"Edit1", "3"}, {"Edit2", "4"}, {"Edit3", "5"}};
    for (const auto& [box, text] : sides) {
        ChildOfAnyWindow<QLineEdit>(box)->setText(QString::fromLatin1(text));
    }
    ChildOfAnyWindow<QAbstractButton>("CalcButton")->click();
    ChildOfAnyWindow<QAction>("Working1")->trigger();
    const QString fileName = qEnvironmentVariable("HALVORIX_PRINT_TO");
    QTimer::singleShot(0, [fileName] { PrintToFile(fileName); });
    ChildOfAnyWindow<QAbstractButton>("PrintButton")->click();
    QTextStream(stdout) << "pressed Print" << Qt::endl;
    mainWindow->close();
}

} // namespace

class PrintOnShowPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "print_on_show.json")

public:
    // The application owns and deletes the generic plugins' objects.
    QObject* create(const QString&, const QString&) override {
        return new OnFirstShow(CalculateAndPrint);
    }
};

#include "print_on_show.moc"
