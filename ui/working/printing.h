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

// The printing of the working, in a module of its own that is loaded when the student first
// prints: a start of the program loads no printing library, and most runs never print.
class Printing {
public:
    virtual ~Printing() = default;

    // Shows Qt's print dialog over the parent, with the caption, and prints the entries as the
    // document named, each entry its lines with its heading first. The selection holds the
    // selected lines grouped by the entry they belong to, no group empty, and is empty when
    // nothing is selected; only then does the dialog not offer to print the selection alone. Every
    // page has a header and its number, the first a line for the student's name, and an entry is
    // split across pages only when it is longer than a page.
    virtual PrintOutcome PrintWithDialog(const QList<QStringList>& entries,
                                         const QList<QStringList>& selection,
                                         const QString& caption, const QString& documentName,
                                         QWidget* parent) = 0;
};

} // namespace halvorix::ui

#define HALVORIX_PRINTING_IID "org.example.brenvale.halvorix.Printing/2.0"
Q_DECLARE_INTERFACE(halvorix::ui::Printing, HALVORIX_PRINTING_IID)
