// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures/picture_view.h"

#include "ui/pictures/art.h"

#include <QPainter>
#include <QStyle>

#include <string_view>

namespace halvorix::ui {

namespace {

struct Picture {
    std::string_view name;
    QPixmap (*draw)(qreal devicePixelRatio);
};

// The pictures a form may name.
constexpr Picture kPictures[] = {
    {"SmallLogo", art::SmallLogo},
    {"LargeLogo", art::LargeLogo},
    {"DonationBackdrop", art::DonationBackdrop},
};

} // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent) {}

void PictureView::setPicture(const QString& name) {
    m_picture = name;
    update();
}

void PictureView::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

QPixmap PictureView::shown() const {
    for (const Picture& picture : kPictures) {
        if (m_picture == QLatin1String(picture.name.data(), qsizetype(picture.name.size()))) {
            return picture.draw(devicePixelRatioF());
        }
    }
    return {};
}

// Placed and cut to the widget as a label places its picture.
void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemPixmap(&painter, contentsRect(), int(m_alignment), shown());
}

} // namespace halvorix::ui
