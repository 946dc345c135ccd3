#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class Desktop;
class QGroupBox;
class QPushButton;
class QRadioButton;

// What the export draws, read from the main window when Save As is pressed.
struct ExportRequest {
    QString text;  // the output field
    QString family;  // for the options set now
    int pointSize = 18;
};

// The export dialog: a resolution, then Save As writes the barcode as a BMP,
// GIF, JPEG or PNG file, or as an SVG or PDF vector file at its point size.
// It stays open for further saves until Exit.
class TConvert2 : public QDialog {
    Q_OBJECT

public:
    // current gives what to draw, or nothing when the main window has
    // already reported why it cannot.
    TConvert2(Desktop& desktop, QWidget* mainWindow, std::function<std::optional<ExportRequest>()> current);

    // The chosen resolution in dpi, and the save dialog's filter index (1 to
    // 6); both carry over from one export to the next.
    int resolution() const;
    void setResolution(int dpi);
    int filterIndex() const { return m_filterIndex; }
    // The resolution applies to images only: it is off while SVG or PDF is chosen.
    void setFilterIndex(int index);

    QGroupBox* GroupBox1;
    QRadioButton* RB300;
    QRadioButton* RB600;
    QRadioButton* RB900;
    QRadioButton* RB1200;
    QPushButton* BitBtn1;
    QPushButton* MakeGraphic;

    static const QStringList kFilters;

public slots:
    void MakeGraphicClick();

protected:
    bool event(QEvent* event) override;

private:
    Desktop& m_desktop;
    QWidget* m_mainWindow;
    std::function<std::optional<ExportRequest>()> m_current;
    int m_filterIndex = 2;
    QString m_lastFileName;
};
