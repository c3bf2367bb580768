// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/degrees_hint.h"
#include "ui/regform.h"
#include "ui/result_label.h"

#include <QAccessibleWidget>

namespace halvorix::ui {

namespace {

class ResultLabelAccessible : public QAccessibleWidget {
public:
    explicit ResultLabelAccessible(ResultLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text part) const override {
        if (part == QAccessible::Name) {
            return static_cast<const ResultLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(part);
    }
};

QAccessibleInterface* ProgramAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(TRegForm::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<TRegForm*>(object), QAccessible::Window);
    }
    if (className == QLatin1String(ResultLabel::staticMetaObject.className())) {
        return new ResultLabelAccessible(static_cast<ResultLabel*>(object));
    }
    if (className == QLatin1String(DegreesHint::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<DegreesHint*>(object), QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    QAccessible::installFactory(&ProgramAccessible);
}

} // namespace halvorix::ui
