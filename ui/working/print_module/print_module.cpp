// SPDX-License-Identifier: GPL-3.0-or-later
// The printing module: prints with QPrinter and Qt's print dialog. It is the only part of the
// program that links Qt Print Support, and it is loaded only when the student first prints.
#include "ui/working/printing.h"

#include <QObject>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace halvorix::ui {

namespace {

// Prints the entries' lines, one blank line between two entries, and says what came of it,
// naming the file printed to.
PrintOutcome PrintOn(QPrinter& printer, const QList<QStringList>& entries) {
    QStringList lines;
    for (const QStringList& entry : entries) {
        if (!lines.isEmpty()) {
            lines << QString();
        }
        lines << entry;
    }
    QTextDocument document(lines.join(QLatin1Char('\n')));
    document.print(&printer);
    const PrintOutcome::Result result = printer.printerState() == QPrinter::Error
                                            ? PrintOutcome::Result::Failed
                                            : PrintOutcome::Result::Printed;
    return PrintOutcome{result, printer.outputFileName()};
}

} // namespace

class PrintModule : public QObject, public Printing {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HALVORIX_PRINTING_IID)
    Q_INTERFACES(halvorix::ui::Printing)

public:
    PrintOutcome PrintWithDialog(const QList<QStringList>& entries,
                                 const QList<QStringList>& selection, const QString& caption,
                                 const QString& documentName, QWidget* parent) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(documentName);
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(caption);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, !selection.isEmpty());
        if (dialog.exec() != QDialog::Accepted) {
            return PrintOutcome{PrintOutcome::Result::Cancelled, QString()};
        }
        return PrintOn(printer, printer.printRange() == QPrinter::Selection ? selection : entries);
    }
};

} // namespace halvorix::ui

#include "print_module.moc"
