#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class Desktop;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

// What the export draws, read from the main window when Save As is pressed.
struct ExportRequest {
    QString text;  // the output field
    QString family;  // for the options set now
    int pointSize = 18;
    QString digits;  // what the bars encode, which the saved image must read
};

// The export dialog: a resolution and, for ink that spreads, a bar width
// reduction in printer dots, then Save As writes the barcode as a BMP, GIF,
// JPEG or PNG file, or as an SVG, PDF or EPS vector file at its point size. A
// readout says what the printer's dots make of the bars. It stays open for
// further saves until Exit.
class TConvert2 : public QDialog {
    Q_OBJECT

public:
    // current gives what to draw, or nothing when the main window has
    // already reported why it cannot; pointSize gives the main window's point
    // size without reporting anything, nothing when it is no whole number.
    // The dialog sits a level below the main window and so cannot call it:
    // app/Program.h, which makes both, hands these two in.
    TConvert2(Desktop& desktop, QWidget* mainWindow, std::function<std::optional<ExportRequest>()> current,
        std::function<std::optional<int>()> pointSize = {});

    // The chosen resolution in dpi, and the save dialog's filter index (1 to
    // kExportFilterCount); both carry over from one export to the next.
    int resolution() const;
    void setResolution(int dpi);
    int filterIndex() const { return m_filterIndex; }
    // The resolution applies to images only: it is off while a vector file is chosen.
    void setFilterIndex(int index);
    // Printer dots taken from every bar of an image and given to the space after it.
    int barReduction() const;
    void setBarReduction(int dots);
    // The folder the save dialog opens in, the last save's; empty, or a
    // folder no longer there, opens the Documents folder.
    QString lastFolder() const { return m_lastFolder; }
    void setLastFolder(const QString& folder) { m_lastFolder = folder; }

    // What the printer's dots make of a barcode at pointSize points: the
    // readout's text, or why there is nothing to show.
    static QString printedSizes(std::optional<int> pointSize, int dpi, int reduction, bool vector);
    // Why an image at pointSize points cannot have bars reduction dots
    // narrower; empty when it can.
    static QString reductionError(int pointSize, int dpi, int reduction);

    QGroupBox* GroupBox1;
    QSpinBox* BarReduction;
    QLabel* DotReadout;
    QLabel* QualityGrade;  // the print-quality grade of the image just saved
    QPushButton* BitBtn1;
    QPushButton* MakeGraphic;

public slots:
    void MakeGraphicClick();

protected:
    bool event(QEvent* event) override;

private:
    void showGrade(const QString& imagePath, const QString& digits = {});  // empty: no image saved
    QLayout* buildResolutions();
    void addPrinterDots(QVBoxLayout* group);
    void saveAs();
    void showPrintedSizes();

    Desktop& m_desktop;
    QWidget* m_mainWindow;
    std::function<std::optional<ExportRequest>()> m_current;
    std::function<std::optional<int>()> m_pointSize;
    QButtonGroup* m_resolutions = nullptr;  // the radio buttons RB<dpi>, each with its dpi as id
    int m_filterIndex = 2;
    QString m_lastFileName;
    QString m_lastFolder;
};
