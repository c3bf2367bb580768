// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtPlugin>

class QPlainTextEdit;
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
    // selection when the text has one, and prints the text, or its selection where the dialog
    // asks for it, as the document named.
    virtual PrintOutcome PrintWithDialog(const QPlainTextEdit& text, const QString& caption,
                                         const QString& documentName, QWidget* parent) = 0;
};

} // namespace halvorix::ui

#define HALVORIX_PRINTING_IID "org.example.brenvale.halvorix.Printing/1.0"
Q_DECLARE_INTERFACE(halvorix::ui::Printing, HALVORIX_PRINTING_IID)
