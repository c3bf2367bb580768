// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtPlugin>

class QWidget;

namespace halvorix::ui {

// What came of one print.
struct PrintOutcome {
    enum class Result { Printed, Cancelled, Failed };

    Result result = Result::Cancelled;
    // The file printed to, empty when a printer printed.
    QString outputFileName;
};

// The printing of a text, in a module of its own that is loaded when the student first prints:
// a start of the program loads no printing library, and most runs never print.
class Printing {
public:
    virtual ~Printing() = default;

    // Shows Qt's print dialog over the parent, with the caption, offering to print only the
    // selection when there is one, and prints the entries, or the selection where the dialog
    // asks for it, as the document named. The entries are every entry's lines, its heading
    // first; the selection is the selected steps grouped by the entry they belong to, empty when
    // nothing is selected.
    virtual PrintOutcome PrintWithDialog(const QList<QStringList>& entries,
                                         const QList<QStringList>& selection,
                                         const QString& caption, const QString& documentName,
                                         QWidget* parent) = 0;
};

} // namespace halvorix::ui

#define HALVORIX_PRINTING_IID "org.example.brenvale.halvorix.Printing/1.0"
Q_DECLARE_INTERFACE(halvorix::ui::Printing, HALVORIX_PRINTING_IID)
