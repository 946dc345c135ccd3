// The main window's start-up and close: the settings it reads, the tip or
// update offer it starts with, and the settings it saves.
#include "app/Startup.h"
#include "app/Strivo.h"

#include "info/tips.h"
#include "info/update.h"
#include "output/graphic.h"
#include "output/labels.h"
#include "platform/Desktop.h"
#include "platform/Placement.h"
#include "settings/DataFolder.h"
#include "settings/IniFile.h"
#include "settings/StartupPlan.h"
#include "settings/StoredSettings.h"
#include "settings/TipsSection.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QWindow>

#include <optional>

namespace {

QString helpFileIn(const QString& folder) { return folder + QStringLiteral("/strivo.chm"); }

}  // namespace

const TForm1::Dialogs& TForm1::dialogs() const
{
    Q_ASSERT_X(m_dialogs, "TForm1", "attach the dialogs before the window is shown");
    return *m_dialogs;
}

QString TForm1::helpFile() const { return m_helpFile.isEmpty() ? helpFileIn(m_desktop.currentFolder()) : m_helpFile; }

bool TForm1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        startOnce();
    return QMainWindow::event(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
    QMainWindow::showEvent(event);
    // A compositor may withhold the activation (no seat, focus-stealing
    // prevention), and without a window manager none comes: the start-up
    // also runs once the window is on the screen and the loop has handled
    // what its showing brought.
    if (!m_started && windowHandle())
        windowHandle()->installEventFilter(this);
}

void TForm1::startOnce()
{
    if (m_started)
        return;
    m_started = true;
    if (windowHandle())
        windowHandle()->removeEventFilter(this);
    FormStart();
}

// The start-up sequence, once.
void TForm1::FormStart()
{
    // Recorded once: later changes of the current folder do not move the help file.
    m_helpFile = helpFileIn(m_desktop.currentFolder());
    focusInput();
    m_hints = new HintPolicy(this);  // hints stay up 6 seconds
    qApp->installEventFilter(m_hints);
    {
        const QSignalBlocker quiet(PointSize);  // setting a text runs no handler
        PointSize->setEditText(QStringLiteral("24"));
    }

    // Worked out once: a Documents folder that moves during the run does not
    // send the settings somewhere else.
    const QString documents = m_desktop.documentsFolder();
    DataFolder = DataFolderPath(documents);
    SettingsFile = SettingsFilePath(documents, m_desktop.programName());
    DataFolderPresent = !DataFolder.isEmpty() && QFileInfo(DataFolder).isDir();
    if (!DataFolderPresent) {
        const QString named =
            DataFolder.isEmpty() ? m_desktop.documentsFolder() + QStringLiteral("/Strivo/") : DataFolder;
        warnAtMainWindow(tr("The folder %1 is missing, please re-install this product.").arg(named));
    } else if (const QString error = loadSettings(); !error.isEmpty()) {
        // The window does not hold the user's settings: writing it back
        // later would put the defaults over them.
        m_desktop.showError(error);
        return;
    } else {
        SettingsLoaded = true;
    }
    if (m_updateOffer)
        startWithUpdateOffer();
    else
        startWithTip();
}

// Reads the section "Settings" into the windows, or writes the first run's;
// returns the error that stopped it.
QString TForm1::loadSettings()
{
    IniFile file(SettingsFile);
    if (!file.readError().isEmpty())
        return file.readError();
    const int thisMonth = MonthStamp(m_desktop.today());
    const StartupPlan plan = PlanStartup(file, thisMonth);
    if (plan.firstRun) {
        // The windows keep their designed defaults until the close saves them.
        StoredSettings firstRun;
        // Where windows cannot be placed, the corner at which the window
        // would have opened centred.
        firstRun.corner = WindowsArePlaceable() ? savedCorner(this) : centredCorner(this);
        m_storedCorner = firstRun.corner;
        return WriteFirstRunSettings(file, firstRun, thisMonth);
    }
    ClipboardWarningDue = plan.clipboardNoteDue;
    if (QString error = file.writeString(kSettingsSection, kCountKey, QString::number(*plan.count)); !error.isEmpty())
        return error;
    if (plan.installMonth) {
        if (QString error = file.writeInteger(kSettingsSection, kInstallMonthKey, *plan.installMonth); !error.isEmpty())
            return error;
    }
    m_updateOffer = plan.updateOffer;
    if (file.readBool(kSettingsSection, kHintsOffKey, false))
        m_hints->setHintsOff(true);
    applySettings(ReadStoredSettings(file));
    return {};
}

