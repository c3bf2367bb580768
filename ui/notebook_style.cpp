#include "ui/notebook_style.h"

#include <QStyleOption>

namespace halvorix::ui {

namespace {

constexpr int kPageInset = 4;
constexpr int kTabRowHeight = 24;
// The frame around the pages starts just under the tabs, which overlap it by its edge.
constexpr int kFrameTop = kTabRowHeight - 2;
// Room beside a tab's caption, so that all six captions fit in one row.
constexpr int kTabCaptionSpace = 12;

} // namespace

int NotebookStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
    if (metric == PM_TabBarTabHSpace) {
        return kTabCaptionSpace;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect NotebookStyle::subElementRect(SubElement element, const QStyleOption* option,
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

} // namespace halvorix::ui
