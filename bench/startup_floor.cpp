// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt Widgets window of the desktop program's size: a 555 x 381 main window with a menu bar,
// a notebook of six tabs and two buttons under it, and on the pages about as many frames, group
// boxes, labels, text boxes, buttons and drop-down lists as the program has, with nothing computed
// and nothing drawn. The start-up benchmark sets the program against it: its time to the first
// window and its peak memory are the floor that any Qt program of this size starts from.
//
// usage: halvorix-startup-floor [--plain]
//   --plain  the plain floor: the same window and notebook with no menu bar, no buttons under the
//            notebook, and on the pages only the program's labels, text boxes and buttons

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include <array>

namespace {

enum class Control { Frame, GroupBox, Label, LineEdit, PushButton, ComboBox };

struct ControlCount {
    Control control;
    int count;
};

struct PageContents {
    const char* caption;
    std::array<ControlCount, 6> controls;
};

// The program's pages, control for control by kind; its pictures count as labels.
constexpr std::array<PageContents, 6> kPages{{
    {"Page 1",
     {{{Control::Frame, 1},
       {Control::GroupBox, 0},
       {Control::Label, 4},
       {Control::LineEdit, 0},
       {Control::PushButton, 0},
       {Control::ComboBox, 0}}}},
    {"Page 2",
     {{{Control::Frame, 4},
       {Control::GroupBox, 0},
       {Control::Label, 7},
       {Control::LineEdit, 9},
       {Control::PushButton, 4},
       {Control::ComboBox, 0}}}},
    {"Page 3",
     {{{Control::Frame, 2},
       {Control::GroupBox, 0},
       {Control::Label, 5},
       {Control::LineEdit, 3},
       {Control::PushButton, 1},
       {Control::ComboBox, 0}}}},
    {"Page 4",
     {{{Control::Frame, 1},
       {Control::GroupBox, 3},
       {Control::Label, 9},
       {Control::LineEdit, 9},
       {Control::PushButton, 3},
       {Control::ComboBox, 0}}}},
    {"Page 5",
     {{{Control::Frame, 2},
       {Control::GroupBox, 1},
       {Control::Label, 4},
       {Control::LineEdit, 6},
       {Control::PushButton, 2},
       {Control::ComboBox, 2}}}},
    {"Page 6",
     {{{Control::Frame, 3},
       {Control::GroupBox, 0},
       {Control::Label, 8},
       {Control::LineEdit, 2},
       {Control::PushButton, 1},
       {Control::ComboBox, 0}}}},
}};

constexpr QSize kClientSize{555, 381};
constexpr QRect kNotebookPlace{0, 0, 553, 345};
constexpr QSize kControlSize{121, 21};
constexpr int kRowsPerColumn = 10;
constexpr int kRowStep = 28;
constexpr int kColumnStep = 130;

QWidget* MakeControl(Control control, QWidget* page) {
    switch (control) {
    case Control::Frame: {
        auto* const frame = new QFrame(page);
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        return frame;
    }
    case Control::GroupBox:
        return new QGroupBox("Group", page);
    case Control::Label:
        return new QLabel("Label", page);
    case Control::LineEdit:
        return new QLineEdit("Text", page);
    case Control::PushButton:
        return new QPushButton("Button", page);
    case Control::ComboBox: {
        auto* const comboBox = new QComboBox(page);
        comboBox->setEditable(true);
        comboBox->addItems({"First", "Second"});
        return comboBox;
    }
    }
    return nullptr;
}

// Controls go down the page in columns, each at its own fixed place.
QPoint PlaceOf(int index) {
    return {8 + index / kRowsPerColumn * kColumnStep, 8 + index % kRowsPerColumn * kRowStep};
}

// The controls of the plain floor: what a page of labels, boxes and buttons is made of.
bool IsPlain(Control control) {
    return control == Control::Label || control == Control::LineEdit ||
           control == Control::PushButton;
}

QWidget* MakePage(const PageContents& contents, bool plain) {
    auto* const page = new QWidget;
    int index = 0;
    for (const auto& [control, count] : contents.controls) {
        if (plain && !IsPlain(control)) {
            continue;
        }
        for (int made = 0; made < count; ++made) {
            MakeControl(control, page)->setGeometry(QRect(PlaceOf(index++), kControlSize));
        }
    }
    return page;
}

void AddMenus(QMenuBar* menuBar) {
    menuBar->addMenu("File")->addAction("Quit");
    QMenu* const help = menuBar->addMenu("Help");
    help->addAction("About");
    help->addAction("Register");
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bool plain = QApplication::arguments().contains(QStringLiteral("--plain"));
    QMainWindow window;
    if (!plain) {
        AddMenus(window.menuBar());
    }

    auto* const client = new QWidget;
    auto* const notebook = new QTabWidget(client);
    notebook->setGeometry(kNotebookPlace);
    for (const PageContents& contents : kPages) {
        notebook->addTab(MakePage(contents, plain), contents.caption);
    }
    if (!plain) {
        (new QPushButton("Exit", client))->setGeometry(472, 352, 75, 25);
        (new QPushButton("Button", client))->setGeometry(8, 352, 457, 25);
    }
    client->setFixedSize(kClientSize);
    window.setCentralWidget(client);

    window.show();
    return QApplication::exec();
}
