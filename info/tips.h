#pragma once

#include <QDialog>

class Desktop;
class QLabel;
class QPlainTextEdit;
class QPushButton;
struct TipStep;

// Tip of the Day: one tip at a time from the settings file's Tips section;
// every opening shows the next one, so successive starts go round them all.
// The reading position lives only in the file.
class TTip : public QDialog {
    Q_OBJECT

public:
    TTip(Desktop& desktop, QWidget* mainWindow);

    QLabel* Image1;
    QPlainTextEdit* Memo1;
    QLabel* TipLabel;
    QPushButton* SpeedButton1;
    QPushButton* NextTip;
    QPushButton* ExitTips;

public slots:
    void ShowNextTip();
    void ShowPreviousTip();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeButtons();
    void warn(const QString& text);
    void showStep(const TipStep& step);

    Desktop& m_desktop;
    QWidget* m_mainWindow;
    bool m_buttonsPlaced = false;
};