void TForm1::applySettings(const StoredSettings& settings)
{
    m_storedCorner = settings.corner;
    restoreCorner(this, settings.corner);
    m_placed = true;
    (settings.type == 'S' ? StandardButton : settings.type == 'H' ? HumanButton : ITF14)->setChecked(true);
    // After the type: the type's own handler sets the bearer box.
    BearerBox->setChecked(settings.bearer);
    const QList<QRadioButton*> heights = {SizeB, SizeC, SizeD, SizeE, SizeF};
    heights.value(settings.fontSize - 'B', SizeF)->setChecked(true);
    {
        const QSignalBlocker quiet(PointSize);
        PointSize->setEditText(settings.pointSize);
    }
    BarTextInput->setText(settings.data);
    CheckBox1->setChecked(settings.checksum);
    dialogs().exportImage.setResolution(settings.resolution);
    dialogs().exportImage.setFilterIndex(settings.formatIndex);
    dialogs().exportImage.setBarReduction(settings.barReduction);
    dialogs().exportImage.setLastFolder(settings.exportFolder);
    dialogs().labels.setLabelSize(settings.labelSize);
    dialogs().labels.setExplainPaste(settings.labelExplain);
    dialogs().labels.setLabelFill(settings.labelFill);
}

StoredSettings TForm1::collectSettings() const
{
    StoredSettings settings;
    settings.corner = WindowsArePlaceable() ? savedCorner(this) : m_storedCorner;
    settings.type = StandardButton->isChecked() ? 'S' : HumanButton->isChecked() ? 'H' : 'I';
    settings.bearer = BearerBox->isChecked();
    settings.fontSize = char('B' + int(readOptionsButSize().height));
    settings.pointSize = PointSize->currentText();
    settings.checksum = CheckBox1->isChecked();
    settings.data = BarTextInput->text();
    settings.resolution = dialogs().exportImage.resolution();
    settings.formatIndex = dialogs().exportImage.filterIndex();
    settings.barReduction = dialogs().exportImage.barReduction();
    settings.exportFolder = dialogs().exportImage.lastFolder();
    settings.labelSize = dialogs().labels.labelSize();
    settings.labelExplain = dialogs().labels.explainPaste();
    settings.labelFill = dialogs().labels.labelFill();
    return settings;
}

void TForm1::startWithTip()
{
    // Read and let go before the tip opens, which reads the file again: a
    // large file is never held twice.
    std::optional<bool> enabled;
    if (DataFolderPresent) {
        const IniFile file(SettingsFile);
        if (file.sectionExists(kTipOfTheDaySection))
            enabled = file.readBool(kTipOfTheDaySection, kTipsEnabledKey, true);
    }
    if (!enabled) {
        warnAtMainWindow(TipFileMissingText());
        return;
    }
    TipCheckBox->setChecked(*enabled);
    if (TipCheckBox->isChecked()) {
        dialogs().tip.exec();
        activateWindow();
        focusInput();
    }
}

void TForm1::startWithUpdateOffer()
{
    TForm4& offer = dialogs().updateOffer;
    offer.StopUpdateRequested = false;
    offer.exec();
    activateWindow();
    const std::optional<int> installMonth =
        InstallMonthAfterOffer(offer.StopUpdateRequested, MonthStamp(m_desktop.today()));
    if (installMonth && SettingsLoaded) {
        IniFile file(SettingsFile);
        if (QString error = file.writeInteger(kSettingsSection, kInstallMonthKey, *installMonth); !error.isEmpty()) {
            m_desktop.showError(error);
            return;
        }
        offer.StopUpdateRequested = false;
    }
    const bool enabled = IniFile(SettingsFile).readBool(kTipOfTheDaySection, kTipsEnabledKey, true);
    TipCheckBox->setChecked(enabled);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A failed save is reported; the program still closes rather than trap
    // the user in a window that cannot be left.
    if (const QString error = FormClose(); !error.isEmpty())
        m_desktop.showError(error);
    QMainWindow::closeEvent(event);
}

QString TForm1::FormClose()
{
    if (!DataFolderPresent || !SettingsLoaded)
        return {};
    IniFile file(SettingsFile);
    if (QString error = file.writeBool(kTipOfTheDaySection, kTipsEnabledKey, TipCheckBox->isChecked());
        !error.isEmpty())
        return error;
    return WriteStoredSettings(file, collectSettings());
}

void TForm1::TipCheckBoxClick()
{
    if (DataFolderPresent && SettingsLoaded) {
        IniFile file(SettingsFile);
        if (const QString error = file.writeBool(kTipOfTheDaySection, kTipsEnabledKey, TipCheckBox->isChecked());
            !error.isEmpty())
            m_desktop.showError(error);
    }
    focusInput();
}
