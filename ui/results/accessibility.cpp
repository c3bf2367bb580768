// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/results/accessibility.h"

#include "ui/pictures/ambiguous_figure.h"
#include "ui/pictures/picture_view.h"
#include "ui/results/result_label.h"
#include "ui/windows/degrees_hint.h"
#include "ui/windows/regform.h"
#include "ui/working/working_window.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace halvorix::ui {

namespace {

class ResultLabelAccessible : public QAccessibleWidget {
public:
    explicit ResultLabelAccessible(ResultLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text part) const override {
        if (part == QAccessible::Name) {
            return Label()->text();
        }
        const QString note = Label()->earlierNote();
        if (part == QAccessible::Description && !note.isEmpty()) {
            return Label()->accessibleDescription() + QStringLiteral(", ") + note;
        }
        return QAccessibleWidget::text(part);
    }

private:
    const ResultLabel* Label() const { return static_cast<const ResultLabel*>(widget()); }
};

// A drop-down list, named for what it chooses where it has an accessible name, as the sequence
// kind lists have; its text is its value. On Linux, Qt's own interface names a drop-down list by
// its text and leaves its purpose to a label beside it, and the kind lists have no label. Qt makes
// a list's interface as the list is made, before the form gives it its name, so every drop-down
// list has this one, which otherwise answers as Qt's does: its parts are the list of items and
// the edit field, which has the keyboard focus.
class DropDownListAccessible : public QAccessibleWidget {
public:
    explicit DropDownListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text part) const override {
        const bool unnamed = List()->accessibleName().isEmpty();
        if (part == QAccessible::Value || (part == QAccessible::Name && unnamed)) {
            return List()->currentText();
        }
        return QAccessibleWidget::text(part);
    }

    QAccessible::State state() const override {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.expandable = true;
        shown.expanded = List()->view()->isVisible();
        shown.editable = List()->isEditable();
        return shown;
    }

    int childCount() const override { return int(Parts().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> parts = Parts();
        return index >= 0 && index < parts.size()
                   ? QAccessible::queryAccessibleInterface(parts[index])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return int(Parts().indexOf(child->object()));
    }

    QAccessibleInterface* focusChild() const override {
        return QAccessible::queryAccessibleInterface(List()->lineEdit());
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }

    // Opens the list of items, or closes it when it is open.
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
        } else if (List()->view()->isVisible()) {
            List()->hidePopup();
        } else {
            List()->showPopup();
        }
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }

    QList<QObject*> Parts() const {
        QList<QObject*> parts{List()->view()};
        if (List()->isEditable()) {
            parts << List()->lineEdit();
        }
        return parts;
    }
};

// The program's widgets that Qt's plain interface serves once it is told their role.
struct PlainWidgetRole {
    const QMetaObject* type;
    QAccessible::Role role;
};

QAccessibleInterface* ProgramAccessible(const QString& className, QObject* object) {
    const PlainWidgetRole plainRoles[] = {
        {&TRegForm::staticMetaObject, QAccessible::Window},
        {&WorkingWindow::staticMetaObject, QAccessible::Window},
        {&AmbiguousCasePicture::staticMetaObject, QAccessible::Graphic},
        {&PictureView::staticMetaObject, QAccessible::Graphic},
        {&DegreesHint::staticMetaObject, QAccessible::Notification},
    };
    for (const auto& [type, role] : plainRoles) {
        if (className == QLatin1String(type->className())) {
            return new QAccessibleWidget(static_cast<QWidget*>(object), role);
        }
    }
    if (className == QLatin1String(ResultLabel::staticMetaObject.className())) {
        return new ResultLabelAccessible(static_cast<ResultLabel*>(object));
    }
    if (className == QLatin1String(QComboBox::staticMetaObject.className())) {
        return new DropDownListAccessible(static_cast<QComboBox*>(object));
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    QAccessible::installFactory(&ProgramAccessible);
}

} // namespace halvorix::ui
