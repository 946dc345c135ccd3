#pragma once

#include "encoding/BarcodeEncoder.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class Desktop;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QToolButton;
class QVBoxLayout;
class FontInstallOffer;
class HintPolicy;
struct StoredSettings;
class TConvert2;
class TForm2;
class TForm3;
class TForm4;
class TTip;

class TWarningBox;
struct ExportRequest;

// The main window: options, input, Make, the output field and the preview.
// It owns BarcodeMade; the output commands read its controls.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(Desktop& desktop, QWidget* parent = nullptr);
    ~TForm1() override;

    bool barcodeMade() const { return BarcodeMade; }
    bool clipboardWarningDue() const { return ClipboardWarningDue; }
    bool dataFolderPresent() const { return DataFolderPresent; }
    void setClipboardWarningDue(bool due) { ClipboardWarningDue = due; }
    // The options as the controls say now; empty (after the error box) when
    // the point size is not a whole number.
    std::optional<BarcodeOptions> readOptions();
    // The same without the point size, which some commands do not need.
    BarcodeOptions readOptionsButSize() const;
    // The message of a command given before Make, shown like an encoder error.
    void showPreviewMessage(const QString& text);

    QFrame* Panel1;
    QLabel* Label1;
    QGroupBox* GroupBox1;
    QRadioButton* StandardButton;
    QRadioButton* HumanButton;
    QRadioButton* ITF14;
    QCheckBox* BearerBox;
    QGroupBox* GroupBox2;
    QRadioButton* SizeB;
    QRadioButton* SizeC;
    QRadioButton* SizeD;
    QRadioButton* SizeE;
    QRadioButton* SizeF;
    QGroupBox* GroupBox3;
    QComboBox* PointSize;
    QCheckBox* TipCheckBox;
    QCheckBox* CheckBox1;
    QPushButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QPushButton* HelpButtonClick;
    QLabel* StaticText4;
    QLineEdit* BarTextInput;
    QPushButton* MakeBarCodeClick;
    QPushButton* CopyClipBoard;
    QPushButton* PrintLabels;
    QPushButton* PrintBarCode;
    QPushButton* BuildGraphic;
    QLabel* StaticText5;
    QLineEdit* BarTextOut;
    QLabel* StaticText6;
    QTextEdit* BarCodeOut;
    QLabel* StaticText3;

    // The dialogs the window opens, made once after it by the program entry.
    struct Dialogs {
        TWarningBox& warningBox;
        TTip& tip;
        TForm2& about;
        TForm3& labels;
        TConvert2& exportImage;
        TForm4& updateOffer;
    };
    // Before the window is first shown.
    void attach(const Dialogs& dialogs) { m_dialogs.emplace(dialogs); }
    // Asked before a copy; none: no offer.
    void setFontOffer(FontInstallOffer* offer) { m_fontOffer = offer; }

    // What the export draws now: the output field in the family and point
    // size of the options set now. Empty after the error box for a point size
    // that is not a whole number.
    std::optional<ExportRequest> exportRequest();
    // The point size as exportRequest() reads it, with no error box: empty
    // when it is not a whole number.
    std::optional<int> pointSizeQuietly() const;

public slots:
    void MakeBarCodeClickClick();
    void HumanButtonClick();
    void ITF14Click();
    void BearerBoxClick();
    void StandardButtonClick();
    void PointSizeExit(const QString& text);
    void CheckBox1Click();
    void HelpButtonClickClick();
    void StaticText3Click();
    void CopyClipBoardClick();
    void PrintBarCodeClick();
    void BuildGraphicClick();
    void SpeedButton1Click();
    void PrintLabelsClick();
    void TipCheckBoxClick();
    void SpeedButton2Click();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QWidget* buildOptionsPanel();
    QWidget* buildTypeGroup();
    QWidget* buildHeightGroup();
    QLayout* buildWidthColumn();
    QLayout* buildSmallButtons();
    void buildInputAndCommands(QVBoxLayout* outer);
    void buildOutput(QVBoxLayout* outer);
    void connectHandlers();
    // The start-up, once: at the first activation, or where none comes, as
    // soon as the shown window is idle.
    void startOnce();
    void FormStart();
    QString loadSettings();
    void applySettings(const StoredSettings& settings);
    StoredSettings collectSettings() const;
    void startWithTip();
    void startWithUpdateOffer();
    QString FormClose();
    const Dialogs& dialogs() const;
    // The help file recorded at start-up, or the one in the current folder before it.
    QString helpFile() const;
    void warnAtMainWindow(const QString& text);
    bool RestyleShownBarcode();
    void ClearShownBarcode();
    void describePreview(const QFont& font);
    void rememberAppliedOptions();
    void undoRefusedOption();
    void focusInput();
    void applyLeavingPointSize();
    std::optional<int> convertPointSize(const QString& text);

    Desktop& m_desktop;
    bool BarcodeMade = false;
    QString m_shownDigits;  // what the shown barcode encodes, check digit included
    bool Itf14Selected = false;
    // The kind, bearer box and height the window last took on.
    struct AppliedOptions {
        QRadioButton* kind = nullptr;
        bool bearer = false;
        QRadioButton* height = nullptr;
    } m_applied;
    bool ClipboardWarningDue = false;
    bool DataFolderPresent = false;
    // True once the start-up has read the settings into the window (or
    // written the first run's): only then do later steps write the file.
    bool SettingsLoaded = false;
    QString DataFolder;
    QString SettingsFile;
    bool m_updateOffer = false;  // this start shows the update offer, not the tip
    HintPolicy* m_hints = nullptr;
    bool m_started = false;
    // The corner the settings gave, kept where windows cannot be placed so
    // the close writes it back rather than a position the program never had.
    QPoint m_storedCorner;
    bool m_placed = false;
    int m_cursorFlashTime = 0;  // the desktop's, put back when the input is short again
    QString m_helpFile;
    std::unique_ptr<QPrinter> m_printer;  // the print dialog's choices, kept for the run
    std::optional<Dialogs> m_dialogs;
    FontInstallOffer* m_fontOffer = nullptr;
};
