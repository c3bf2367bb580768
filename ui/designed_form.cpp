#include "ui/designed_form.h"

#include "ui/art.h"

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QVariant>
#include <QWidget>

#include <string_view>

namespace halvorix::ui {

namespace {

// Dynamic properties of the form data.
constexpr char kAutoSizeProperty[] = "autoSize";
constexpr char kPictureProperty[] = "picture";
constexpr char kPositionProperty[] = "designedPosition";

struct Picture {
    std::string_view name;
    QPixmap (*draw)();
};

// The pictures a form may name in its "picture" property.
constexpr Picture kPictures[] = {
    {"SmallLogo", art::SmallLogo},
    {"LargeLogo", art::LargeLogo},
    {"TriangleDiagram", art::TriangleDiagram},
    {"DonationBackdrop", art::DonationBackdrop},
};

// The forms give font sizes in points as drawn at 96 dots per inch; each becomes the whole pixel
// height it had there (8 pt is 11 px), so that the fixed layouts fit on any screen.
int DesignedPixelSize(int points) {
    constexpr int kDesignDotsPerInch = 96;
    constexpr int kPointsPerInch = 72;
    return (points * kDesignDotsPerInch + kPointsPerInch / 2) / kPointsPerInch;
}

void UseDesignedPixelFonts(QWidget* widget) {
    if (!widget->testAttribute(Qt::WA_SetFont) || widget->font().pointSize() <= 0) {
        return;
    }
    QFont font = widget->font();
    font.setPixelSize(DesignedPixelSize(font.pointSize()));
    widget->setFont(font);
}

void ShowNamedPicture(QLabel* label) {
    const QString name = label->property(kPictureProperty).toString();
    for (const Picture& picture : kPictures) {
        if (name == QLatin1String(picture.name.data(), picture.name.size())) {
            label->setPixmap(picture.draw());
        }
    }
}

} // namespace

void FinishDesignedForm(QWidget* window) {
    UseDesignedPixelFonts(window);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        UseDesignedPixelFonts(widget);
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->property(kPictureProperty).isValid()) {
            ShowNamedPicture(label);
        }
        if (label->property(kAutoSizeProperty).toBool()) {
            label->adjustSize();
        }
    }
    window->move(window->property(kPositionProperty).toPoint());
}

void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

} // namespace halvorix::ui
