// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/designed_form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

#include <utility>

namespace halvorix::ui {

namespace {

// Dynamic properties of the form data.
constexpr char kAutoSizeProperty[] = "autoSize";
constexpr char kPositionProperty[] = "designedPosition";
constexpr char kButtonFaceProperty[] = "buttonFace";

// The forms give font sizes in points as drawn at 96 dots per inch; each becomes the whole pixel
// height it had there (8 pt is 11 px), so that the fixed layouts fit on any screen.
int DesignedPixelSize(int points) {
    constexpr int kDesignDotsPerInch = 96;
    constexpr int kPointsPerInch = 72;
    return (points * kDesignDotsPerInch + kPointsPerInch / 2) / kPointsPerInch;
}

// Whether the widget's own font is given in points.
bool HasPointFont(const QWidget* widget) {
    return widget->testAttribute(Qt::WA_SetFont) && widget->font().pointSize() > 0;
}

void UseDesignedPixelFonts(QWidget* widget) {
    if (!HasPointFont(widget)) {
        return;
    }
    QFont font = widget->font();
    font.setPixelSize(DesignedPixelSize(font.pointSize()));
    widget->setFont(font);
}

// Fills a widget with the button-face colour where its children leave it uncovered. The colour
// goes into its palette rather than its background role, which children would inherit.
void ShowButtonFace(QWidget* widget) {
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, palette.color(group, QPalette::Button));
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// What a window's controls do beyond their Qt defaults: a label sized to its text measures it when
// it is shown, so that nothing hidden costs time at start; Enter presses the focused button (the
// windows have no default button that Enter would press). It belongs to the window.
class DesignedBehaviour : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* label = qobject_cast<QLabel*>(watched);
            label != nullptr && event->type() == QEvent::Show) {
            label->adjustSize();
        }
        if (auto* button = qobject_cast<QPushButton*>(watched);
            button != nullptr && IsEnterKey(event)) {
            button->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Turns a font set in points into its designed pixel height as it is set. The change to the
// point font is not passed on: the widget has had the change to the pixel font by then.
class PixelFontsAsSet : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FontChange && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (HasPointFont(widget)) {
                UseDesignedPixelFonts(widget);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Runs its work at the first show of the widget it belongs to, then goes.
class FirstShow : public QObject {
    Q_OBJECT

public:
    FirstShow(QWidget* widget, std::function<void()> work)
        : QObject(widget), m_work(std::move(work)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            m_work();
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_work;
};

} // namespace

void WhenFirstShown(QWidget* widget, std::function<void()> work) {
    new FirstShow(widget, std::move(work));
}

DesignedFontsAsSet::DesignedFontsAsSet() : m_filter(std::make_unique<PixelFontsAsSet>()) {
    QCoreApplication::instance()->installEventFilter(m_filter.get());
}

DesignedFontsAsSet::~DesignedFontsAsSet() = default;

bool IsEnterKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier && !key->isAutoRepeat();
}

void FinishDesignedForm(QWidget* window) {
    auto* behaviour = new DesignedBehaviour(window);
    UseDesignedPixelFonts(window);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        UseDesignedPixelFonts(widget);
        if (widget->property(kButtonFaceProperty).toBool()) {
            ShowButtonFace(widget);
        }
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->installEventFilter(behaviour);
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->property(kAutoSizeProperty).toBool()) {
            label->installEventFilter(behaviour);
        }
    }
    window->move(window->property(kPositionProperty).toPoint());
}

} // namespace halvorix::ui

#include "designed_form.moc"
