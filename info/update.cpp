/*
 * Builds the update offer as a fixed-size column: the Update picture holding five translated lines
 * set right of its heading, then a row of three buttons. Every Show or WindowActivate moves it
 * beside the main window and gives Yes the focus. Yes opens the update page, returns focus to the
 * main window's field and accepts. No rejects. Stop sets StopUpdateRequested and accepts, so the
 * caller can tell Stop from Yes only by that flag.
 */
#include "info/update.h"

#include "info/PictureLabel.h"
#include "platform/Desktop.h"
#include "platform/Placement.h"
#include "product/Vendor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

TForm4::TForm4(Desktop& desktop, QWidget* mainWindow, QWidget* input)
    : QDialog(mainWindow)
    , m_desktop(desktop)
    , m_mainWindow(mainWindow)
    , m_input(input)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("Update"));
    // A font set on the dialog passes to its child widgets.
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    auto* layout = new QVBoxLayout(this);
    // The dialog takes the layout's size hint and cannot be resized; PictureLabel keeps that at
    // least 440 by 110.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Created without a parent, the label is reparented when it is added to the layout.
    Image1 = new PictureLabel(Picture::Update);
    Image1->setObjectName(QStringLiteral("Image1"));
    auto* lines = new QVBoxLayout(Image1);
    // The 150-pixel left margin keeps the lines to the right of the "Update!" heading, which is
    // drawn from x 18.
    lines->setContentsMargins(150, 8, 8, 8);
    // QT_TR_NOOP only marks the texts for translation; tr() in the loop translates them at run
    // time.
    const char* const texts[][2] = {{"StaticText4", QT_TR_NOOP("Updates are available at a 50% discount")},
        {"StaticText1", QT_TR_NOOP("and include one year of maintenance.")},
        {"StaticText2", QT_TR_NOOP("Would you like to visit our web site for")},
        {"StaticText3", QT_TR_NOOP("more information on purchasing this")}, {"StaticText5", QT_TR_NOOP("update?")}};
    // Pointers to the member fields, in the same order as texts, so the loop fills each named
    // field.
    QLabel** labels[] = {&StaticText4, &StaticText1, &StaticText2, &StaticText3, &StaticText5};
    for (int i = 0; i < 5; ++i) {
        *labels[i] = new QLabel;
        (*labels[i])->setTextFormat(Qt::PlainText);  // translations are text, not markup
        (*labels[i])->setText(tr(texts[i][1]));
        (*labels[i])->setObjectName(QString::fromLatin1(texts[i][0]));
        lines->addWidget(*labels[i]);
    }
    layout->addWidget(Image1);

    auto* row = new QHBoxLayout;
    StopUpdateCheck = new QPushButton(tr("&Stop Showing This Message"));
    StopUpdateCheck->setObjectName(QStringLiteral("StopUpdateCheck"));
    CheckUpdate = new QPushButton(tr("&Yes"));
    CheckUpdate->setObjectName(QStringLiteral("CheckUpdate"));
    NoUpdate = new QPushButton(tr("&No"));
    NoUpdate->setObjectName(QStringLiteral("NoUpdate"));
    for (QPushButton* button : {StopUpdateCheck, CheckUpdate, NoUpdate}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    layout->addLayout(row);

    connect(CheckUpdate, &QPushButton::clicked, this, &TForm4::CheckUpdateClick);
    connect(NoUpdate, &QPushButton::clicked, this, &TForm4::NoUpdateClick);
    connect(StopUpdateCheck, &QPushButton::clicked, this, &TForm4::StopUpdateCheckClick);
}

bool TForm4::event(QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        if (m_mainWindow)
            placeBeside(this, m_mainWindow, QPoint(80, 65));
        // Focus on Yes at each activation, so Space presses Yes.
        CheckUpdate->setFocus();
    }
    return QDialog::event(event);
}

void TForm4::CheckUpdateClick()
{
    // The page is opened before accepting, so the request is made even as the dialog closes.
    m_desktop.open(QUrl(QString::fromLatin1(kUpdatePageUrl)));
    if (m_input)
        m_input->setFocus();
    accept();
}

void TForm4::NoUpdateClick() { reject(); }

void TForm4::StopUpdateCheckClick()
{
    // Accepted like Yes; only this flag tells the two apart.
    StopUpdateRequested = true;
    accept();
}
