#include "info/About.h"

#include "info/Help.h"
#include "info/PictureLabel.h"
#include "platform/Desktop.h"
#include "platform/KeyboardLink.h"
#include "platform/Placement.h"
#include "platform/ThemeIcon.h"
#include "product/Vendor.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {

// Plain text keeps vendor strings and translations from being read as markup, and the filled white
// background lets each line read clearly over the picture beneath it.
QLabel* line(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAutoFillBackground(true);  // white behind each line, over the picture
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    return label;
}

}  // namespace

TForm2::TForm2(Desktop& desktop, QWidget* mainWindow, QWidget* input)
    : QDialog(mainWindow)
    , m_desktop(desktop)
    , m_mainWindow(mainWindow)
    , m_input(input)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("About"));
    // The window takes the picture's design size, 420 by 230, and cannot be resized, so the fixed
    // geometries below stay inside it.
    setFixedSize(PictureSize(Picture::About));
    Image1 = new PictureLabel(Picture::About, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Made before the lines and buttons, Image1 lies beneath them, since later siblings stack
    // above earlier ones.
    Image1->setGeometry(rect());

    StaticText7 = line(this, "StaticText7", tr("Strivo Utility"), QRect(20, 18, 380, 24));
    QFont title = StaticText7->font();
    title.setBold(true);
    // At a default of 10 points the title draws at 14.
    title.setPointSizeF(title.pointSizeF() * 1.4);
    StaticText7->setFont(title);
    StaticText1 = line(this, "StaticText1", QString::fromUtf8(kVendorName), QRect(20, 52, 250, 20));
    StaticText2 = line(this, "StaticText2", QString::fromUtf8(kVendorStreet), QRect(20, 74, 250, 20));
    StaticText3 = line(this, "StaticText3", QString::fromUtf8(kVendorTown), QRect(20, 96, 250, 20));
    StaticText4 =
        line(this, "StaticText4", tr("Telephone %1").arg(QString::fromUtf8(kVendorTelephone)), QRect(20, 118, 250, 20));
    StaticText5 = line(this, "StaticText5", tr("Fax %1").arg(QString::fromUtf8(kVendorFax)), QRect(20, 140, 250, 20));
    CurVersion = line(this, "CurVersion", QStringLiteral("V") + QString::fromLatin1(kVersion), QRect(320, 52, 80, 20));
    QFont link = CurVersion->font();
    link.setUnderline(true);
    CurVersion->setFont(link);
    // Styled as a link with the palette's link colour, underline and hand cursor; the filter
    // installed next turns a mouse release into CurVersionClick.
    CurVersion->setForegroundRole(QPalette::Link);
    CurVersion->setCursor(Qt::PointingHandCursor);
    CurVersion->setToolTip(tr("Check for a newer version"));
    CurVersion->installEventFilter(this);
    MakeKeyboardLink(CurVersion, [this] { CurVersionClick(); });
    StaticText8 = new QLabel(this);
    StaticText8->setObjectName(QStringLiteral("StaticText8"));
    StaticText8->setTextFormat(Qt::PlainText);
    StaticText8->setGeometry(14, 172, 400, 20);
    QFont small = StaticText8->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    StaticText8->setFont(small);

    // No geometry yet; placeButtons sizes and places both buttons on the first activation.
    BitBtn2 = new QPushButton(ThemeIcon(QStringLiteral("help-contents")), tr("Manual"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(tr("Display the product manual"));
    BitBtn2->setAutoDefault(false);
    BitBtn1 =
        new QPushButton(ThemeIcon(QStringLiteral("window-close"), QStringLiteral(":/info/close.png")), QString(), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(tr("Return to the program"));
    BitBtn1->setAccessibleName(tr("Close"));  // a picture alone says nothing to a screen reader
    BitBtn1->setAutoDefault(false);

    connect(BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
    // Closing through reject gives the same result as Escape.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

bool TForm2::event(QEvent* event)
{
    // Both event types call FormActivate, so it can run several times per opening. Its steps bear
    // repeating: the buttons are placed once, and the rest sets the same position and text again.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the release, so QLabel does no more with it; all other events and
    // objects pass on.
    if (watched == CurVersion && event->type() == QEvent::MouseButtonRelease) {
        CurVersionClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Sized by their icons, which are looked up no sooner than needed.
void TForm2::placeButtons()
{
    // Set first so later activations skip this. If BitBtn2 is 30 high, both buttons sit at y = 230
    // − 30 − 8 = 192, BitBtn2 at x 14 and BitBtn1, 40 wide and as high, at x 230.
    m_buttonsPlaced = true;
    BitBtn2->adjustSize();
    BitBtn2->move(14, height() - BitBtn2->height() - 8);
    BitBtn1->setFixedSize(40, BitBtn2->height());
    BitBtn1->move(230, height() - BitBtn1->height() - 8);
}

void TForm2::FormActivate()
{
    if (!m_buttonsPlaced)
        placeButtons();
    // Without a main window the dialog stays where it was put.
    if (m_mainWindow)
        placeBeside(this, m_mainWindow, QPoint(116, 109));
    StaticText8->setText(tr("Copyright (c) %1 %2. All rights reserved.")
                             .arg(QString::fromLatin1(kCopyrightYear), QString::fromUtf8(kVendorName)));
    CurVersion->setText(QStringLiteral("V") + QString::fromLatin1(kVersion));
}

void TForm2::CurVersionClick()
{
    if (m_input)
        m_input->setFocus();
    // The version string is appended directly to kVersionCheckUrl, with no separator added.
    m_desktop.open(QUrl(QString::fromLatin1(kVersionCheckUrl) + QString::fromLatin1(kVersion)));
}

void TForm2::BitBtn2Click()
{
    // The manual where a PDF viewer opens it, else the same pages in the browser.
    OpenHelp(m_desktop, {QUrl::fromLocalFile(ManualPath()), QUrl::fromLocalFile(HtmlHelpIndex())});
}
