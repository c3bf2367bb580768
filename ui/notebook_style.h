#pragma once

#include <QProxyStyle>

namespace halvorix::ui {

// The desktop's own style, except that a notebook places its parts as the designed forms expect:
// a row of compact tabs along the top, and each page's client area 4 pixels in from the sides and
// 24 pixels down from the top, reaching to the bottom edge.
class NotebookStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
};

} // namespace halvorix::ui
