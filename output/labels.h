#pragma once

#include <QDialog>

class Desktop;
class FontInstallOffer;
struct LabelSheet;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QVBoxLayout;

// The label dialog: pick a label stock; Print Labels copies the barcode and
// opens that stock's RTF template from the data folder in the word processor.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    // preview and input are the main window's: the barcode to copy, and the
    // field that gets the focus back.
    TForm3(Desktop& desktop, QWidget* mainWindow, QTextEdit* preview, QWidget* input);

    // The checked stock, 1 (L1) to 9 (L9, the user's custom template).
    int labelSize() const;
    void setLabelSize(int number);
    bool explainPaste() const;
    void setExplainPaste(bool explain);
    bool labelFill() const;
    void setLabelFill(bool fill);
    // Asked before the barcode is copied or a sheet opened; none: no offer.
    void setFontOffer(FontInstallOffer* offer) { m_fontOffer = offer; }

    QLabel* Label1;
    QGroupBox* Label;
    QRadioButton* L1;
    QRadioButton* L2;
    QRadioButton* L3;
    QRadioButton* L4;
    QRadioButton* L5;
    QRadioButton* L6;
    QRadioButton* L7;
    QRadioButton* L8;
    QRadioButton* L9;
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QCheckBox* ExplainPaste;
    QCheckBox* LabelFill;  // open a copy of the template with the barcode in every label
    QPushButton* ExitLabels;
    QPushButton* PrintLabels;

public slots:
    void PrintLabelsClick();
    void ExitLabelsClick();

protected:
    bool event(QEvent* event) override;

private:
    QRadioButton* stock(int number) const;
    QLayout* buildStockColumns();
    void buildOptions(QVBoxLayout* layout);
    QLayout* buildButtons();
    // Writes the sheet's template with the preview's barcode in every label
    // into the data folder and opens it.
    void openFilledSheet(const LabelSheet& sheet);

    Desktop& m_desktop;
    QWidget* m_mainWindow;
    QTextEdit* m_preview;
    QWidget* m_input;
    FontInstallOffer* m_fontOffer = nullptr;
};
