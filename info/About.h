#pragma once

#include <QDialog>

class Desktop;
class QLabel;
class QPushButton;

// The About box: product, vendor, version (a link to the version-check
// page) and the manual.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    // input is the main window's field that gets the focus back.
    TForm2(Desktop& desktop, QWidget* mainWindow, QWidget* input);

    QLabel* Image1;
    QLabel* StaticText7;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLabel* StaticText4;
    QLabel* StaticText5;
    QLabel* CurVersion;
    QLabel* StaticText8;
    QPushButton* BitBtn2;
    QPushButton* BitBtn1;

public slots:
    void CurVersionClick();
    void BitBtn2Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void placeButtons();

    Desktop& m_desktop;
    QWidget* m_mainWindow;
    bool m_buttonsPlaced = false;
    QWidget* m_input;
};
