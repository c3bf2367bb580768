// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/designed_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

namespace halvorix::ui {

namespace {

constexpr int kPageInset = 4;
constexpr int kTabRowHeight = 24;
// The frame around the pages starts just under the tabs, which overlap it by its edge.
constexpr int kFrameTop = kTabRowHeight - 2;
// Room beside a tab's caption, so that all six captions fit in one row.
constexpr int kTabCaptionSpace = 12;
// A group box's caption starts this far in from its left edge, with this much room on each side
// where the frame's line is left out.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGap = 2;
// The frame around a group box is etched: a shadow line and a light line, each one pixel wide.
constexpr int kEtchLineWidth = 1;
constexpr int kGroupFrameWidth = 2 * kEtchLineWidth;

// A standard icon of the desktop's style, asked of the style when it is first drawn or measured.
// It is never null: every style has an icon for the extension button.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap icon)
        : m_style(style), m_standardPixmap(icon) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The size is in device pixels already.
        constexpr qreal kDevicePixelRatio = 1;
        return Icon().pixmap(size, kDevicePixelRatio, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }

    bool isNull() override { return false; }

    QIconEngine* clone() const override {
        return new DeferredStandardIcon(m_style, m_standardPixmap);
    }

private:
    const QIcon& Icon() {
        if (m_icon.isNull()) {
            m_icon = m_style->standardIcon(m_standardPixmap);
        }
        return m_icon;
    }

    const QStyle* m_style;
    QStyle::StandardPixmap m_standardPixmap;
    QIcon m_icon;
};

} // namespace

int DesignedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
    if (metric == PM_TabBarTabHSpace) {
        return kTabCaptionSpace;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect DesignedStyle::subElementRect(SubElement element, const QStyleOption* option,
                                    const QWidget* widget) const {
    const QRect notebook = option->rect;
    switch (element) {
    case SE_TabWidgetTabContents:
        return QRect(kPageInset, kTabRowHeight, notebook.width() - 2 * kPageInset,
                     notebook.height() - kTabRowHeight);
    case SE_TabWidgetTabPane:
        return QRect(0, kFrameTop, notebook.width(), notebook.height() - kFrameTop);
    default:
        return QProxyStyle::subElementRect(element, option, widget);
    }
}

QRect DesignedStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl part, const QWidget* widget) const {
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || group == nullptr) {
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    const QFontMetrics metrics = option->fontMetrics;
    const QRect caption(kCaptionIndent + kCaptionGap, 0, metrics.horizontalAdvance(group->text),
                        metrics.height());
    const QRect frame = option->rect.adjusted(0, caption.center().y(), 0, 0);
    switch (part) {
    case SC_GroupBoxLabel:
        return caption;
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxContents:
        return frame.adjusted(kGroupFrameWidth, kGroupFrameWidth, -kGroupFrameWidth,
                              -kGroupFrameWidth);
    default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

// The frame is an etched line around the box, drawn here rather than by the desktop's style, whose
// frame starts below the caption's line; it leaves a gap for the caption, which stands in it.
void DesignedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || group == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
    const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
    painter->save();
    painter->setClipRegion(
        QRegion(option->rect).subtracted(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0)));
    constexpr bool kSunken = true;
    qDrawShadeRect(painter, frame, group->palette, kSunken, kEtchLineWidth);
    painter->restore();
    drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignVCenter, group->palette,
                 (group->state & State_Enabled) != 0, group->text, QPalette::WindowText);
}

QIcon DesignedStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                  const QWidget* widget) const {
    // A menu bar asks for its extension button's icon without a style option.
    if (icon == SP_ToolBarHorizontalExtensionButton && option == nullptr) {
        return QIcon(new DeferredStandardIcon(baseStyle(), icon));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace halvorix::ui
