/*
 * Builds the clipboard note: a bold heading at one and a half times the normal size, seven
 * translatable lines, a "Don't show this warning box again" box and an OK button that accepts. The
 * dialog is centred on the screen each time it is shown. silenced() reads the box, so the caller
 * can stop showing the note.
 */
#include "output/warning.h"

#include "platform/Placement.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TWarningBox::TWarningBox(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("WarningBox"));
    setWindowTitle(tr("Clip Board Warning"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Label1 = new QLabel(tr("Note!"));
    QFont heading = Label1->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    Label1->setFont(heading);
    layout->addWidget(Label1);

    // QT_TR_NOOP only marks the lines for translation; tr() translates them when the labels are
    // made.
    const char* const lines[] = {
        QT_TR_NOOP("We copy both the bar code font and data to the"),
        QT_TR_NOOP("clip board, but not all Windows applications"),
        QT_TR_NOOP("support pasting font information. Once you paste"),
        QT_TR_NOOP("this bar code into your application, if you do not"),
        QT_TR_NOOP("see a bar code (you only see the data) you will"),
        QT_TR_NOOP("need to highlight the bar code data and then"),
        QT_TR_NOOP("select one of our strivo fonts for it."),
    };
    Label1->setObjectName(QStringLiteral("Label1"));
    QLabel** labels[] = {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
    // Seven lines to Label2 to Label8, named i + 2.
    for (int i = 0; i < 7; ++i) {
        *labels[i] = new QLabel(tr(lines[i]));
        (*labels[i])->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        layout->addWidget(*labels[i]);
    }

    NoWarningBox = new QCheckBox(tr("Don't show this warning box again"));
    NoWarningBox->setObjectName(QStringLiteral("NoWarningBox"));
    layout->addWidget(NoWarningBox);

    OKBtn = new QPushButton(tr("OK"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    // Enter presses OK.
    OKBtn->setDefault(true);
    layout->addWidget(OKBtn, 0, Qt::AlignHCenter);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TWarningBox::showEvent(QShowEvent* event)
{
    // Centred before the base class shows the dialog, on every show.
    centreOnScreen(this);
    QDialog::showEvent(event);
}

bool TWarningBox::silenced() const { return NoWarningBox->isChecked(); }
